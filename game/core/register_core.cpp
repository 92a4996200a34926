// Registration of the core subsystem's component types.
#include "core/GameManager.h"
#include "core/SkinnControll.h"
#include "game.h"

namespace modique {

void RegisterCoreTypes() {
  GameManager::RegisterStatics();
  SkinnControll::Register();
}

void ResetCoreState() { GameManager::Reset(); }

}  // namespace modique
