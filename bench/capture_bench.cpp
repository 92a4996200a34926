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

// The whole capture-and-share path on the main loop with 60 Hz frames: from the request to
// the share sheet opening on the written file. Counters: the longest frame and the request-to-
// file time (the iteration time also includes the frames of the following frame budget).
void BM_CaptureRequestToFile(benchmark::State& state) {
  capture_fakes::CaptureScreen s("bench");
  double longestFrame = 0, totalMs = 0;
  int captures = 0;
  for (auto _ : state) {
    size_t before = s.world.phone.shares.size();
    auto start = Clock::now();
    s.gs->TakeScreenShot();
    while (s.world.phone.shares.size() == before) {
      auto f0 = Clock::now();
      s.world.engine->Frame(1.0 / 60);
      longestFrame = std::max(longestFrame, Ms(Clock::now() - f0));
      std::this_thread::yield();
    }
    totalMs += Ms(Clock::now() - start);
    ++captures;
    s.world.clock.AdvanceMs(1000);  // a new stamp, a new file
  }
  state.counters["longest_frame_ms"] = longestFrame;
  state.counters["request_to_file_ms"] = captures ? totalMs / captures : 0;
}
BENCHMARK(BM_CaptureRequestToFile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
