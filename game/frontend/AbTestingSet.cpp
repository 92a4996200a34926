/*
 * Sets GameLaunch to 0 when GameLaunchMissWorld reads as 0, and leaves the store untouched for any
 * other value.
 */
#include "frontend/AbTestingSet.h"

#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/scene/registry.h"

namespace modique {

void AbTestingSet::OnCheckLoadGameLaunchDivider() {
  if (store(*this).ReadInt(keys::GameLaunchMissWorld) != 0) return;
  store(*this).WriteInt(keys::GameLaunch, 0);
}

void AbTestingSet::Register() {
  eng::Register<AbTestingSet>("AbTestingSet")
      .Method("OnCheckLoadGameLaunchDivider", &AbTestingSet::OnCheckLoadGameLaunchDivider);
}

}  // namespace modique
