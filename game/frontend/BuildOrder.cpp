/*
 * Maps scene names to positions and back, reading the configured list on each call; an empty list
 * falls back to consent at 0 and splash at 1.
 */
#include "frontend/BuildOrder.h"

#include "core/Config.h"
#include "core/scenes.h"

namespace modique {

std::vector<std::string> BuildOrder(const eng::Engine& engine) {
  auto order = config::TextList(engine, "buildOrder");
  if (order.empty()) order = {scenes::Consent, scenes::Splash};
  return order;
}

int BuildIndex(const eng::Engine& engine, const std::string& scene) {
  auto order = BuildOrder(engine);
  // With duplicates the first position wins.
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == scene) return static_cast<int>(i);
  return -1;
}

std::string SceneAtBuildIndex(const eng::Engine& engine, int index) {
  auto order = BuildOrder(engine);
  if (index < 0 || index >= static_cast<int>(order.size())) return {};
  return order[index];
}

}  // namespace modique
