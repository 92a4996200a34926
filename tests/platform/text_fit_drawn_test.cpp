// Fitted texts drawn by the software renderer: what its metrics say is what lands in pixels.

#include <gtest/gtest.h>

#include "engine/draw/text_fit.h"
#include "engine/scene/components.h"
#include "platform/canvas.h"
#include "platform/draw_renderer.h"

namespace {

struct Lit {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

Lit LitPixels(const eng::PixelImage& img) {
  Lit l;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.rgba[(size_t(y) * img.width + x) * 4] > 40) {
        l.left = std::min(l.left, x);
        l.right = std::max(l.right, x);
        l.top = std::min(l.top, y);
        l.bottom = std::max(l.bottom, y);
        ++l.count;
      }
  return l;
}

TEST(TextFitDrawn, EveryLetterLandsInsideTheBoxAtTheMeasuredSize) {
  std::string err;
  auto canvas = plat::Canvas::Create(MODIQUE_CONTENT_DIR, &err);
  ASSERT_TRUE(canvas) << err;
  struct Case {
    const char* text;
    bool wrap;
    float w, h;
  } cases[] = {
      {"Not now", true, 240, 90},                                   // fits as asked
      {"A much longer label that has to wrap", true, 300, 260},     // wraps
      {"Stay with your look and keep on dressing", true, 260, 90},  // wraps and shrinks
      {"Leaderboard", false, 150, 120},                             // one line shrinks
      {"Unbelievablyfashionable", true, 140, 300},                  // a word broken
  };
  for (const Case& c : cases) {
    eng::Text t;
    t.text = c.text;
    t.fontSize = 64;
    t.color = {1, 1, 1, 1};
    t.size = {c.w, c.h};
    t.wrap = c.wrap;
    t.outlineColor = {1, 1, 1, 1};
    t.outlineWidth = 3;
    eng::DrawItem d;
    d.kind = eng::DrawItem::Label;
    d.center = {540, 960};
    d.size = t.size;
    d.color = t.color;
    d.text = &t;
    canvas->Draw({d});
    Lit lit = LitPixels(canvas->Pixels());
    const eng::LabelBox box = eng::LabelBoxOf(d, 1);
    eng::TextLayout l = eng::FitText(t, box.w, box.h, box.scale, canvas->renderer());
    EXPECT_TRUE(l.fits) << c.text;
    EXPECT_GT(lit.count, 50) << c.text;
    EXPECT_GE(lit.left, 540 - c.w / 2 - 0.5f) << c.text;
    EXPECT_LE(lit.right, 540 + c.w / 2 + 0.5f) << c.text;
    EXPECT_GE(lit.top, 960 - c.h / 2 - 0.5f) << c.text;
    EXPECT_LE(lit.bottom, 960 + c.h / 2 + 0.5f) << c.text;
    // The glyphs span most of the measured block: the measure is of what is drawn.
    EXPECT_GE(lit.right - lit.left + 1, l.width * 0.8) << c.text;
    EXPECT_LE(lit.right - lit.left + 1, l.width) << c.text;
  }
}

}  // namespace
