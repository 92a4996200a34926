#include "dressup/PaintPen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace modique {

uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

namespace {

// Narrows [lo, hi] to the x where k * x + c lies in [min, max]; k == 0 keeps or empties it.
void Clip(float k, float c, float min, float max, float* lo, float* hi) {
  if (k == 0) {
    if (c < min || c > max) *hi = *lo - 1;
    return;
  }
  float x0 = (min - c) / k, x1 = (max - c) / k;
  if (x0 > x1) std::swap(x0, x1);
  *lo = std::max(*lo, x0);
  *hi = std::min(*hi, x1);
}

}  // namespace

// The capsule is convex, so each row crosses it in one span: the hull of the row's spans through
// the two end discs and the band between them. Only the pixels inside are visited.
eng::PixelRect StrokeSegment(uint32_t* canvas, const uint32_t* design, int width, int height,
                             eng::Vec2 a, eng::Vec2 b, float radius, const PenRules& rules,
                             int* count) {
  eng::PixelRect changed;
  if (width <= 0 || height <= 0 || !(radius >= 0)) return changed;
  const float r = radius;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  const int yTop = std::max(0, static_cast<int>(std::ceil(std::min(a.y, b.y) - r - 0.5f)));
  const int yBot =
      std::min(height - 1, static_cast<int>(std::floor(std::max(a.y, b.y) + r - 0.5f)));
  for (int y = yTop; y <= yBot; ++y) {
    const float py = y + 0.5f;
    float lo = 1e30f, hi = -1e30f;
    for (eng::Vec2 c : {a, b}) {
      float h = r * r - (py - c.y) * (py - c.y);
      if (h < 0) continue;
      h = std::sqrt(h);
      lo = std::min(lo, c.x - h);
      hi = std::max(hi, c.x + h);
    }
    if (len > 0) {
      // Projection within the segment, and distance from its line within the radius.
      float blo = -1e30f, bhi = 1e30f;
      Clip(dx, (py - a.y) * dy - a.x * dx, 0, len * len, &blo, &bhi);
      Clip(-dy, dx * (py - a.y) + dy * a.x, -r * len, r * len, &blo, &bhi);
      if (blo <= bhi) {
        lo = std::min(lo, blo);
        hi = std::max(hi, bhi);
      }
    }
    if (lo > hi) continue;
    const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(hi - 0.5f)));
    int first = -1, last = -1;
    for (int x = x0; x <= x1; ++x)
      if (MarkPixel(canvas, design, width, height, x, y, rules, count)) {
        if (first < 0) first = x;
        last = x;
      }
    if (first >= 0) changed.Add({first, y, last + 1, y + 1});
  }
  return changed;
}

}  // namespace modique
