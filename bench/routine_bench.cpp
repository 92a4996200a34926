// A frame with 1,000 live routines and 1,000 live tweens against an empty frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/internal.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"

namespace {

struct Ticker : eng::Component {};

eng::Routine Tick(int* counter) {
  for (;;) {
    ++*counter;
    co_await eng::NextFrame();
  }
}

eng::Routine Sleepy() {
  for (;;) co_await eng::Wait(0.5);
}

struct World {
  eng::ManualClock clock{0, 0};
  eng::Random random{1};
  std::unique_ptr<eng::Engine> engine;
  int ticks = 0;

  explicit World(int items, bool busy = true) {
    eng::EngineContext ctx;
    ctx.clock = &clock;
    ctx.random = &random;
    engine = std::make_unique<eng::Engine>(ctx);
    engine->SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, name);
      s->CreateRoot("Root");
      return s;
    });
    engine->LoadSceneNow("Bench");
    eng::SceneObject* root = engine->FindPath("Root");
    auto* host = root->AddComponent<Ticker>();
    for (int i = 0; i < items; ++i) {
      eng::SceneObject* o = root->AddChild("Item" + std::to_string(i));
      if (!busy) continue;
      // Half the routines wake every frame, half sleep through most frames.
      host->StartCoroutine(i % 2 ? Tick(&ticks) : Sleepy());
      eng::Tweens::LocalMove(o, {100, 200, 0}, 1.5f)
          .SetEase(eng::Ease::InOutSine)
          .SetLoops(-1, eng::LoopType::PingPong);
    }
    engine->Frame(1.0 / 60);  // Start and first steps out of the way
  }
};

void BM_FrameEmpty(benchmark::State& state) {
  World w(0);
  for (auto _ : state) w.engine->Frame(1.0 / 60);
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMicrosecond);

// The same 1,000 objects without routines or tweens: what the rest of the frame costs.
void BM_Frame1000IdleObjects(benchmark::State& state) {
  World w(1000, false);
  for (auto _ : state) w.engine->Frame(1.0 / 60);
}
BENCHMARK(BM_Frame1000IdleObjects)->Unit(benchmark::kMicrosecond);

void BM_Frame1000RoutinesAnd1000Tweens(benchmark::State& state) {
  World w(1000);
  for (auto _ : state) w.engine->Frame(1.0 / 60);
  state.counters["routines"] = static_cast<double>(w.engine->RoutineCount());
  state.counters["tweens"] = static_cast<double>(w.engine->tweens().Count());
}
BENCHMARK(BM_Frame1000RoutinesAnd1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
