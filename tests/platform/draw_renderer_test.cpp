// Drawing the draw list with the software renderer: placement, tint, fills, clips, order,
// rotation and text, read back from the canvas pixels.

#include <gtest/gtest.h>

#include "engine/scene/components.h"
#include "platform/canvas.h"
#include "platform/draw_renderer.h"
#include "platform/window.h"

namespace {

using eng::DrawItem;

struct Rgba {
  int r, g, b;
};

// Draws a list of items on a canvas, copies the result into pixels_ and lets the tests probe
// single points. At(), Red() and Black() look at the copy made by the latest Draw(), so Draw()
// must come first. Untouched areas are expected to be black.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string err;
    canvas_ = plat::Canvas::Create(MODIQUE_CONTENT_DIR, &err);
    // A failed ASSERT in SetUp skips the test body, so no test runs with a null canvas.
    ASSERT_TRUE(canvas_) << err;
  }
  // The position is the centre of the box, not a corner: its edges lie half the width and half the
  // height away.
  static DrawItem Box(float cx, float cy, float w, float h, eng::Color c) {
    DrawItem d;
    d.kind = DrawItem::Sprite;
    d.center = {cx, cy};
    d.size = {w, h};
    d.color = c;
    return d;  // no picture: a plain colour
  }
  Rgba At(int x, int y) {
    const auto& px = pixels_.rgba;
    // Pixels are stored row by row with four bytes each, and y counts from the top. x and y must
    // lie inside the canvas.
    size_t i = (size_t(y) * pixels_.width + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  void Draw(const std::vector<DrawItem>& items) {
    canvas_->Draw(items);
    pixels_ = canvas_->Pixels();
  }
  // The limits leave room for small rounding differences while still telling the test colours
  // apart.
  bool Red(int x, int y) {
    auto p = At(x, y);
    return p.r > 200 && p.g < 60 && p.b < 60;
  }
  bool Black(int x, int y) {
    auto p = At(x, y);
    return p.r < 20 && p.g < 20 && p.b < 20;
  }

  std::unique_ptr<plat::Canvas> canvas_;
  eng::PixelImage pixels_;
  const eng::Color red{1, 0, 0, 1};
};

TEST_F(CanvasTest, CaptureIsAtReferenceResolution) {
  eng::PixelImage img = canvas_->Capture();
  EXPECT_EQ(img.width, 1080);
  EXPECT_EQ(img.height, 1920);
  EXPECT_EQ(img.rgba.size(), size_t(1080) * 1920 * 4);
}

TEST_F(CanvasTest, PlainBoxLandsWhereTheItemSays) {
  // The box covers x 440 to 640 and y 910 to 1010. The probes lie 5 pixels inside its upper left
  // corner and 5 pixels outside its left and lower edges.
  Draw({Box(540, 960, 200, 100, red)});
  EXPECT_TRUE(Red(540, 960));
  EXPECT_TRUE(Red(445, 915));
  EXPECT_TRUE(Black(435, 960));
  EXPECT_TRUE(Black(540, 1015));
}

TEST_F(CanvasTest, HalfAlphaBlendsOverBlack) {
  Draw({Box(540, 960, 200, 200, {1, 1, 1, 0.5f})});
  auto p = At(540, 960);
  // White at half alpha over black gives 0.5 * 255, about 128, with some room for rounding.
  EXPECT_NEAR(p.r, 128, 3);
}

TEST_F(CanvasTest, LaterItemsDrawOnTop) {
  // The blue box covers x 490 to 590 only, so x 450 still shows the red one beneath it.
  Draw({Box(540, 960, 200, 200, red), Box(540, 960, 100, 100, {0, 0, 1, 1})});
  EXPECT_GT(At(540, 960).b, 200);
  EXPECT_TRUE(Red(450, 960));
}

// Origin 0 starts at the left for horizontal fills, at the bottom for vertical ones and at the top
// for radial ones. For example, a vertical fill of 0.25 on a box 200 high covers the lowest 50
// pixels, offsets 50 to 100, so 80 is red and 20 is black. A clockwise radial quarter covers the
// upper right.
TEST_F(CanvasTest, FillsCoverTheirShare) {
  struct Case {
    eng::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled, empty;  // offsets from the centre, y down
  } cases[] = {
      {eng::FillMethod::Horizontal, 0, true, 0.5f, {{-50, 0}}, {{50, 0}}},
      {eng::FillMethod::Horizontal, 1, true, 0.5f, {{50, 0}}, {{-50, 0}}},
      {eng::FillMethod::Vertical, 0, true, 0.25f, {{0, 80}}, {{0, 20}, {0, -80}}},
      {eng::FillMethod::Vertical, 1, true, 0.25f, {{0, -80}}, {{0, -20}, {0, 80}}},
      {eng::FillMethod::Radial360, 0, true, 0.25f, {{50, -50}}, {{-50, -50}, {50, 50}, {-50, 50}}},
      {eng::FillMethod::Radial360, 0, false, 0.25f, {{-50, -50}}, {{50, -50}, {50, 50}}},
      {eng::FillMethod::Radial360, 0, true, 0.75f, {{50, -50}, {50, 50}, {-50, 50}}, {{-50, -50}}},
  };
  for (const auto& c : cases) {
    DrawItem d = Box(540, 960, 200, 200, red);
    d.imageType = eng::ImageType::Filled;
    d.fillMethod = c.method;
    d.fillOrigin = c.origin;
    d.fillClockwise = c.clockwise;
    d.fillAmount = c.amount;
    // Each call must start from a cleared canvas, or red left by the previous case would show
    // where this one expects black.
    Draw({d});
    for (auto [dx, dy] : c.filled)
      EXPECT_TRUE(Red(540 + dx, 960 + dy))
          << int(c.method) << " origin " << c.origin << " at " << dx << "," << dy;
    for (auto [dx, dy] : c.empty)
      EXPECT_TRUE(Black(540 + dx, 960 + dy))
          << int(c.method) << " origin " << c.origin << " at " << dx << "," << dy;
  }
}

TEST_F(CanvasTest, ZeroFillDrawsNothing) {
  DrawItem d = Box(540, 960, 200, 200, red);
  d.imageType = eng::ImageType::Filled;
  d.fillAmount = 0;
  Draw({d});
  EXPECT_TRUE(Black(540, 960));
}

TEST_F(CanvasTest, ClipRectanglesNestAndEnd) {
  DrawItem push;
  push.kind = DrawItem::PushClip;
  push.center = {540, 960};
  push.size = {100, 100};
  DrawItem inner = push;
  inner.center = {590, 960};  // overlaps the right half of the outer clip only
  DrawItem pop;
  pop.kind = DrawItem::PopClip;
  // The outer clip covers x 490 to 590 and the inner one 540 to 640, so the blue box shows only
  // where they overlap, 540 to 590. Each push needs its own pop; after both, the last box is drawn
  // unclipped.
  Draw({push, Box(540, 960, 400, 400, red), inner, Box(540, 960, 400, 400, {0, 0, 1, 1}), pop, pop,
        Box(540, 1400, 50, 50, red)});
  EXPECT_TRUE(Red(510, 960));      // inside the outer clip only
  EXPECT_GT(At(570, 960).b, 200);  // inside both
  EXPECT_TRUE(Black(640, 960));    // outside the outer clip
  EXPECT_TRUE(Black(540, 1100));
  EXPECT_TRUE(Red(540, 1400));  // clipping ended
}

TEST_F(CanvasTest, RotationTurnsCounterClockwise) {
  DrawItem d = Box(540, 960, 300, 60, red);
  // Turned by 90 degrees, the 300 by 60 box is 60 wide and 300 high. A point 120 above the centre
  // is now inside it and a point 120 to the right is outside.
  d.rotation = 90;
  Draw({d});
  EXPECT_TRUE(Red(540, 960 - 120));
  EXPECT_TRUE(Black(540 + 120, 960));
  // A half-width horizontal fill turned a quarter counter-clockwise covers the lower half.
  d.imageType = eng::ImageType::Filled;
  // The fill is worked out before the turn: the left half, 150 pixels long, swings round to reach
  // from the centre to 150 pixels below it.
  d.fillAmount = 0.5f;
  Draw({d});
  EXPECT_TRUE(Red(540, 960 + 100));
  EXPECT_TRUE(Black(540, 960 - 100));
}

TEST_F(CanvasTest, PicturesAreTintedAndMissingOnesSkipped) {
  // The tint multiplies the picture's colours, so pure green removes red and blue whatever the
  // picture holds. The green that remains shows that the picture was drawn.
  DrawItem d = Box(540, 960, 400, 140, {0, 1, 0, 1});
  d.picture = "ui/button";
  DrawItem missing = Box(540, 1400, 200, 200, red);
  // A name that cannot be found draws nothing at all, unlike an empty name, which gives a plain
  // coloured box.
  missing.picture = "no/such/picture";
  Draw({d, missing});
  auto p = At(540, 960);
  EXPECT_LT(p.r, 40);
  EXPECT_LT(p.b, 40);
  EXPECT_GT(p.g, 60);
  EXPECT_TRUE(Black(540, 1400));
}

TEST_F(CanvasTest, NineSliceKeepsCornersAndFillsTheMiddle) {
  DrawItem d = Box(540, 960, 800, 300, {1, 1, 1, 1});
  d.picture = plat::kPillPicture;
  d.imageType = eng::ImageType::Sliced;
  // The box starts at x 140 and y 810. The probe at x 160 lies in the 48-pixel left column,
  // halfway down, and must be solid, while the one 3 pixels in from the corner must stay empty
  // because corners are not stretched.
  d.sliceBorder = {48, 48};
  Draw({d});
  EXPECT_GT(At(540, 960).r, 200);        // stretched middle
  EXPECT_GT(At(540 - 380, 960).r, 200);  // left edge column
  EXPECT_TRUE(Black(140 + 3, 810 + 3));  // rounded corner stays round
}

TEST_F(CanvasTest, TextDrawsInsideItsBoxAndIsCached) {
  eng::Text t;
  t.text = "Hello";
  t.fontSize = 80;
  t.color = {1, 1, 1, 1};
  t.size = {600, 200};
  t.align = eng::TextAlign::MiddleLeft;
  DrawItem d;
  d.kind = DrawItem::Label;
  d.center = {540, 960};
  d.size = t.size;
  d.color = t.color;
  // The item holds only a pointer, so the text must stay alive until drawing is done.
  d.text = &t;
  Draw({d});
  int lit = 0, outside = 0;
  // The text box covers x 240 to 840. Left-aligned text must light pixels in its left half,
  // counted in lit, and none beyond either side, counted in outside. The right half is not judged,
  // and every second pixel is enough.
  for (int y = 860; y < 1060; y += 2)
    for (int x = 200; x < 900; x += 2) {
      bool on = At(x, y).r > 128;
      if (x < 240 + 300 && x >= 240)
        lit += on;
      else if (x < 240 || x >= 840)
        outside += on;
    }
  EXPECT_GT(lit, 100);
  EXPECT_EQ(outside, 0);
  size_t cached = canvas_->renderer().CachedTexts();
  Draw({d});
  // Drawing the same text again must reuse the stored entry instead of adding another.
  EXPECT_EQ(canvas_->renderer().CachedTexts(), cached);
}

TEST(Viewport, LetterboxesAndMapsThePointer) {
  // A landscape window: bars left and right.
  plat::Viewport v = plat::Viewport::Fit(1920, 1080);
  // The smaller of the two ratios wins: 1080 / 1920 is 0.5625, so the picture is 607.5 wide and
  // each side bar takes 656.25.
  EXPECT_FLOAT_EQ(v.scale, 1080.f / 1920.f);
  EXPECT_FLOAT_EQ(v.offsetY, 0);
  EXPECT_NEAR(v.offsetX, (1920 - 1080 * v.scale) / 2, 1e-3);
  // A tall window: bars top and bottom.
  plat::Viewport t = plat::Viewport::Fit(540, 1200);
  // 540 / 1080 gives 0.5 and a picture 960 high, which leaves 120 above and below. The pointer at
  // y 120 therefore maps to 0, and x 270 / 0.5 to 540.
  EXPECT_FLOAT_EQ(t.scale, 0.5f);
  EXPECT_FLOAT_EQ(t.offsetY, (1200 - 960) / 2.f);
  eng::Vec2 p = plat::WindowToReference(270, 120, 1, t);
  EXPECT_NEAR(p.x, 540, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
  // High-DPI: the window has half the output's pixels.
  plat::Viewport h = plat::Viewport::Fit(1080, 1920);
  // The third argument is output pixels per window unit: 270 * 2 is 540 and 480 * 2 is 960, at a
  // scale of 1.
  eng::Vec2 q = plat::WindowToReference(270, 480, 2, h);
  EXPECT_NEAR(q.x, 540, 1e-3);
  EXPECT_NEAR(q.y, 960, 1e-3);
}

TEST(KeyNames, GameKeysOnly) {
  // Escape and the phone's back key share one name, letters are reported in capitals, and keys the
  // game does not use give an empty name.
  struct Case {
    int key;
    const char* name;
  } cases[] = {{SDLK_ESCAPE, "Back"},   {SDLK_AC_BACK, "Back"}, {SDLK_SPACE, "Space"},
               {SDLK_RETURN, "Return"}, {SDLK_a, "A"},          {SDLK_z, "Z"},
               {SDLK_0, "0"},           {SDLK_9, "9"},          {SDLK_F1, ""},
               {SDLK_LSHIFT, ""}};
  for (const auto& c : cases) EXPECT_EQ(plat::KeyName(c.key), c.name) << c.key;
}

}  // namespace
