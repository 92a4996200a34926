// The pen's capsule and the canvas's counting, on canvases a few pixels wide.
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dressup/DressUp.h"
#include "dressup/PaintCanvas.h"
#include "dressup/PaintPen.h"
#include "engine/engine.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "platform/desktop_resources.h"
#include "platform/png_file.h"

namespace {

namespace fs = std::filesystem;
using modique::PackRgba;
using modique::PaintCanvas;
using modique::PenRules;
using modique::StrokeSegment;

const uint32_t kClear = 0;
const uint32_t kRed = PackRgba(255, 0, 0, 255);
// The alpha of 200 makes a pixel that is neither opaque nor clear, so comparing whole values also
// catches a stroke that loses or changes the alpha.
const uint32_t kPink = PackRgba(255, 150, 180, 200);

// Projects p onto the line through a and b and clamps the foot to the segment, so past an end the
// distance is to that end. A dot has l2 = 0 and would divide by zero; t = 0 then measures from a.
// For the segment (10, 1) to (10, 28), the point (12.5, 30.5) gets t = 1 and a distance of
// hypot(2.5, 2.5), about 3.54.
float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  float t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.f, 1.f) : 0.f;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Compares the stroke with a plain distance test of every pixel, so the expected shape does not
// rest on the stroke's own arithmetic. The same loop rebuilds the count and the rectangle from the
// pixels that really changed.
TEST(PaintPen, MarksExactlyThePixelsWithinThePenWidthOfTheSegmentAndReportsTheirRectangle) {
  struct Case {
    eng::Vec2 a, b;
    float r;
  } cases[] = {
      {{10.5f, 10.5f}, {10.5f, 10.5f}, 3},  // a dot: the first contact
      {{2, 3}, {27, 9}, 2.5f},              // a fast diagonal drag
      {{10, 1}, {10, 28}, 1.2f},            // vertical
      {{-6, 12}, {45, 12}, 4},              // running off both sides
      {{3, 3}, {27, 22}, 8},                // wide pen
      {{25, 25}, {40, 40}, 6},              // ending outside the canvas
  };
  const int w = 30, h = 30;
  for (const Case& c : cases) {
    std::vector<uint32_t> canvas(w * h, kClear), design(w * h, kPink);
    PenRules rules;
    // Outside colour mode the stroke copies the design, here one flat colour, so a marked pixel is
    // one that reads kPink.
    rules.colourMode = false;
    int count = 0;
    eng::PixelRect r =
        StrokeSegment(canvas.data(), design.data(), w, h, c.a, c.b, c.r, rules, &count);
    int marked = 0;
    eng::PixelRect bounds;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distances run from pixel centres: for the dot at (10.5, 10.5) with r = 3, the centre of
        // pixel 12 in the same row is 2 away and inside, that of pixel 13 exactly 3 away.
        float d = SegmentDistance({x + 0.5f, y + 0.5f}, c.a, c.b);
        bool on = canvas[y * w + x] == kPink;
        // On the rim, rounding may decide either way, so a pixel within 0.001 of the radius, such
        // as pixel 13 beside the dot, may be marked or not.
        if (std::abs(d - c.r) > 1e-3f) {
          EXPECT_EQ(on, d < c.r) << "pixel " << x << "," << y << " of stroke r=" << c.r;
        }
        if (on) {
          ++marked;
          // The far edges are exclusive, hence the + 1: pixel (10, 10) alone gives the rectangle
          // 10, 10, 11, 11.
          bounds.Add({x, y, x + 1, y + 1});
        }
      }
    EXPECT_EQ(count, marked);
    EXPECT_EQ(r.x0, bounds.x0);
    EXPECT_EQ(r.y0, bounds.y0);
    EXPECT_EQ(r.x1, bounds.x1);
    EXPECT_EQ(r.y1, bounds.y1);
    // Going over the same pixels again reveals nothing more.
    eng::PixelRect again =
        StrokeSegment(canvas.data(), design.data(), w, h, c.a, c.b, c.r, rules, &count);
    // count goes into the second call without a reset and the stroke adds only pixels it changes,
    // so the same total means nothing was counted twice.
    EXPECT_EQ(count, marked);
    EXPECT_TRUE(again.empty());
  }
}

