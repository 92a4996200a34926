// Registration of the lock subsystem's component types.
#include "game.h"
#include "locks/CharacterCustom.h"
#include "locks/InterstitialItemUnlock.h"
#include "locks/LevelLock.h"
#include "locks/LockFeedback.h"
#include "locks/LockItemsHandler.h"
#include "locks/LockRewardPanel.h"
#include "locks/Locking.h"
#include "locks/RestTimmerForItems.h"
#include "locks/RewardedItemUnlock.h"
#include "locks/TimedUnlock.h"
#include "locks/UnlockPanelOpen.h"

namespace modique {

// Registers the component types of the lock subsystem in one call by running the static Register
// of each in turn. A new lock component needs its header included above and a line of its own
// here, or this call leaves it out.
void RegisterLocksTypes() {
  Locking::Register();
  LockItemsHandler::Register();
  TimedUnlock::Register();
  RestTimmerForItems::Register();
  LevelLock::Register();
  CharacterCustom::Register();
  UnlockPanelOpen::Register();
  LockRewardPanel::Register();
  RewardedItemUnlock::Register();
  InterstitialItemUnlock::Register();
  LockFeedback::Register();
}

}  // namespace modique
