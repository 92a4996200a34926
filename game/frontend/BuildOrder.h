#pragma once
// The scene build order (config "buildOrder"): the consent screen first, the splash next.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace modique {

std::vector<std::string> BuildOrder(const eng::Engine& engine);
// -1 when the screen is not in the build order.
int BuildIndex(const eng::Engine& engine, const std::string& scene);
// Empty when out of range.
std::string SceneAtBuildIndex(const eng::Engine& engine, int index);

}  // namespace modique
