// A capture from the request to the file written (grab, PNG encode, write), against encoding
// the same surface alone and against libpng's default settings; the longest main-loop frame
// while a capture runs.

#include <benchmark/benchmark.h>

#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "capture/CaptureFiles.h"
#include "capture/GeneralScript.h"
#include "engine/scene/registry.h"
#include "game.h"
#include "platform/png_file.h"
#include "platform/session.h"
#include "tests/game/capture/capture_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool LoadPicture(const std::string& path, eng::PixelImage* img) {
  std::vector<uint8_t> bytes;
  std::string error;
  return plat::ReadBytes(path, &bytes, &error) &&
         plat::DecodePng(bytes, img, &error);
}

// A dress-up screen as the game draws it: a built background with the figure layers on it
// (the synthetic picture when the content is not built).
const eng::PixelImage& GameScreen() {
  static const eng::PixelImage screen = [] {
    const std::string dir = std::string(MODIQUE_CONTENT_DIR) + "/pictures/";
    eng::PixelImage bg;
    if (!LoadPicture(dir + "bag/1.png", &bg) || bg.width != 1080 || bg.height != 1920)
      return capture_fakes::ScreenPicture();
    for (const char* layer : {"body/1", "dress/1", "hair/1", "hands/ch1"}) {
      eng::PixelImage l;
      if (!LoadPicture(dir + layer + ".png", &l)) continue;
      const int ox = (bg.width - l.width) / 2, oy = (bg.height - l.height) / 2;
      for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
          int bx = ox + x, by = oy + y;
          if (bx < 0 || by < 0 || bx >= bg.width || by >= bg.height) continue;
          const uint8_t* src = &l.rgba[(static_cast<size_t>(y) * l.width + x) * 4];
          uint8_t* dst = &bg.rgba[(static_cast<size_t>(by) * bg.width + bx) * 4];
          for (int c = 0; c < 3; ++c)
            dst[c] = static_cast<uint8_t>((src[c] * src[3] + dst[c] * (255 - src[3])) / 255);
        }
    }
    return bg;
  }();
  return screen;
}

