#include "dressup/FreeItemDoor.h"

#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique::doors {

// Until the event wardrobe has its locks, there is nothing locked to grant.
bool AnyLock(eng::Engine&) {
  eng::LogLine("DressUp: no event locks on this screen; no free item");
  return false;
}

}  // namespace modique::doors
