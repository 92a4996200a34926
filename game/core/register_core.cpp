// Registration of the core subsystem's component types.
#include "core/GameManager.h"
#include "core/SkinnControll.h"
#include "game.h"

namespace modique {

void RegisterCoreTypes() {
  GameManager::RegisterStatics();
  SkinnControll::Register();
}

// The run state belongs to the running engine: a new game starts from its first values.
void ResetCoreState() {}

}  // namespace modique
