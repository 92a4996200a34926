#pragma once
// Text fitting: a label draws its whole text inside its box, never cut. It wraps at spaces
// (when `wrap`), then shrinks the size it draws with until every line fits; a word wider than
// the box at the smallest size is broken between its letters. The renderer and the script
// driver lay texts out through the same function and the same font metrics, so what a check
// measures is what the screen draws.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Text;
struct DrawItem;

// Multiplies every text's size before it is fitted (the player's text-size choice); 1 at start.
float TextScale();
void SetTextScale(float scale);

// The font metrics the renderer draws with.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Pixel width of one line drawn in `font` at `px` pixels.
  virtual int LineWidth(const std::string& font, int px, std::string_view line) = 0;
  // Height of one drawn line, and the distance from one line's top to the next.
  virtual int LineHeight(const std::string& font, int px) = 0;
  virtual int LineSkip(const std::string& font, int px) = 0;
};

struct TextLayout {
  int px = 0;        // the size the text draws with
  int wantedPx = 0;  // the size asked for: font size x text scale x object scale
  std::vector<std::string> lines;
  int width = 0, height = 0;  // of the block of lines, outline included
  int outline = 0;            // outline width in pixels
  bool fits = false;          // the block lies inside the box
};

// The font a text draws in ("bold" for bold texts).
std::string FontOf(const Text& text);

// Lays `text` out in a box of boxW x boxH pixels; `scale` maps the text's own units to pixels
// (object scale x screen scale). TextScale() applies on top.
TextLayout FitText(const Text& text, float boxW, float boxH, float scale, TextMetrics& metrics);

// The box a label of the draw list is fitted in, in whole pixels, and the scale from the
// text's units to pixels, on a screen of `screenScale` pixels per reference pixel.
struct LabelBox {
  float w = 0, h = 0, scale = 1;
};
LabelBox LabelBoxOf(const DrawItem& label, float screenScale);

// The same for a bare string (tests, and texts not held by a component).
struct TextStyle {
  std::string font = "main";
  int fontSize = 48;
  bool wrap = true;
  bool breakAnywhere = false;  // cut between letters at any size, before shrinking
  int outlineWidth = 0;        // 0: no outline
};
TextLayout FitText(const std::string& text, const TextStyle& style, float boxW, float boxH,
                   float scale, TextMetrics& metrics);

}  // namespace eng
