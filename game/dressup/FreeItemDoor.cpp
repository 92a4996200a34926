/*
 * Passes the free-item request to the screen's Locking5 instance; without one it logs that and
 * returns false.
 */
#include "dressup/FreeItemDoor.h"

#include "engine/engine.h"
#include "engine/store/log.h"
#include "locks/Locking.h"

namespace modique::doors {

bool AnyLock(eng::Engine&) {
  if (!Locking5::instance) {
    eng::LogLine("DressUp: no event locks on this screen; no free item");
    return false;
  }
  return Locking5::instance->AnyLock();
}

}  // namespace modique::doors
