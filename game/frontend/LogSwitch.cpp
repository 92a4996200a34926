/*
 * Hands the logEnabled field to the engine's log switch when the component awakes.
 */
#include "frontend/LogSwitch.h"

#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

void LogSwitch::Awake() { eng::Log::SetEnabled(logEnabled); }

void LogSwitch::Register() {
  eng::Register<LogSwitch>("LogSwitch").Field("logEnabled", &LogSwitch::logEnabled);
}

}  // namespace modique
