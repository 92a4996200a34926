#pragma once
// A small content folder for platform tests: one screen, the built pictures and fonts, and a
// configuration with ads off. Lives under the temporary folder; the caller removes it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_modique {

// Returns ROOT with ROOT/content/{screens,prefabs,config,pictures,fonts}; the screen `name` holds
// `screenJson`. ROOT/data is left for the session's data folder.
inline std::filesystem::path MakeTestContent(const std::string& tag, const std::string& name,
                                             const std::string& screenJson) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("modique-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (const char* sub : {"content/screens", "content/prefabs", "content/config"})
    fs::create_directories(root / sub);
  for (const char* sub : {"pictures", "fonts"})
    fs::create_symlink(fs::path(MODIQUE_CONTENT_DIR) / sub, root / "content" / sub);
  std::ofstream(root / "content/screens" / (name + ".json")) << screenJson;
  std::ofstream(root / "content/config/services.json") << R"({"remote": {"showAds": false}})";
  return root;
}

}  // namespace testing_modique
