// A frame of 500 pulsing tiles with reduced motion on (Arg 1) against the same frame with it off
// (Arg 0): holding a pulse still must not cost more than playing it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/internal.h"
#include "engine/time/tween.h"

namespace {

void BM_PulsingTilesFrame(benchmark::State& state) {
  eng::Engine engine{eng::EngineContext{}};
  engine.SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
    auto s = std::make_unique<eng::Scene>(e, name);
    for (int i = 0; i < 500; ++i) s->CreateRoot("Tile" + std::to_string(i));
    return s;
  });
  if (!engine.LoadSceneNow("Tiles")) state.SkipWithError("screen did not load");
  engine.reducedMotion = state.range(0) != 0;
  std::vector<eng::SceneObject*> tiles;
  engine.ForEachObject([&](eng::SceneObject& o) { tiles.push_back(&o); });
  for (size_t i = 0; i < tiles.size(); ++i)
    eng::Tweens::Scale(tiles[i], 1.1f, 0.5f + 0.001f * static_cast<float>(i))
        .SetEase(eng::Ease::InBack)
        .SetLoops(-1, eng::LoopType::PingPong);
  for (auto _ : state) engine.Frame(1 / 60.0);
  state.counters["tweens"] = static_cast<double>(engine.tweens().Count());
}
BENCHMARK(BM_PulsingTilesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
