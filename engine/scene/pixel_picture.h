#pragma once
// A picture whose pixels the game owns and changes at run time (a paint canvas). Renderers
// keep their own texture of it and upload only the rectangles changed since they last looked.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  void Add(const PixelRect& r);
};

class PixelPicture {
 public:
  PixelPicture(int width, int height);
  PixelPicture(const PixelPicture&) = delete;
  PixelPicture& operator=(const PixelPicture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Process-wide unique, so a renderer can key its textures by it.
  uint64_t id() const { return id_; }
  // 8-bit RGBA, rows top to bottom, one 32-bit word a pixel in memory order (R first).
  // Writers call Changed for what they touched.
  uint32_t* pixels() { return px_.data(); }
  const uint32_t* pixels() const { return px_.data(); }
  uint8_t* rgba() { return reinterpret_cast<uint8_t*>(px_.data()); }
  const uint8_t* rgba() const { return reinterpret_cast<const uint8_t*>(px_.data()); }
  size_t byteSize() const { return px_.size() * 4; }

  // Records a changed rectangle (clamped to the picture).
  void Changed(PixelRect r);
  void ChangedAll() { Changed({0, 0, width_, height_}); }
  // Replaces every pixel; `rgba` must hold width * height * 4 bytes (else nothing happens).
  bool Assign(const std::vector<uint8_t>& rgba);

  uint64_t version() const { return version_; }
  // What changed after `since` (a version a renderer uploaded); false when that is too old to
  // tell, and the whole picture must go up.
  bool ChangedSince(uint64_t since, PixelRect* out) const;

 private:
  static constexpr size_t kHistory = 64;
  int width_, height_;
  uint64_t id_;
  std::vector<uint32_t> px_;
  uint64_t version_ = 1;
  struct Entry {
    uint64_t version;
    PixelRect rect;
  };
  std::deque<Entry> history_;  // the last kHistory changes, oldest first
};

}  // namespace eng
