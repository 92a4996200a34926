/*
 * Picks a free UTC-stamped name beside the file, then renames it in one step, without opening or
 * copying the content.
 */
#include "engine/store/damaged_file.h"

#include <ctime>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

bool MoveDamagedFileAside(const std::string& path, std::string* aside, std::string* error) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string target = path + ".damaged-" + stamp;
  std::error_code ec;
  // A POSIX rename replaces an existing target, so a second move within the same second takes
  // "-2", a third "-3".
  for (int n = 2; fs::exists(target, ec); ++n)
    target = path + ".damaged-" + stamp + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  if (aside) *aside = fs::path(target).filename().string();
  return true;
}

}  // namespace eng
