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
#include "tests/game/capture/capture_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Our encoder: zlib level 1, Sub filter, RGB.
void BM_CaptureEncodeOnly(benchmark::State& state) {
  eng::PixelImage img = capture_fakes::ScreenPicture();
  std::vector<uint8_t> png;
  std::string error;
  for (auto _ : state) {
    modique::capture::EncodePng(img, &png, &error);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_kb"] = static_cast<double>(png.size()) / 1024;
}
BENCHMARK(BM_CaptureEncodeOnly)->Unit(benchmark::kMillisecond);

// libpng's default compression and adaptive filters, as a plain "save PNG" does.
void BM_CaptureEncodeDefaultLevel(benchmark::State& state) {
  eng::PixelImage img = capture_fakes::ScreenPicture();
  std::vector<uint8_t> png(img.rgba.size() + 4096);
  png_alloc_size_t size = 0;
  for (auto _ : state) {
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    pi.width = img.width;
    pi.height = img.height;
    pi.format = PNG_FORMAT_RGBA;
    size = png.size();
    png_image_write_to_memory(&pi, png.data(), &size, 0, img.rgba.data(), 0, nullptr);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_kb"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_CaptureEncodeDefaultLevel)->Unit(benchmark::kMillisecond);

// What a capture does, one after the other: the grab, the encode and the write of the file.
void BM_CaptureGrabEncodeWrite(benchmark::State& state) {
  capture_fakes::World w("bench-write");
  std::vector<uint8_t> png;
  std::string error;
  std::string path = w.dataDir + "/Modique/TempImages202632_1000.png";
  for (auto _ : state) {
    eng::PixelImage img = w.screen.Capture();
    modique::capture::EncodePng(img, &png, &error);
    modique::capture::ReplaceFile(path, png, &error);
  }
}
BENCHMARK(BM_CaptureGrabEncodeWrite)->Unit(benchmark::kMillisecond);

// The capture-and-share path in a main loop paced at 60 Hz: the longest frame while captures
// run (the stall the player could see) and the time from the request to the share sheet.
void BM_CaptureInGameLoop(benchmark::State& state) {
  capture_fakes::CaptureScreen s("bench-loop");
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

}  // namespace
