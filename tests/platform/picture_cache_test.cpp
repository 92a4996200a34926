// The renderer's decoded pictures: decoded off the main loop, the old picture of an object kept
// while its new one decodes, a byte budget that keeps the loaded screens' pictures, and the
// frame statistics that report them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/store/log.h"
#include "platform/draw_renderer.h"
#include "platform/frame_stats.h"

namespace {

namespace fs = std::filesystem;

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("modique-pictures-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "pictures");
    WritePng("red", 255, 0, 0);
    WritePng("green", 0, 255, 0);
    WritePng("blue", 0, 0, 255);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    draw_ = std::make_unique<plat::DrawRenderer>(renderer_, root_.string());
  }
  void TearDown() override {
    draw_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    fs::remove_all(root_);
  }
  // A 64 x 64 picture of one colour, under pictures/NAME.png (or at FILE).
  void WritePng(const std::string& name, Uint8 r, Uint8 g, Uint8 b, std::string file = {}) {
    if (file.empty()) file = (root_ / "pictures" / (name + ".png")).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  eng::DrawItem Item(const std::string& picture, const eng::SceneObject* object = nullptr) {
    eng::DrawItem d;
    d.kind = eng::DrawItem::Sprite;
    d.object = object;
    d.center = {540, 960};
    d.size = {1080, 1920};
    d.picture = picture;
    return d;
  }
  // Draws one frame as the window does (without waiting) and returns the centre pixel.
  SDL_Color Frame(const std::vector<eng::DrawItem>& items) {
    draw_->Tick(1000);
    draw_->Draw(items, plat::Viewport::Fit(108, 192));
    SDL_RenderPresent(renderer_);
    const auto* px = static_cast<const Uint8*>(surface_->pixels) + 96 * surface_->pitch + 54 * 4;
    return {px[0], px[1], px[2], px[3]};
  }
  // Until the decodes asked for so far are back (they are taken on the next frame).
  void AwaitDecodes(const std::vector<std::string>& paths) {
    std::vector<eng::DrawItem> items;
    for (const auto& p : paths) items.push_back(Item(p));
    ASSERT_TRUE(draw_->WaitForPictures(items, 10));
  }

  fs::path root_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<plat::DrawRenderer> draw_;
};

bool Is(SDL_Color c, int r, int g, int b) {
  return std::abs(c.r - r) < 8 && std::abs(c.g - g) < 8 && std::abs(c.b - b) < 8;
}

TEST_F(PictureCacheTest, FirstDrawAsksForTheDecodeAndALaterFrameShowsThePicture) {
  EXPECT_TRUE(Is(Frame({Item("red")}), 0, 0, 0)) << "decoded inside the frame";
  EXPECT_EQ(draw_->PendingPictures(), 1u);
  AwaitDecodes({"red"});
  EXPECT_TRUE(Is(Frame({Item("red")}), 255, 0, 0));
  EXPECT_EQ(draw_->PendingPictures(), 0u);
  EXPECT_EQ(draw_->CacheBytes(), size_t(64) * 64 * 4);
}

TEST_F(PictureCacheTest, AnObjectKeepsItsPictureUntilTheNewOneIsReady) {
  eng::SceneObject* object = reinterpret_cast<eng::SceneObject*>(this);  // identity only
  Frame({Item("red", object)});
  AwaitDecodes({"red"});
  ASSERT_TRUE(Is(Frame({Item("red", object)}), 255, 0, 0));
  // The picture changes: red stays on screen, never a gap, until green is in.
  EXPECT_TRUE(Is(Frame({Item("green", object)}), 255, 0, 0));
  AwaitDecodes({"green"});
  EXPECT_TRUE(Is(Frame({Item("green", object)}), 0, 255, 0));
  // Another object asking for a picture still decoding shows nothing of someone else's.
  eng::SceneObject* other = object + 1;
  EXPECT_TRUE(Is(Frame({Item("blue", other)}), 0, 0, 0));
}

TEST_F(PictureCacheTest, ARuntimeFileThatChangesShowsItsOldPictureUntilTheNewIsDecoded) {
  const std::string file = (root_ / "photo.png").string();
  WritePng("", 255, 0, 0, file);
  const std::string path = "file:" + file;
  Frame({Item(path)});
  AwaitDecodes({path});
  ASSERT_TRUE(Is(Frame({Item(path)}), 255, 0, 0));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later modification time
  WritePng("", 0, 0, 255, file);
  EXPECT_TRUE(Is(Frame({Item(path)}), 255, 0, 0));
  AwaitDecodes({path});
  EXPECT_TRUE(Is(Frame({Item(path)}), 0, 0, 255));
  fs::remove(file);
  EXPECT_TRUE(Is(Frame({Item(path)}), 0, 0, 0)) << "a deleted file shows no picture";
  EXPECT_EQ(draw_->CacheBytes(), 0u);
}

TEST_F(PictureCacheTest, OverTheBudgetTheLeastRecentlyUsedGoButKeptPicturesStay) {
  const size_t one = size_t(64) * 64 * 4;
  draw_->SetCacheBudget(2 * one);
  draw_->SetKeepSource([](std::unordered_set<std::string>* keep) { keep->insert("red"); });
  for (const char* p : {"red", "green", "blue"}) {
    Frame({Item(p)});
    AwaitDecodes({p});
    Frame({Item(p)});
  }
  // Three pictures over a budget of two: green is the oldest that no screen keeps.
  Frame({});
  Frame({});
  EXPECT_LE(draw_->CacheBytes(), 2 * one);
  EXPECT_TRUE(draw_->HasTexture("red"));
  EXPECT_FALSE(draw_->HasTexture("green"));
  EXPECT_TRUE(draw_->HasTexture("blue"));
  // Released means decoded again when drawn again.
  Frame({Item("green")});
  AwaitDecodes({"green"});
  EXPECT_TRUE(Is(Frame({Item("green")}), 0, 255, 0));
}

TEST_F(PictureCacheTest, PrepareIsReadyOnceEveryPictureIsATextureOrKnownMissing) {
  EXPECT_FALSE(draw_->Prepare({"red", "nothing/here"}));
  for (int i = 0; i < 1000 && !draw_->Prepare({"red", "nothing/here"}); ++i) {
    draw_->Tick(1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(draw_->Prepare({"red", "nothing/here"}));
  EXPECT_TRUE(draw_->HasTexture("red"));
}

TEST_F(PictureCacheTest, AMissingPictureIsLoggedOnceWhenDrawn) {
  std::vector<std::string> lines;
  int id = eng::Log::AddObserver([&](std::string_view l) { lines.emplace_back(l); });
  for (int i = 0; i < 3; ++i) {
    draw_->WaitForPictures({Item("nothing/here")}, 10);
    Frame({Item("nothing/here"), Item("../escape")});
  }
  eng::Log::RemoveObserver(id);
  int missing = 0, refused = 0;
  for (const auto& l : lines) {
    missing += l.find("picture missing: nothing/here") != std::string::npos;
    refused += l.find("picture refused (bad path): ../escape") != std::string::npos;
  }
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(refused, 1);
}

TEST_F(PictureCacheTest, ALargePictureGoesUpABandOfRowsAFrameAndShowsOnceWhole) {
  SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 64, 300, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(tall, nullptr, SDL_MapRGBA(tall->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(tall, (root_ / "pictures" / "tall.png").c_str()), 0);
  SDL_FreeSurface(tall);
  draw_->Prepare({"tall"});
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (draw_->CacheBytes() == 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    draw_->Tick(0);  // taken in, nothing sent up
  }
  const size_t bytes = size_t(64) * 300 * 4;
  ASSERT_EQ(draw_->CacheBytes(), bytes);
  // The smallest budget still sends one band of 32 rows a frame (none on the frame that makes
  // the texture when that took the budget): ten or eleven frames for 300 rows.
  int frames = 0;
  while (!draw_->HasTexture("tall") && frames < 20) {
    if (frames > 0) {
      EXPECT_EQ(draw_->CacheBytes(), 2 * bytes) << "the surface and the texture filling";
      EXPECT_EQ(draw_->PendingPictures(), 1u);
    }
    draw_->Tick(1e-9);
    ++frames;
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
  EXPECT_TRUE(draw_->HasTexture("tall"));
  EXPECT_EQ(draw_->CacheBytes(), bytes);
  EXPECT_EQ(draw_->PendingPictures(), 0u);
  draw_->Draw({Item("tall")}, plat::Viewport::Fit(108, 192));
  SDL_RenderPresent(renderer_);
  const auto* px = static_cast<const Uint8*>(surface_->pixels) + 180 * surface_->pitch + 54 * 4;
  EXPECT_TRUE(Is({px[0], px[1], px[2], px[3]}, 0, 0, 255)) << "the last band is up";
}

TEST(FrameStatsTest, PercentilesByNearestRankAndTheScriptLine) {
  plat::FrameStats s;
  EXPECT_EQ(s.Line(0, 0),
            "frames 0 work-p50 0.00 work-p99 0.00 work-max 0.00 pending 0 cache-bytes 0");
  for (int i = 1; i <= 100; ++i) s.Record(16.7, i);
  EXPECT_DOUBLE_EQ(s.WorkPercentile(50), 50);
  EXPECT_DOUBLE_EQ(s.WorkPercentile(99), 99);
  EXPECT_DOUBLE_EQ(s.WorkPercentile(100), 100);
  EXPECT_DOUBLE_EQ(s.WorkMax(), 100);
  EXPECT_EQ(s.Line(3, 4096),
            "frames 100 work-p50 50.00 work-p99 99.00 work-max 100.00 pending 3 cache-bytes 4096");
}

}  // namespace