// Our encoder: zlib level 1, no row filter, RGB.
void BM_CaptureEncodeOnly(benchmark::State& state) {
  const eng::PixelImage& img = GameScreen();
  std::vector<uint8_t> png;
  std::string error;
  for (auto _ : state) {
    plat::EncodePng(img, &png, &error);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_kb"] = static_cast<double>(png.size()) / 1024;
}
BENCHMARK(BM_CaptureEncodeOnly)->Unit(benchmark::kMillisecond);

// libpng's default compression and adaptive filters on the same RGB picture, as a plain
// "save PNG" writes it.
void BM_CaptureEncodeDefaultLevel(benchmark::State& state) {
  const eng::PixelImage& img = GameScreen();
  std::vector<uint8_t> rgb;
  rgb.reserve(img.rgba.size() / 4 * 3);
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    rgb.insert(rgb.end(), &img.rgba[i], &img.rgba[i] + 3);
  std::vector<uint8_t> png(img.rgba.size() + 4096);
  png_alloc_size_t size = 0;
  for (auto _ : state) {
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    pi.width = static_cast<png_uint_32>(img.width);
    pi.height = static_cast<png_uint_32>(img.height);
    pi.format = PNG_FORMAT_RGB;
    size = png.size();
    png_image_write_to_memory(&pi, png.data(), &size, 0, rgb.data(), 0, nullptr);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_kb"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_CaptureEncodeDefaultLevel)->Unit(benchmark::kMillisecond);

// What a capture does, one after the other: the grab, the encode and the write of the file.
void BM_CaptureGrabEncodeWrite(benchmark::State& state) {
  capture_fakes::World w("bench-write");
  w.screen.picture = GameScreen();
  std::vector<uint8_t> png;
  std::string error;
  std::string path = w.dataDir + "/Modique/TempImages202632_1000.png";
  for (auto _ : state) {
    eng::PixelImage img = w.screen.Capture();
    plat::EncodePng(img, &png, &error);
    plat::WriteFileAtomic(path, png, &error);
  }
}
BENCHMARK(BM_CaptureGrabEncodeWrite)->Unit(benchmark::kMillisecond);

// The capture-and-share path in a main loop paced at 60 Hz: the longest frame while captures
// run (the stall the player could see) and the time from the request to the share sheet.
void BM_CaptureInGameLoop(benchmark::State& state) {
  capture_fakes::CaptureScreen s("bench-loop");
  s.world.screen.picture = GameScreen();
  const auto tick = std::chrono::microseconds(16667);
  double longestFrame = 0, totalMs = 0;
  int captures = 0;
  for (auto _ : state) {
    size_t before = s.world.phone.shares.size();
    auto start = Clock::now();
    s.gs->TakeScreenShot();
    auto next = Clock::now();
    while (s.world.phone.shares.size() == before) {
      auto f0 = Clock::now();
      s.world.engine->Frame(1.0 / 60);
      longestFrame = std::max(longestFrame, Ms(Clock::now() - f0));
      next += tick;
      std::this_thread::sleep_until(next);
    }
    totalMs += Ms(Clock::now() - start);
    ++captures;
    s.world.clock.AdvanceMs(1000);  // a new stamp, a new file
  }
  state.counters["longest_frame_ms"] = longestFrame;
  state.counters["request_to_share_ms"] = captures ? totalMs / captures : 0;
}
BENCHMARK(BM_CaptureInGameLoop)->Unit(benchmark::kMillisecond)->Iterations(10);

// The real headless game on the TestCapture screen: the platform's grab (the software
// renderer draws the screen), then the encode and write. Counters: the grab, the encode and
// grab + encode + write of one capture done in a row; the longest frame of a 60 Hz loop while
// captures run; request to share (the result is taken at the end of the frame after the grab).
void BM_CaptureInHeadlessGame(benchmark::State& state) {
  static bool registered = [] {
    eng::RegisterEngineTypes();
    modique::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  capture_fakes::World scratch("bench-game");  // only for its fresh data folder
  plat::SessionOptions o;
  o.headless = true;
  o.dataDir = scratch.dataDir + "/game";
  o.contentDir = MODIQUE_TEST_CONTENT_DIR;  // TestCapture is a test screen
  o.seed = 1;
  eng::DateTime start;
  eng::ParseIsoDateTime("2026-03-02T10:00:00", &start);
  o.clockStart = start;
  plat::GameHooks h;
  h.firstScreen = [] { return std::string("TestCapture"); };
  h.resetRunState = [] { modique::ResetRunState(); };
  h.installGenerators = [](eng::ScreenLoader& l, const std::string& dir) {
    modique::InstallGenerators(l, dir);
  };
  plat::Session session(o, h);
  std::string error;
  if (!session.Open(&error) || !session.Launch(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 30 && !modique::GeneralScript::instance; ++i) session.Frame(1.0 / 60);
  if (!modique::GeneralScript::instance) {
    state.SkipWithError("TestCapture did not load");
    return;
  }
  eng::Log::SetEnabled(false);
  session.engine()->screen().Capture();  // the renderer's picture cache warms up
  auto grab0 = Clock::now();
  eng::PixelImage grabbed = session.engine()->screen().Capture();
  double grabMs = Ms(Clock::now() - grab0);
  std::vector<uint8_t> png;
  auto enc0 = Clock::now();
  plat::EncodePng(grabbed, &png, &error);
  double encodeMs = Ms(Clock::now() - enc0);
  plat::WriteFileAtomic(o.dataDir + "/bench.png", png, &error);
  double grabEncodeWriteMs = Ms(Clock::now() - grab0);

  const auto tick = std::chrono::microseconds(16667);
  double longestFrame = 0, totalMs = 0;
  int captures = 0;
  for (auto _ : state) {
    auto* gs = modique::GeneralScript::instance.get();
    gs->FinalImagePath.clear();
    auto t0 = Clock::now();
    gs->TakeScreenShot();
    auto next = Clock::now();
    while (gs->FinalImagePath.empty()) {
      auto f0 = Clock::now();
      session.Frame(1.0 / 60);
      longestFrame = std::max(longestFrame, Ms(Clock::now() - f0));
      next += tick;
      std::this_thread::sleep_until(next);
    }
    totalMs += Ms(Clock::now() - t0);
    ++captures;
  }
  eng::Log::SetEnabled(true);
  state.counters["grab_ms"] = grabMs;
  state.counters["encode_ms"] = encodeMs;
  state.counters["grab_encode_write_ms"] = grabEncodeWriteMs;
  state.counters["longest_frame_ms"] = longestFrame;
  state.counters["request_to_share_ms"] = captures ? totalMs / captures : 0;
}
BENCHMARK(BM_CaptureInHeadlessGame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
