/*
 * Checks after waking whether the data folder exists and keeps the answer in `ready` and `status`.
 * Awake claims the instance slot and posts the check to the engine, and Finish stores and logs the
 * result.
 */
#include "services/AnalyticsInitializer.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

std::string AnalyticsInitializer::CheckDependencies(const std::string& dataDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (dataDir.empty()) return "unavailable (no data folder)";
  // The error_code overload returns false on a file system error instead of throwing.
  if (!fs::is_directory(dataDir, ec)) return "unavailable (missing data folder)";
  return "available";
}

eng::InstanceSlot<AnalyticsInitializer> AnalyticsInitializer::instance;

void AnalyticsInitializer::Awake() {
  if (instance) return;  // a later copy of the service object goes again at once
  instance = this;
  const std::string dir = engine().dataDir();
  AnalyticsInitializer* self = this;
  engine().Post([self, dir] {
    // Compares the pointer without following it, since `self` may already be destroyed.
    if (instance.get() != self) return;  // gone before the answer
    self->Finish(CheckDependencies(dir));
  });
}

void AnalyticsInitializer::Finish(const std::string& answer) {
  status = answer;
  if (status == "available") {
    ready = true;
    eng::LogLine("Analytics ready");
  } else {
    eng::LogLine("Could not resolve all analytics dependencies: ", status);
  }
}

void AnalyticsInitializer::Register() {
  eng::Register<AnalyticsInitializer>("AnalyticsInitializer")
      .Field("ready", &AnalyticsInitializer::ready)
      .Field("status", &AnalyticsInitializer::status);
}

}  // namespace modique
