#include "frontend/LogSwitch.h"

#include "engine/log.h"
#include "engine/registry.h"

namespace modique {

void LogSwitch::Awake() { eng::Log::SetEnabled(logEnabled); }

void LogSwitch::Register() {
  eng::Register<LogSwitch>("LogSwitch").Field("logEnabled", &LogSwitch::logEnabled);
}

}  // namespace modique
