// Building the leaderboard: 100 rows (clone, texts, badges, colours), the sort and the avatar
// strip, spread over frames a slice at a time. Reported: the worst frame of the build and the
// whole build, against creating 100 bare objects in the same run. The argument is the slice
// (rows a frame); 100 puts the whole build on one frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "frontend/PopulateScrollView.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double BareObjects(eng::SceneObject* parent, int count) {
  auto t0 = Clock::now();
  for (int i = 0; i < count; ++i) parent->AddChild("Bare");
  double ms = Ms(t0, Clock::now());
  for (auto& c : parent->children()) c->Destroy();
  return ms;
}

void BM_LeaderboardBuild(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  boot_test::World w({}, "bench-leaderboard");
  std::string err;
  if (!w.engine->LoadSceneNow("EventSelection", &err)) return state.SkipWithError(err.c_str());
  for (int i = 0; i < 10; ++i) w.engine->Frame(1.0 / 60);
  eng::Scene* scene = w.engine->activeScene();
  eng::SceneObject* panel = scene->Find("Canvas/ProfilePanel");
  eng::SceneObject* board = scene->Find("Canvas/ProfilePanel/Card/Leaderboard");
  eng::SceneObject* spare = scene->CreateRoot("Spare");
  if (!panel || !board) return state.SkipWithError("no leaderboard on the hub");
  auto* view = board->GetComponent<modique::PopulateScrollView>();
  view->RowsPerFrame = static_cast<int>(state.range(0));
  panel->SetActive(true);
  double worst = 0, whole = 0, bare = 0;
  int frames = 0, rows = 0;
  for (auto _ : state) {
    worst = whole = 0;
    frames = 0;
    auto t0 = Clock::now();
    // Showing the panel runs the first slice at once: it counts towards that frame.
    board->SetActive(true);
    do {
      auto f0 = frames == 0 ? t0 : Clock::now();
      w.engine->Frame(1.0 / 60);
      worst = std::max(worst, Ms(f0, Clock::now()));
      ++frames;
    } while (view->building && frames < 100);
    whole = Ms(t0, Clock::now());
    rows = view->ContentContainer ? view->ContentContainer->ChildCount() : 0;
    board->SetActive(false);
    w.engine->Frame(1.0 / 60);
    bare = BareObjects(spare, 100);
    w.engine->Frame(1.0 / 60);
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["whole_build_ms"] = whole;
  state.counters["build_frames"] = frames;
  state.counters["rows"] = rows;
  state.counters["bare_100_objects_ms"] = bare;
  state.counters["worst_over_bare"] = bare > 0 ? worst / bare : 0;
  state.counters["whole_over_bare"] = bare > 0 ? whole / bare : 0;
}
BENCHMARK(BM_LeaderboardBuild)->Arg(25)->Arg(100)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
