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
std::vector<std::string> TextList(const eng::Engine& e, const std::string& key);

}  // namespace modique::config
