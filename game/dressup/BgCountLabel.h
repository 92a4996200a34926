#pragma once
// The background button's count: "3/16" while `image` shows the resource picture prefix + 3,
// blank while it shows a picture outside the set. Read from the picture itself, so it is true
// on a screen that opened with another background too. Each press of the button it sits under
// pulses it, also the press that shows the same background again.

#include <string>

#include "engine/scene/components.h"

namespace modique {

class BgCountLabel : public eng::Component {
 public:
  eng::SceneObject* image = nullptr;  // the background
  std::string prefix = "bag/";
  int count = 16;
  int shown = 0;  // the number on the label, 0 when blank (for scripts)

  void Awake() override;
  void Start() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();
  void CheckContent(std::vector<std::string>* faults) const override;

  static void Register();
};

}  // namespace modique