TEST(PaintPen, ColourModePaintsThePenColourAndTheLipsRuleLeavesTransparentPixelsAlone) {
  const int w = 8, h = 1;
  // Left half outside the lips (transparent), right half the lips' own colour.
  std::vector<uint32_t> canvas = {0, 0, 0, 0, kPink, kPink, kPink, kRed};
  PenRules rules;
  rules.colourMode = true;
  rules.colour = kRed;
  rules.skipTransparent = true;
  int count = 0;
  // The segment runs through the centres of the single row, so all eight pixels lie within the pen
  // and only the rules decide which of them change. Colour mode takes nothing from a design, hence
  // the null.
  StrokeSegment(canvas.data(), nullptr, w, h, {0, 0.5f}, {8, 0.5f}, 0.6f, rules, &count);
  EXPECT_EQ(count, 3);  // the already red pixel does not count
  for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas[x], kClear);
  for (int x = 4; x < 8; ++x) EXPECT_EQ(canvas[x], kRed);
}

// An RGBA picture file (the game's own encoder keeps no alpha; designs need it).
void WriteRgba(const fs::path& file, int w, int h, const std::vector<uint32_t>& px) {
  fs::create_directories(file.parent_path());
  png_image img{};
  // libpng's simplified API rejects an image without its version, and expects the fields not set
  // here to be zero.
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  // The words of px are written as bytes in memory order, so the colours survive only if PackRgba
  // lays them out as R, G, B, A.
  img.format = PNG_FORMAT_RGBA;
  // A row stride of 0 means tightly packed rows. On failure ASSERT_TRUE leaves only this helper;
  // the calling test is marked as failed but runs on.
  ASSERT_TRUE(png_image_write_to_file(&img, file.c_str(), 0, px.data(), 0, nullptr));
}

