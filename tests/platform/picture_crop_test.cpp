// Pictures cropped to their visible part at decode: the headless canvas draws them pixel for
// pixel as it draws the whole picture, whatever the item does with it, in less memory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/scene/components.h"
#include "platform/canvas.h"
#include "platform/picture_decoder.h"

namespace {

namespace fs = std::filesystem;

// A 300 x 400 picture, clear but for a shaded, soft-edged blob at (70..229, 110..309); its clear
// pixels carry colours of their own, as exported art often does.
SDL_Surface* Figure() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 a = 0;
      if (x >= 70 && x < 230 && y >= 110 && y < 310) {
        const int edge = std::min({x - 70, 229 - x, y - 110, 309 - y});
        // Alpha climbs 10, 40, 70 and so on to 220 over the outer eight pixels and is 255 from
        // edge 8 inwards, so the outermost ring shows only faintly and a crop must still count it
        // as visible.
        a = static_cast<Uint8>(edge >= 8 ? 255 : 30 * edge + 10);
        if ((x / 9 + y / 13) % 5 == 0) a = 0;  // holes inside
      }
      const Uint32 r = (x * 7) & 255, g = (y * 3) & 255, b = ((x + y) * 5) & 255;
      // The pitch counts bytes while px steps by four of them, hence the division. The colour is
      // stored even where alpha is 0.
      px[y * (s->pitch / 4) + x] = (Uint32(a) << 24) | (r << 16) | (g << 8) | b;
    }
  return s;
}

class PictureCropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("modique-crop-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "pictures");
    SDL_Surface* s = Figure();
    ASSERT_EQ(IMG_SavePNG(s, (root_ / "pictures" / "figure.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  void TearDown() override { fs::remove_all(root_); }

  static eng::DrawItem Item(eng::Vec2 center, eng::Vec2 size) {
    eng::DrawItem d;
    d.kind = eng::DrawItem::Sprite;
    d.picture = "figure";
    d.center = center;
    d.size = size;
    return d;
  }
  // Every way an item draws a picture, over a backdrop so blending shows.
  static std::vector<eng::DrawItem> Items() {
    std::vector<eng::DrawItem> v;
    eng::DrawItem back;
    back.kind = eng::DrawItem::Sprite;
    back.center = {540, 960};
    back.size = {1080, 1920};
    back.color = {0.8f, 0.9f, 0.85f, 1};
    v.push_back(back);
    v.push_back(Item({160, 220}, {300, 400}));              // its own size
    v.push_back(Item({480.3f, 260.6f}, {411.7f, 548.2f}));  // scaled, off the pixel grid
    v.push_back(Item({820, 300}, {231, 290}));              // smaller
    auto turned = Item({200, 760}, {330, 440});
    turned.rotation = 33;
    v.push_back(turned);
    auto flipped = Item({560, 760}, {-300, 400});
    v.push_back(flipped);
    auto upside = Item({900, 760}, {280, -420});
    upside.color = {1, 0.6f, 0.7f, 0.55f};
    v.push_back(upside);
    auto aspect = Item({200, 1250}, {380, 250});
    aspect.preserveAspect = true;
    v.push_back(aspect);
    auto sliced = Item({560, 1250}, {420, 300});
    sliced.imageType = eng::ImageType::Sliced;
    sliced.sliceBorder = {90, 120};
    v.push_back(sliced);
    auto across = Item({900, 1250}, {300, 400});
    across.imageType = eng::ImageType::Filled;
    // The fill amounts put the cut through the blob, not through the margin a crop removes: 0.43
    // of 300 is 129 pixels, inside 70..229 counted from either side, and the vertical 0.61 of 400
    // is 244, inside 110..309 from either end.
    across.fillAmount = 0.43f;
    across.fillOrigin = 1;
    v.push_back(across);
    auto up = Item({200, 1700}, {300, 400});
    up.imageType = eng::ImageType::Filled;
    up.fillMethod = eng::FillMethod::Vertical;
    up.fillAmount = 0.61f;
    v.push_back(up);
    auto round = Item({560, 1700}, {300, 400});
    round.imageType = eng::ImageType::Filled;
    round.fillMethod = eng::FillMethod::Radial360;
    round.fillAmount = 0.62f;
    v.push_back(round);
    auto tinted = Item({900, 1700}, {250, 333});
    tinted.color = {0.3f, 0.5f, 1, 0.8f};
    tinted.rotation = -12;
    v.push_back(tinted);
    return v;
  }
  // The canvas after drawing the items, and the bytes its pictures hold.
  eng::PixelImage Draw(bool crop, size_t* bytes) {
    std::string err;
    auto canvas = plat::Canvas::Create(root_.string(), &err);
    EXPECT_NE(canvas, nullptr) << err;
    // The byte count stays as the caller set it, and the empty image then fails the caller's size
    // check.
    if (!canvas) return {};
    // This has to come before the wait below, because cropping happens when a picture is decoded.
    canvas->renderer().SetCropPictures(crop);
    const auto items = Items();
    // Without the wait the items could be drawn before their picture is in, and two canvases
    // lacking it would match without testing anything.
    EXPECT_TRUE(canvas->renderer().WaitForPictures(items, 10));
    canvas->Draw(items);
    *bytes = canvas->renderer().CacheBytes();
    return canvas->Pixels();
  }

  fs::path root_;
};

TEST_F(PictureCropTest, TheCanvasDrawsACroppedPictureAsTheWholeOne) {
  size_t wholeBytes = 0, croppedBytes = 0;
  const eng::PixelImage whole = Draw(false, &wholeBytes);
  const eng::PixelImage cropped = Draw(true, &croppedBytes);
  // The sizes are asserted first because two empty images would compare equal, and because the
  // loop indexes both buffers by the length of the first.
  ASSERT_EQ(whole.rgba.size(), size_t(1080) * 1920 * 4);
  ASSERT_EQ(cropped.rgba.size(), whole.rgba.size());
  size_t differ = 0, first = 0;
  // The count goes up only on a mismatch, so the index is noted at the first one alone.
  for (size_t i = 0; i < whole.rgba.size(); ++i)
    if (whole.rgba[i] != cropped.rgba[i] && differ++ == 0) first = i;
  // Four bytes make a pixel and 1080 pixels a row: byte 8644 is pixel 2161, which is column 1 of
  // row 2.
  EXPECT_EQ(differ, 0u) << "first at pixel " << first / 4 % 1080 << ", " << first / 4 / 1080;
  EXPECT_EQ(wholeBytes, size_t(300) * 400 * 4);
  // The blob is 160 x 200, and 8 clear pixels on each side make it 176 x 216: 152064 bytes against
  // 480000 for the whole picture.
  EXPECT_EQ(croppedBytes, size_t(176) * 216 * 4) << "the blob and a clear edge of 8 round it";
}

TEST(CropTransparentMargins, KeepsAClearEdgeRoundWhatShowsAndNoMoreThanThePicture) {
  struct Case {
    const char* what;
    SDL_Rect shows;  // opaque; w 0: nothing
    bool cropped;
    plat::PictureCrop crop;
    int w, h;
  };
  // The crop lists the full size, then the offset of the kept part. Inside, 40 - 8 = 32 and 10 + 2
  // * 8 = 26. At a corner the edge stops at the picture's border, so 0..30 grows to 38 on one side
  // only. The last row would keep 96 x 100 of 100 x 100, and no crop is expected.
  const Case cases[] = {
      {"inside", {40, 50, 10, 20}, true, {100, 100, 32, 42}, 26, 36},
      {"at the top-left corner", {0, 0, 30, 30}, true, {100, 100, 0, 0}, 38, 38},
      {"at the bottom-right corner", {70, 80, 30, 20}, true, {100, 100, 62, 72}, 38, 28},
      {"nothing shows", {0, 0, 0, 0}, true, {100, 100, 0, 0}, 9, 9},
      {"almost all of it", {2, 2, 86, 96}, false, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    // The background is white with zero alpha, so only alpha tells it from what shows.
    SDL_FillRect(s, nullptr, 0x00FFFFFF);
    if (c.shows.w > 0) SDL_FillRect(s, &c.shows, 0xFF336699);
    plat::PictureCrop crop;
    // A null result means the picture was not cropped. Otherwise the result is a surface of its
    // own, freed separately from the source.
    SDL_Surface* out = plat::CropTransparentMargins(s, &crop);
    EXPECT_EQ(out != nullptr, c.cropped) << c.what;
    // When nothing comes back the expected numbers are not compared, which is why the uncropped
    // row can leave them at zero.
    if (out) {
      EXPECT_EQ(crop.fullW, c.crop.fullW) << c.what;
      EXPECT_EQ(crop.fullH, c.crop.fullH) << c.what;
      EXPECT_EQ(crop.x, c.crop.x) << c.what;
      EXPECT_EQ(crop.y, c.crop.y) << c.what;
      EXPECT_EQ(out->w, c.w) << c.what;
      EXPECT_EQ(out->h, c.h) << c.what;
      SDL_FreeSurface(out);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
