#pragma once
// One leaderboard row, and the class-wide notification its edit-image button raises.

#include <functional>
#include <map>

#include "engine/scene/components.h"
#include "engine/scene/session_state.h"

namespace modique {

class Item : public eng::Component {
 public:
  eng::SceneObject* IndexImage = nullptr;  // badge of ranks 1-3
  eng::SceneObject* index = nullptr;       // rank text
  eng::SceneObject* EditImageButton = nullptr;
  eng::SceneObject* icon = nullptr;
  eng::SceneObject* name = nullptr;
  eng::SceneObject* rewardIcon = nullptr;
  eng::SceneObject* rewardText = nullptr;
  eng::SceneObject* cupIcon = nullptr;
  eng::SceneObject* cupText = nullptr;  // score
  bool isUser = false;
  eng::SceneObject* bgColor = nullptr;  // row background

  // Subscribers by owner; raised by a row's edit-image button.
  using Listeners = std::map<const void*, std::function<void()>>;
  static eng::ClassWide<Listeners> ProfilePanelActive;
  static void RaiseProfilePanelActive();

  // Wires the edit-image button to raise ProfilePanelActive.
  void onClick();

  static void Register();
};

}  // namespace modique
