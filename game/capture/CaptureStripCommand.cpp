// "capture-strip-like FOLDER ROWS PICTURE [FROM [LEFT WIDTH]]": in every PNG under FOLDER (in
// the data folder), the top ROWS rows look as the full-screen picture resource PICTURE (a
// background, "bag/3") shows them there: at most 1 in 2000 of their pixels differ from it by more
// than a little. Anything drawn over the top of the background (the ad banner, a crown reaching
// into its strip) fails it. FROM moves the strip down to start at that row, LEFT and WIDTH narrow
// it to those columns: a box where a panel must not be.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/world_commands.h"
#include "engine/store/log.h"

namespace modique {

namespace {

constexpr int kChannelSlack = 40;  // scaling and blending of the same picture stay under this

bool Decode(eng::Engine& engine, const std::string& path, eng::PixelImage* img,
            std::string* error) {
  std::vector<uint8_t> bytes;
  return engine.files().ReadFile(path, &bytes, error) &&
         engine.files().DecodePng(bytes, img, error);
}

std::string CaptureStripCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() != 3 && args.size() != 4 && args.size() != 6)
    return "expected: capture-strip-like FOLDER ROWS PICTURE [FROM [LEFT WIDTH]]";
  if (!engine) return "capture-strip-like needs the game running (after the first wait)";
  namespace fs = std::filesystem;
  const fs::path rel(args[0]);
  if (args[0].empty() || rel.is_absolute() ||
      std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end())
    return "the folder must lie inside the data folder: " + args[0];
  if (args[2].find("..") != std::string::npos) return "not a picture resource: " + args[2];
  int rows = 0, from = 0, left = 0, width = -1;
  try {
    rows = std::stoi(args[1]);
    if (args.size() >= 4) from = std::stoi(args[3]);
    if (args.size() == 6) {
      left = std::stoi(args[4]);
      width = std::stoi(args[5]);
    }
  } catch (const std::exception&) {
    return "expected numbers of rows and columns: capture-strip-like FOLDER ROWS PICTURE [FROM "
           "[LEFT WIDTH]]";
  }
  eng::PixelImage ref;
  std::string error;
  const std::string refPath = engine->resources().ContentDir() + "/pictures/" + args[2] + ".png";
  if (!Decode(*engine, refPath, &ref, &error)) return refPath + ": " + error;

  const fs::path folder = fs::path(engine->dataDir()) / rel;
  std::error_code ec;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".png") continue;
    ++files;
    eng::PixelImage img;
    if (!Decode(*engine, entry.path().string(), &img, &error))
      return entry.path().string() + ": " + error;
    const int cols = width < 0 ? img.width - left : width;
    if (img.width != ref.width || img.height != ref.height || rows <= 0 || from < 0 ||
        from + rows > img.height || cols <= 0 || left < 0 || left + cols > img.width)
      return eng::Str(entry.path().string(), ": ", img.width, " x ", img.height, " against ",
                      ref.width, " x ", ref.height, ", ", rows, " rows from row ", from, ", ", cols,
                      " columns from column ", left);
    const size_t n = static_cast<size_t>(cols) * static_cast<size_t>(rows);
    size_t differ = 0;
    for (int y = from; y < from + rows; ++y)
      for (int x = left; x < left + cols; ++x) {
        const size_t p = static_cast<size_t>(y) * static_cast<size_t>(img.width) + x;
        for (size_t c = 0; c < 3; ++c)
          if (std::abs(img.rgba[p * 4 + c] - ref.rgba[p * 4 + c]) > kChannelSlack) {
            ++differ;
            break;
          }
      }
    eng::LogLine("capture-strip-like: ", entry.path().filename().string(), ": ", differ, " of ", n,
                 " pixels differ");
    if (differ * 2000 > n)
      return eng::Str(entry.path().string(), ": ", differ, " of the ", n, " pixels of the ", rows,
                      " rows from row ", from, " differ from ", args[2]);
  }
  if (files == 0) return folder.string() + ": no PNG files";
  return {};
}

}  // namespace

void RegisterCaptureStripCommand() {
  eng::RegisterWorldCommand("capture-strip-like", CaptureStripCommand);
}

}  // namespace modique
