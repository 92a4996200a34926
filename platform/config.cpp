/*
 * Folds the settings files one by one into a single object, stopping at the first that fails.
 */
#include "platform/config.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/loader/loader.h"

namespace plat {

namespace fs = std::filesystem;

namespace {
bool ReadJson(const std::string& file, nlohmann::json* out, std::string* error) {
  if (!eng::ScreenLoader::ReadJsoncFile(file, out, error)) return false;
  if (!out->is_object()) {
    *error = file + ": expected a JSON object";
    return false;
  }
  return true;
}
}  // namespace

bool LoadConfig(const std::string& contentDir, const std::string& overrideFile, nlohmann::json* out,
                std::string* error) {
  *out = nlohmann::json::object();
  std::vector<std::string> files;
  std::error_code ec;
  // With an error code, a missing folder yields no files instead of an exception.
  for (const auto& e : fs::directory_iterator(contentDir + "/config", ec))
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  if (!overrideFile.empty()) files.push_back(overrideFile);
  for (const auto& f : files) {
    nlohmann::json j;
    if (!ReadJson(f, &j, error)) return false;
    // Objects merge key by key, arrays are replaced whole and null removes a key: {"a":1,"b":2}
    // patched with {"b":null} leaves {"a":1}.
    out->merge_patch(j);
  }
  return true;
}

}  // namespace plat