// One paint layer `w` x 1 on a bare engine whose content folder the test writes.
class PaintCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folders of tests running side by side apart.
    dir_ = fs::temp_directory_path() /
           ("modique-paint-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    // The pen settings and isLips are static and outlive the engine, so values left by one test
    // would reach the next.
    PaintCanvas::ResetPen();
    modique::DressUp::isLips = false;
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(dir_);
  }
  void Picture(const std::string& name, int w, const std::vector<uint32_t>& px) {
    WriteRgba(dir_ / "pictures" / "t" / (name + ".png"), w, 1, px);
  }
  // `use`: the canvas is used at once, as a shade button does.
  PaintCanvas* Open(int w, bool use = true) {
    resources_ = std::make_unique<plat::DesktopResources>(dir_.string());
    eng::EngineContext ctx;
    // The context holds plain addresses of the fixture's members, which therefore have to outlive
    // the engine.
    ctx.clock = &clock_;
    ctx.random = &random_;
    ctx.resources = resources_.get();
    ctx.files = &files_;
    engine_ = std::make_unique<eng::Engine>(ctx);
    engine_->SetSceneFactory([w](eng::Engine& e, const std::string& n, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, n);
      eng::SceneObject* layer = s->CreateRoot("Layer");
      auto* img = layer->AddComponent<eng::Image>();
      img->picture = {"t/default"};
      img->size = {static_cast<float>(w), 1};
      auto* c = layer->AddComponent<PaintCanvas>();
      c->referenceImage = {{"t/design"}, {"t/other"}};
      c->defaultImage = {"t/default"};
      return s;
    });
    if (!engine_->LoadSceneNow("paint")) return nullptr;
    auto* c = engine_->FindPath("Layer")->GetComponent<PaintCanvas>();
    PaintCanvas::colorMode = false;
    PaintCanvas::Pen_Width = 0;  // only the pixels the stroke runs through
    if (!use) return c;
    // Choosing the design comes first, because CountPixels measures the canvas against the chosen
    // one.
    c->SetDesign(0);
    c->CountPixels();
    return c;
  }
  // Reveals pixels x0..x1 (inclusive) of the one row.
  static void Paint(PaintCanvas* c, int x0, int x1) {
    // The ends sit on pixel centres, so even a pen of width 0 touches every pixel from x0 to x1.
    eng::Vec2 a{x0 + 0.5f, 0.5f}, b{x1 + 0.5f, 0.5f};
    c->Stroke(&a, b);
  }
  // Needs an existing canvas, so a test that opens the layer unused must count pixels before
  // calling this.
  uint32_t At(PaintCanvas* c, int x) { return c->canvas()->pixels()[x]; }

  fs::path dir_;
  eng::ManualClock clock_{0, 0};
  eng::Random random_{1};
  std::unique_ptr<plat::DesktopResources> resources_;
  plat::DesktopFiles files_;
  // Declared last and so destroyed first, before the clock, random source and resources it points
  // to.
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(PaintCanvasTest, ALoadedCanvasHoldsNoPixelsUntilItsFirstUse) {
  Picture("default", 4, std::vector<uint32_t>(4, kRed));
  Picture("design", 4, std::vector<uint32_t>(4, kPink));
  PaintCanvas* c = Open(4, false);
  ASSERT_NE(c, nullptr);
  auto* img = c->GetComponent<eng::Image>();
  EXPECT_EQ(img->pixels, nullptr) << "the layer draws its own picture until painted";
  EXPECT_EQ(c->canvas(), nullptr);
  // The first count creates the canvas from the default picture and hands the same buffer to the
  // image. No design was chosen here, so the first one in the list applies.
  c->CountPixels();
  ASSERT_NE(c->canvas(), nullptr);
  EXPECT_EQ(img->pixels.get(), c->canvas());
  EXPECT_EQ(c->totalNumOfPixels, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(At(c, x), kRed) << "the default picture is shown";
  Paint(c, 1, 2);
  EXPECT_EQ(c->count, 2);
  EXPECT_EQ(At(c, 1), kPink);
}

TEST_F(PaintCanvasTest, SeventyPercentExactlyDoesNotCompleteTheNextPixelDoes) {
  Picture("default", 10, std::vector<uint32_t>(10, kClear));
  Picture("design", 10, std::vector<uint32_t>(10, kPink));
  Picture("other", 10, std::vector<uint32_t>(10, kRed));
  PaintCanvas* c = Open(10);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->canvas(), nullptr);
  EXPECT_EQ(c->totalNumOfPixels, 10);
  // Pixels 0 to 6 are 7 of 10, exactly 70 %. Completion needs more than that, so the eighth pixel
  // brings 80 % and fills in pixels 8 and 9, which the pen never touched.
  Paint(c, 0, 6);
  c->Progress();
  EXPECT_EQ(c->count, 7);
  EXPECT_FLOAT_EQ(c->percentage, 70);
  EXPECT_EQ(At(c, 9), kClear) << "70 % must not complete";
  Paint(c, 7, 7);
  c->Progress();
  EXPECT_FLOAT_EQ(c->percentage, 80);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(c, x), kPink) << "the whole design is shown";
}

TEST_F(PaintCanvasTest, ADesignTheCanvasAlreadyShowsCompletesOnTheFirstCountedPixelWithoutNaN) {
  // The visible design equals the canvas; only pixel 3 differs, where the design is clear.
  std::vector<uint32_t> design(6, kPink), start(6, kPink);
  design[3] = kClear;
  start[3] = kRed;
  Picture("default", 6, start);
  Picture("design", 6, design);
  Picture("other", 6, design);
  PaintCanvas* c = Open(6);
  ASSERT_NE(c, nullptr);
  // Pixel 3 differs from the design but is clear there, so it is left out of the total. The stroke
  // still counts it when it changes, which gives one counted pixel over a total of 0.
  EXPECT_EQ(c->totalNumOfPixels, 0);
  c->Progress();
  EXPECT_FALSE(std::isnan(c->percentage));
  EXPECT_EQ(At(c, 3), kRed) << "nothing counted: nothing completes";
  Paint(c, 3, 3);
  EXPECT_EQ(c->count, 1);
  c->Progress();
  // One pixel over zero is infinity, which passes the 70 % limit; zero over zero would be NaN,
  // which the step before rules out.
  EXPECT_TRUE(std::isinf(c->percentage));
  EXPECT_EQ(At(c, 3), kClear);
}

