#pragma once
// The lock on a shade of a gift-track set (rainbow, unicorn, metallic): a veil with the
// reward's badge over the shade button, refusing its taps until the reward is won.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class ShadeSetLock : public eng::Component {
 public:
  int reward = 0;                    // 1..3, the gift-track reward that opens the set
  std::vector<eng::Picture> badges;  // one per reward, shown on the child "Badge"
  int refused = 0;                   // taps turned away while locked

  void Awake() override;
  void OnEnable() override;
  // The veil's own button: the set is still locked.
  void Refuse();

  static void Register();

 private:
  void Refresh();
};

}  // namespace modique
