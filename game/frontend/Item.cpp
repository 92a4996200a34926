/*
 * Connects a row's edit button to a notification shared by the whole class, so listeners needn't
 * know the rows.
 */
#include "frontend/Item.h"

#include "engine/scene/registry.h"

namespace modique {

eng::ClassWide<Item::Listeners> Item::ProfilePanelActive;

void Item::RaiseProfilePanelActive() {
  // A listener may unsubscribe while it runs.
  Listeners copy = ProfilePanelActive.get();
  // Working on the copy also means that a listener removed by an earlier one still runs in this
  // round.
  for (auto& [owner, fn] : copy)
    if (fn) fn();
}

// Each call adds another listener, so call it once per button: after two calls a single press
// notifies everyone twice.
void Item::onClick() {
  if (!EditImageButton) return;
  if (auto* b = EditImageButton->GetComponent<eng::Button>())
    b->listeners.push_back([] { RaiseProfilePanelActive(); });
}

void Item::Register() {
  eng::Register<Item>("Item")
      .Field("IndexImage", &Item::IndexImage)
      .Field("index", &Item::index)
      .Field("EditImageButton", &Item::EditImageButton)
      .Field("icon", &Item::icon)
      .Field("name", &Item::name)
      .Field("rewardIcon", &Item::rewardIcon)
      .Field("rewardText", &Item::rewardText)
      .Field("cupIcon", &Item::cupIcon)
      .Field("cupText", &Item::cupText)
      .Field("isUser", &Item::isUser)
      .Field("bgColor", &Item::bgColor)
      .Method("onClick", &Item::onClick);
}

}  // namespace modique
