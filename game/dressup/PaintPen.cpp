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

// floor and ceil without a library call (the build targets plain x86-64).
inline int FloorInt(float v) {
  int i = static_cast<int>(v);
  return i > v ? i - 1 : i;
}
inline int CeilInt(float v) {
  int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}

// The pen's inner loops run for every pixel of every stroke: vectorised even where the build
// optimises less.
#if defined(__GNUC__) && !defined(__clang__)
#define PEN_LOOP __attribute__((optimize("O3")))
#else
#define PEN_LOOP
#endif

// A design row never overlaps the canvas row: no aliasing, so these loops vectorise.
PEN_LOOP int CopyRun(uint32_t* __restrict dst, const uint32_t* __restrict src, int n) {
  int changed = 0;
  for (int i = 0; i < n; ++i) {
    changed += dst[i] != src[i];
    dst[i] = src[i];
  }
  return changed;
}

PEN_LOOP int FillRun(uint32_t* __restrict dst, uint32_t v, int n) {
  int changed = 0;
  for (int i = 0; i < n; ++i) {
    changed += dst[i] != v;
    dst[i] = v;
  }
  return changed;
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
  const int yTop = std::max(0, CeilInt(std::min(a.y, b.y) - r - 0.5f));
  const int yBot = std::min(height - 1, FloorInt(std::max(a.y, b.y) + r - 0.5f));
  // The band between the discs, per row: projection onto the segment in [0, len^2] and distance
  // from its line within r * len, both linear in x; their bounds step by a constant per row.
  const bool band = len > 0;
  const float l2 = len * len, rl = r * len;
  const float invDx = dx != 0 ? 1 / dx : 0, invDy = dy != 0 ? 1 / dy : 0;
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
    if (band) {
      float blo = -1e30f, bhi = 1e30f;
      // (x - a.x) * dx + (py - a.y) * dy in [0, l2]
      const float t0 = (py - a.y) * dy;
      if (dx != 0) {
        float u = a.x - t0 * invDx, v = a.x + (l2 - t0) * invDx;
        blo = std::max(blo, std::min(u, v));
        bhi = std::min(bhi, std::max(u, v));
      } else if (t0 < 0 || t0 > l2) {
        bhi = blo - 1;
      }
      // dx * (py - a.y) - dy * (x - a.x) in [-rl, rl]
      const float s0 = dx * (py - a.y);
      if (dy != 0) {
        float u = a.x + (s0 - rl) * invDy, v = a.x + (s0 + rl) * invDy;
        blo = std::max(blo, std::min(u, v));
        bhi = std::min(bhi, std::max(u, v));
      } else if (s0 < -rl || s0 > rl) {
        bhi = blo - 1;
      }
      if (blo <= bhi) {
        lo = std::min(lo, blo);
        hi = std::max(hi, bhi);
      }
    }
    if (lo > hi) continue;
    const int x0 = std::max(0, CeilInt(std::max(lo - 0.5f, -1.f)));
    const int x1 = std::min(width - 1, FloorInt(std::min(hi - 0.5f, float(width))));
    if (x0 > x1) continue;
    if (rules.skipTransparent) {
      int first = -1, last = -1;
      for (int x = x0; x <= x1; ++x)
        if (MarkPixel(canvas, design, width, height, x, y, rules, count)) {
          if (first < 0) first = x;
          last = x;
        }
      if (first >= 0) changed.Add({first, y, last + 1, y + 1});
      continue;
    }
    // Without the lips rule a row is one run: trim what already shows the pen's result from
    // both ends, then write the rest in a loop the compiler can vectorise.
    uint32_t* row = canvas + static_cast<size_t>(y) * width;
    const uint32_t* want = rules.colourMode ? nullptr : design + static_cast<size_t>(y) * width;
    const uint32_t c = rules.colour;
    int a = x0, e = x1;
    if (want) {
      while (a <= e && row[a] == want[a]) ++a;
      while (e >= a && row[e] == want[e]) --e;
    } else {
      while (a <= e && row[a] == c) ++a;
      while (e >= a && row[e] == c) --e;
    }
    if (a > e) continue;
    *count += want ? CopyRun(row + a, want + a, e - a + 1) : FillRun(row + a, c, e - a + 1);
    changed.Add({a, y, e + 1, y + 1});
  }
  return changed;
}

}  // namespace modique
