#pragma once
// Typed reads of the game's configuration (content/config/*.json merged, then --config).
// A missing key or a value of the wrong kind yields the default; "a.b" reads a nested value.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace modique::config {

std::string Text(const eng::Engine& e, const std::string& key, const std::string& def = "");
bool Bool(const eng::Engine& e, const std::string& key, bool def);
double Number(const eng::Engine& e, const std::string& key, double def);
// A whole number that fits an int; anything else (1.5, 1e300) yields the default.
int Int(const eng::Engine& e, const std::string& key, int def);
std::vector<std::string> TextList(const eng::Engine& e, const std::string& key);

}  // namespace modique::config
