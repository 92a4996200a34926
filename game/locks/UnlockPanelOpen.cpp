#include "locks/UnlockPanelOpen.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"

namespace modique {

void UnlockPanelOpen::TimeStop() {
  stopped_ = true;
  engine().time().timeScale = 0;
}

// Only the clock this panel stopped is started again.
void UnlockPanelOpen::OnDisable() {
  if (!stopped_) return;
  stopped_ = false;
  engine().time().timeScale = 1;
}

void UnlockPanelOpen::Register() {
  eng::Register<UnlockPanelOpen>("UnlockPanelOpen").Method("TimeStop", &UnlockPanelOpen::TimeStop);
}

}  // namespace modique
