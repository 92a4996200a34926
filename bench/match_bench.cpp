// A whole competition played on simulated time: the briefing and search, the countdown to its
// end, the times-up panel and bought extra time, a full outfit submitted, the three-step reveal,
// the crown, up to the result buttons (about 105 s of game time). Its counter "x_realtime" is
// game seconds per wall second. The baseline: as many frames of the same screen left idle with
// its briefing open, so the ratio of the two times is what the match itself costs.

#include <benchmark/benchmark.h>

#include "dressup/DressUp.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::DressUp;

constexpr double kFrame = 1.0 / 60;

struct Match : boot_test::World {
  Match() : boot_test::World({}, "bench-match") { store->WriteInt("GameLaunch", 0); }
  DressUp* Open() {
    if (!engine->LoadSceneNow("Multi-International Celebrity", &launchError)) return nullptr;
    engine->Frame(kFrame);
    return Find<DressUp>("DressUp");
  }
  int frames = 0;
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i, ++frames)
      engine->Frame(kFrame);
  }
  bool ResultButtonsShown(DressUp* d) const {
    auto* bar = d->screen.SubmittingPanel ? d->screen.SubmittingPanel->Child(10) : nullptr;
    return bar && bar->IsShown();
  }
};

void Dress(DressUp* d) {
  d->DressChange(2);
  d->ShoesChange(1);
  d->NecklaceChange(1);
  d->BracletChange(1);
  d->EaringChange(1);
  d->BagsChange(1);
  d->CrownChange(1);
  d->SkinToneChange(2);
  d->BlushChange(1);
  d->LipsStickChange(1);
  d->EyeChange(1);
  d->HairChange(1);
}

void BM_WholeCompetition(benchmark::State& state) {
  double gameSeconds = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Match m;
    m.store->WriteInt("TotalCoins", 300);
    state.ResumeTiming();
    DressUp* d = m.Open();
    if (!d) {
      state.SkipWithError(m.launchError.c_str());
      break;
    }
    const double start = m.engine->time().time;
    m.Run(2.5);
    d->DescriptionCross();
    Dress(d);
    m.Run(62);
    d->GetMoreTimes();
    m.Run(19);
    d->SubmitPanelActive();
    for (int guard = 0; !m.ResultButtonsShown(d) && guard < 60 * 40; ++guard) m.Run(kFrame);
    if (!m.ResultButtonsShown(d)) state.SkipWithError("the result buttons never came");
    gameSeconds += m.engine->time().time - start;
    frames = m.frames;
    state.PauseTiming();
    m.engine.reset();
    state.ResumeTiming();
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCompetition)->Unit(benchmark::kMillisecond);

// The baseline: the same screen for the same number of frames, its briefing left open.
void BM_IdleCompetitionScreen(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Match m;
    state.ResumeTiming();
    DressUp* d = m.Open();
    if (!d) {
      state.SkipWithError(m.launchError.c_str());
      break;
    }
    const double start = m.engine->time().time;
    m.Run(105);
    gameSeconds += m.engine->time().time - start;
    state.PauseTiming();
    m.engine.reset();
    state.ResumeTiming();
  }
  state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleCompetitionScreen)->Unit(benchmark::kMillisecond);

}  // namespace
