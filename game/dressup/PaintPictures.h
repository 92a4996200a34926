#pragma once
// Pixels of a built picture for the paint canvas (design, default and layer pictures).

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace modique {

struct PaintPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> px;  // RGBA in memory order, rows top to bottom
};

// Reads the picture resource `path`; false with *error set when missing or unreadable.
bool ReadPaintPicture(eng::Engine& engine, const std::string& path, PaintPixels* out,
                      std::string* error);

struct PaintRead {
  std::string path;
  bool ok = false;
  PaintPixels pixels;
  std::string error;
};
// Reads several pictures at once, each on a thread of its own (one here): a canvas set up on a
// tap waits for the slowest decode, not the sum of them.
void ReadPaintPictures(eng::Engine& engine, std::vector<PaintRead>* reads);

}  // namespace modique
