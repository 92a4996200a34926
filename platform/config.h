#pragma once
// The game's configuration: every content/config/*.json merged (in name order), then the
// --config file over it.

#include <string>

#include <nlohmann/json.hpp>

namespace plat {

// False with *error naming the file when one cannot be read or parsed.
bool LoadConfig(const std::string& contentDir, const std::string& overrideFile, nlohmann::json* out,
                std::string* error);

}  // namespace plat
