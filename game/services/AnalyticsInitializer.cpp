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
  if (!fs::is_directory(dataDir, ec)) return "unavailable (missing data folder)";
  return "available";
}

void AnalyticsInitializer::Awake() {
  const std::string dir = engine().dataDir();
  engine().Post([this, dir] {
    status = CheckDependencies(dir);
    if (status == "available") {
      ready = true;
      eng::LogLine("Analytics ready");
    } else {
      eng::LogLine("Could not resolve all analytics dependencies: ", status);
    }
  });
}

void AnalyticsInitializer::Register() {
  eng::Register<AnalyticsInitializer>("AnalyticsInitializer")
      .Field("ready", &AnalyticsInitializer::ready)
      .Field("status", &AnalyticsInitializer::status);
}

}  // namespace modique
