/*
 * Passes a button press on to the registered GeneralScript, or just logs when there is none.
 */
#include "capture/ShareScreenButton.h"

#include "capture/GeneralScript.h"
#include "engine/store/log.h"

namespace modique {

void ShareScreenButton::ShareScreenShot() {
  if (!GeneralScript::instance) {
    eng::LogLine("ShareScreenShot: no GeneralScript on this screen");
    return;
  }
  GeneralScript::instance->TakeScreenShot(nullptr, nullptr);
}

}  // namespace modique
