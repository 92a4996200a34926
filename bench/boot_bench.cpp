// The cost of booting: from creating the game to the first frame of the consent screen, and
// the whole boot to the event hub, frame by frame on simulated time, so the fixed delays of the
// flow (2 s gate, intro clip, bar) cost nothing and only our own work is measured. Baseline: the
// same number of frames on an empty screen.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "tests/game/frontend/boot_world.h"

namespace {

// The diagnostic log writes to standard error while the game runs; keep the report readable.
class QuietStderr {
 public:
  QuietStderr() : saved_(::dup(2)) {
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, 2);
      ::close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ >= 0) {
      ::dup2(saved_, 2);
      ::close(saved_);
    }
  }

 private:
  int saved_;
};

// Frames of a whole boot at 60 a second (the consent gate, the splash, the async load).
constexpr int kBootFrames = 520;

void BM_LaunchToFirstConsentFrame(benchmark::State& state) {
  QuietStderr quiet;
  for (auto _ : state) {
    boot_test::World w({}, "bench-launch");
    if (!w.Launch()) state.SkipWithError(w.launchError.c_str());
    w.engine->Frame(1.0 / 60);
    benchmark::DoNotOptimize(w.engine->activeScene());
  }
}
BENCHMARK(BM_LaunchToFirstConsentFrame)->Unit(benchmark::kMillisecond);

void BM_WholeBootWithoutFixedDelays(benchmark::State& state) {
  QuietStderr quiet;
  for (auto _ : state) {
    boot_test::World w({}, "bench-boot");
    if (!w.Launch()) state.SkipWithError(w.launchError.c_str());
    int frames = 0;
    while (w.engine->activeSceneName() != "EventSelection" && frames < 2 * kBootFrames) {
      w.engine->Frame(1.0 / 60);
      ++frames;
    }
    if (w.engine->activeSceneName() != "EventSelection") state.SkipWithError("boot did not finish");
    state.counters["frames"] = frames;
  }
}
BENCHMARK(BM_WholeBootWithoutFixedDelays)->Unit(benchmark::kMillisecond);

// Baseline: the same world and frame count with nothing on screen.
void BM_BaselineEmptyFrames(benchmark::State& state) {
  QuietStderr quiet;
  for (auto _ : state) {
    boot_test::World w({}, "bench-empty");
    w.engine->SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
      return std::make_unique<eng::Scene>(e, name);
    });
    w.engine->LoadSceneNow("Empty");
    for (int i = 0; i < kBootFrames; ++i) w.engine->Frame(1.0 / 60);
  }
}
BENCHMARK(BM_BaselineEmptyFrames)->Unit(benchmark::kMillisecond);

}  // namespace
