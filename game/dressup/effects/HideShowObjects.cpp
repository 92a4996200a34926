/*
 * Deactivates the listed objects on enable and activates them on disable, whatever their state was
 * before.
 */
#include "dressup/effects/HideShowObjects.h"

namespace modique {

void HideShowObjects::OnEnable() {
  for (auto* o : objs)
    if (o) o->SetActive(false);
}

void HideShowObjects::OnDisable() {
  for (auto* o : objs)
    if (o) o->SetActive(true);
}

}  // namespace modique