TEST_F(PaintCanvasTest, ADesignOfAnotherSizeIsLoggedOnceAndLeavesTheCanvasAsItIs) {
  Picture("default", 8, std::vector<uint32_t>(8, kClear));
  Picture("design", 5, std::vector<uint32_t>(5, kPink));
  Picture("other", 8, std::vector<uint32_t>(8, kRed));
  PaintCanvas* c = Open(8);
  ASSERT_NE(c, nullptr);
  // A 5 x 1 design cannot be matched pixel by pixel to an 8 x 1 canvas, so the total stays 0 and
  // strokes reveal nothing.
  EXPECT_EQ(c->totalNumOfPixels, 0);
  Paint(c, 0, 7);
  c->Progress();
  EXPECT_EQ(c->count, 0);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(At(c, x), kClear);
  // Another design of the right size works on the same canvas.
  c->SetDesign(1);
  // The total belongs to one design and has to be counted again after a change: all 8 clear pixels
  // differ from the red one.
  c->CountPixels();
  EXPECT_EQ(c->totalNumOfPixels, 8);
  Paint(c, 0, 3);
  EXPECT_EQ(c->count, 4);
  EXPECT_EQ(At(c, 0), kRed);
}

TEST_F(PaintCanvasTest, AMissingDesignLeavesNothingToRevealAndNothingCrashes) {
  // Only the default picture is written, so the design fails to load while the layer itself still
  // opens.
  Picture("default", 4, std::vector<uint32_t>(4, kClear));
  PaintCanvas* c = Open(4);
  ASSERT_NE(c, nullptr);
  Paint(c, 0, 3);
  c->Progress();
  EXPECT_EQ(c->totalNumOfPixels, 0);
  EXPECT_EQ(c->count, 0);
  EXPECT_FALSE(std::isnan(c->percentage));
}

TEST_F(PaintCanvasTest, CheckContentNamesDesignsOfAnotherSizeMissingPicturesAndAMissingMask) {
  Picture("default", 4, std::vector<uint32_t>(4, kClear));
  Picture("design", 5, std::vector<uint32_t>(5, kPink));
  plat::DesktopResources res(dir_.string());
  // No resources go into this context: the check gets them as an argument and works on a scene
  // that was never loaded by the engine.
  eng::EngineContext ctx;
  ctx.clock = &clock_;
  ctx.random = &random_;
  eng::Engine engine(ctx);
  eng::Scene scene(engine, "check");
  eng::SceneObject* layer = scene.CreateRoot("Lipspainted");
  auto* img = layer->AddComponent<eng::Image>();
  img->picture = {"t/default"};
  auto* c = layer->AddComponent<PaintCanvas>();
  c->referenceImage = {{"t/design"}, {"t/gone"}};
  c->defaultImage = {"t/default"};
  std::vector<std::string> faults;
  modique::CheckPaintCanvas(*c, res, &faults);
  // The asserted size keeps the indexes below in range. Faults come in the order of the design
  // list, with the mask last.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], "Lipspainted: PaintCanvas: design t/design is 5x1, the canvas 4x1");
  EXPECT_EQ(faults[1], "Lipspainted: PaintCanvas: design t/gone is missing");
  EXPECT_EQ(faults[2], "Lipspainted: PaintCanvas: no paint-layer touch area (mask)");
  // With a mask and fitting designs it is clean.
  eng::SceneObject* mask = scene.CreateRoot("PaintMask");
  mask->AddComponent<eng::PolygonArea>()->points = {{0, 0}, {1, 0}, {0, 1}};
  c->paintLayers = {mask};
  c->referenceImage = {{"t/default"}};
  faults.clear();
  modique::CheckPaintCanvas(*c, res, &faults);
  // The message is evaluated only when the expectation fails, so faults[0] is not read from an
  // empty list.
  EXPECT_TRUE(faults.empty()) << faults[0];
}

}  // namespace
