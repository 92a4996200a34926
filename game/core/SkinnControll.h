#pragma once
// The skin-tone holder: one record of pictures per tone, kept across every screen change.

#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace modique {

struct SkinData {
  eng::Picture Body;
  eng::Picture lefthand;
  eng::Picture leftfront;
  eng::Picture righthand;
  eng::Picture rightfront;
};

class SkinnControll : public eng::Component {
 public:
  // Screen files fill one picture list per layer, in tone order; Skinlist is built from them.
  std::vector<eng::Picture> Body, lefthand, leftfront, righthand, rightfront;
  std::vector<SkinData> Skinlist;

  static eng::InstanceSlot<SkinnControll> Instance;

  void Awake() override;
  // The record of tone `index` (0-based), or null when out of range.
  const SkinData* Tone(int index) const;

  static void Register();
};

}  // namespace modique
