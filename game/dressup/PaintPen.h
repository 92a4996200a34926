#pragma once
// The pen of the paint canvas: marks every pixel within the pen width of a stroke segment
// (a capsule, so a fast drag leaves no gaps) and reports the rectangle it changed, so only that
// rectangle is written back to the texture.

#include <cstdint>

#include "engine/scene/math.h"
#include "engine/scene/pixel_picture.h"

namespace modique {

struct PenRules {
  bool colourMode = true;        // paint the pen colour, else reveal the design
  uint32_t colour = 0;           // 8-bit RGBA in memory order
  bool skipTransparent = false;  // the lips layer: a transparent pixel is never painted
};

// Marks pixel (x, y). Counts and writes it when it differs from what the pen leaves there.
// `design` holds width * height RGBA pixels (used in design mode).
inline bool MarkPixel(uint32_t* canvas, const uint32_t* design, int width, int height, int x, int y,
                      const PenRules& rules, int* count) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  uint32_t& px = canvas[static_cast<size_t>(y) * width + x];
  if (rules.skipTransparent && (px & 0xff000000u) == 0) return false;
  const uint32_t want =
      rules.colourMode ? rules.colour : design[static_cast<size_t>(y) * width + x];
  if (px == want) return false;
  ++*count;
  px = want;
  return true;
}

// Pixel-centre coordinates of the canvas (x right, y down). Marks every pixel whose centre lies
// within `radius` of the segment a-b; returns the rectangle of the pixels that changed.
eng::PixelRect StrokeSegment(uint32_t* canvas, const uint32_t* design, int width, int height,
                             eng::Vec2 a, eng::Vec2 b, float radius, const PenRules& rules,
                             int* count);

// Colour as the pen stores it.
uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace modique
