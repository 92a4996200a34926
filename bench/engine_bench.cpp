// Screen files and live screens: loading against bare JSON parsing; draw list, hit test and frame
// against a bare walk over the same tree.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace {

// A grid screen of about 1,000 objects: 333 item buttons, each with a glow and a lock below it,
// and a controller that holds references to every glow.
std::string ThousandObjectScreen() {
  // Each item is three objects, itself with its Glow and Lock, so 333 items make 999; Canvas,
  // Controller and Grid bring the screen to 1002.
  nlohmann::json items = nlohmann::json::array();
  nlohmann::json glows = nlohmann::json::array();
  for (int i = 1; i <= 333; ++i) {
    std::string name = "Item" + std::to_string(i);
    glows.push_back("Canvas/Grid/" + name + "/Glow");
    // Five columns, 200 units apart, with rows going down: item 1 lies at (-200, 0), item 7 at (0,
    // -200) and item 333 at (200, -13200), far below the Grid's mask of 1000 by 1400.
    items.push_back(
        {{"name", name},
         {"pos", {(i % 5) * 200 - 400, -(i / 5) * 200}},
         {"components",
          {{{"type", "Image"}, {"picture", "icons/" + std::to_string(i)}, {"size", {180, 180}}},
           {{"type", "Button"},
            {"onClick",
             {{{"target", "Canvas/Controller"}, {"call", "Animator.Play"}, {"arg", name}}}}}}},
         {"children",
          {{{"name", "Glow"},
            {"active", false},
            {"components", {{{"type", "Image"}, {"picture", "ui/glow"}, {"color", "#ffffff80"}}}}},
           {{"name", "Lock"},
            {"components",
             {{{"type", "Image"}, {"picture", "ui/lock"}},
              {{"type", "Text"}, {"text", "100"}}}}}}}});
  }
  nlohmann::json screen = {{"objects",
                            {{{"name", "Canvas"},
                              {"children",
                               {{{"name", "Controller"},
                                 {"components",
                                  {{{"type", "Animator"}, {"clips", nlohmann::json::array()}},
                                   {{"type", "Slider"}, {"fill", "Canvas/Grid/Item1"}}}}},
                                {{"name", "Grid"},
                                 {"components", {{{"type", "Mask"}, {"size", {1000, 1400}}}}},
                                 {"children", items}}}}}}}};
  (void)glows;
  // Indented by two spaces like a file written by hand, so the parsers also pay for the white
  // space.
  return screen.dump(2);
}

// Built once, on the first call, and shared from then on. The benchmarks call it before their
// timed loop, so generating the text is not measured.
const std::string& Screen() {
  static const std::string text = ThousandObjectScreen();
  return text;
}

void BM_ParseJsonAlone(benchmark::State& state) {
  const std::string& text = Screen();
  for (auto _ : state) {
    // The parsed tree is freed at the end of each pass, so the time covers destruction as well as
    // parsing.
    nlohmann::json j = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  // Lets the report show bytes per second, which stays comparable if the size of the screen
  // changes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJsonAlone)->Unit(benchmark::kMillisecond);

// Reads the same text as BM_ParseJsonAlone. That text contains no comments, so the difference
// between the two is what ParseJsonc costs on plain JSON.
void BM_ParseJsoncWithComments(benchmark::State& state) {
  const std::string& text = Screen();
  for (auto _ : state) {
    nlohmann::json j;
    std::string err;
    eng::ScreenLoader::ParseJsonc(text, &j, &err);
    benchmark::DoNotOptimize(j);
  }
}
BENCHMARK(BM_ParseJsoncWithComments)->Unit(benchmark::kMillisecond);

void BM_LoadThousandObjectScreen(benchmark::State& state) {
  // Must come before the first load, because the screen text names its components by type.
  eng::RegisterEngineTypes();
  eng::Engine engine{eng::EngineContext{}};
  // The screen's text is passed in from memory and uses no prefab, so these folders need not
  // exist.
  eng::ScreenLoader loader("/nonexistent/screens", "/nonexistent/prefabs");
  const std::string& text = Screen();
  size_t objects = 0;
  for (auto _ : state) {
    std::string err;
    auto scene = loader.LoadFromText(engine, "Bench", text, "screens/Bench.json", &err);
    if (!scene) {
      state.SkipWithError(err.c_str());
      break;
    }
    // Reset on each pass so the counter gives the objects of one screen and not a running sum.
    // This walk and the freeing of the scene are part of the measured time.
    objects = 0;
    scene->ForEachObject([&](eng::SceneObject&) { ++objects; });
    benchmark::DoNotOptimize(scene);
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadThousandObjectScreen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same screen live in an engine: one frame's draw list and one tap's hit test, against a
// bare walk over the same tree.
struct LiveScreen {
  // The factory keeps a pointer to this object, so a LiveScreen must stay where it was built and
  // not be copied or moved. A constructor can't return a failure, so the result of the load is
  // kept in ok for the benchmarks to test.
  LiveScreen()
      : engine(eng::EngineContext{}), loader("/nonexistent/screens", "/nonexistent/prefabs") {
    eng::RegisterEngineTypes();
    engine.SetSceneFactory([this](eng::Engine& e, const std::string& name, std::string* err) {
      return loader.LoadFromText(e, name, Screen(), "screens/Bench.json", err);
    });
    std::string err;
    ok = engine.LoadSceneNow("Bench", &err);
  }
  eng::Engine engine;
  eng::ScreenLoader loader;
  bool ok = false;
};

void BM_WalkThousandObjects(benchmark::State& state) {
  LiveScreen s;
  for (auto _ : state) {
    size_t n = 0;
    // Adding up component counts makes the walk touch each object, and DoNotOptimize keeps the
    // compiler from dropping the sum. This is the floor for the draw list, hit test and frame
    // below.
    s.engine.ForEachObject([&](eng::SceneObject& o) { n += o.components().size(); });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_WalkThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_DrawListThousandObjects(benchmark::State& state) {
  LiveScreen s;
  // After SkipWithError the timed loop runs no passes, so no return is needed here.
  if (!s.ok) state.SkipWithError("screen did not load");
  std::vector<eng::DrawItem> items;
  for (auto _ : state) {
    // clear() keeps the capacity, so after the first pass the time no longer includes growing the
    // vector.
    items.clear();
    s.engine.BuildDrawList(&items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_DrawListThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_HitTestThousandObjects(benchmark::State& state) {
  LiveScreen s;
  if (!s.ok) state.SkipWithError("screen did not load");
  // The same point on an unchanged tree, so the passes are comparable.
  for (auto _ : state) benchmark::DoNotOptimize(s.engine.HitTest({540, 960}));
}
BENCHMARK(BM_HitTestThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameThousandObjects(benchmark::State& state) {
  LiveScreen s;
  if (!s.ok) state.SkipWithError("screen did not load");
  // The .0 matters: 1 / 60 in whole numbers would be 0 and no simulated time would pass.
  for (auto _ : state) s.engine.Frame(1 / 60.0);
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
