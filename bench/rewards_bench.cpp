// A frame of the level-end chest with everything in the air — the coin counter running, both
// coin bursts scattering and chasing the counter, and a 15-coin pooled flight — against frames
// of the same chest at rest (its effects over, only the dial swinging). The ratio of the two is
// what the effects cost a frame.

#include <benchmark/benchmark.h>

#include "rewards/CashAnimateManager.h"
#include "tests/game/frontend/boot_world.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesTimed = 20;

struct Chest : boot_test::World {
  Chest() : boot_test::World({}, "bench-chest") {
    store->WriteInt("GameLaunch", 1);
    store->WriteInt("TutorialStarted", 1);
  }
  eng::SceneObject* panel = nullptr;
  bool Open() {
    if (!engine->LoadSceneNow("International Celebrity Paint", &launchError)) return false;
    engine->Frame(kFrame);
    panel = engine->FindPath("Canvas/ChestPanle");
    if (!panel) return false;
    panel->SetActive(true);
    return true;
  }
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine->Frame(kFrame);
  }
  // Both bursts and a 15-coin flight in the air, the counter counting.
  void Busy() {
    Run(2.5);  // the open show is over, the counter and the first burst have begun
    for (const char* p : {"Canvas/ChestPanle/CoinsGenraterCanvace1",
                          "Canvas/ChestPanle/CoinsGenraterCanvace1/CoinsGenerator"})
      engine->FindPath(p)->SetActive(true);
    auto* coin = panel->AddChild("FlightCoin");
    coin->AddComponent<eng::Image>()->picture = eng::Picture{"ui/coin"};
    coin->SetActive(false);
    auto* m = panel->AddComponent<modique::CashAnimateManager>();
    m->AnimatedCoin = coin;
    m->EndingPosition = engine->FindPath("Canvas/ChestPanle/TopBar");
    m->poolParent = panel;
    m->MaxCoins = 15;
    m->AnimationTime = 2;
    m->AnimateCash({0, -40, 0}, 15, true);
    Run(0.6);
  }
};

void BM_ChestFrameEffectsInTheAir(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Chest c;
    if (!c.Open()) {
      state.SkipWithError(c.launchError.c_str());
      break;
    }
    c.Busy();
    state.ResumeTiming();
    for (int i = 0; i < kFramesTimed; ++i) c.engine->Frame(kFrame);
    state.PauseTiming();
    c.engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFramesTimed);
}
BENCHMARK(BM_ChestFrameEffectsInTheAir)->Unit(benchmark::kMillisecond);

void BM_ChestFrameAtRest(benchmark::State& state) {
  Chest c;
  if (!c.Open()) {
    state.SkipWithError(c.launchError.c_str());
    return;
  }
  c.Run(12);  // every effect has ended; the buttons are up
  for (auto _ : state)
    for (int i = 0; i < kFramesTimed; ++i) c.engine->Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * kFramesTimed);
}
BENCHMARK(BM_ChestFrameAtRest)->Unit(benchmark::kMillisecond);

}  // namespace
