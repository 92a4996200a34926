// Fitted labels on the software canvas: a frame of 80 labels (some wrapped, some shrunk) with
// their layouts cached, against a frame of 80 plain sprites on the same canvas; and the fitting
// of one label that has to wrap and shrink, as a changing text (a countdown) pays it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/text_fit.h"
#include "engine/scene/components.h"
#include "platform/canvas.h"
#include "platform/draw_renderer.h"

namespace {

constexpr int kItems = 80;
const char* kTexts[] = {
    "Done",        "Not now",        "Surprise me", "A light dress, a necklace and fresh hair",
    "Leaderboard", "Export picture", "1234",        "Style a look against a rival"};

struct Labels {
  std::vector<std::unique_ptr<eng::Text>> texts;
  std::vector<eng::DrawItem> items;
};

Labels MakeLabels() {
  Labels l;
  for (int i = 0; i < kItems; ++i) {
    auto t = std::make_unique<eng::Text>();
    t->text = kTexts[i % 8];
    t->fontSize = 42 + (i % 3) * 6;
    t->size = {float(200 + (i % 4) * 60), float(60 + (i % 2) * 60)};
    t->color = {0.36f, 0.08f, 0.22f, 1};
    t->outlineColor = {1, 1, 1, 1};
    t->outlineWidth = i % 2 ? 2 : 0;
    eng::DrawItem d;
    d.kind = eng::DrawItem::Label;
    d.center = {float(160 + (i * 97) % 760), float(80 + (i * 173) % 1760)};
    d.size = t->size;
    d.color = t->color;
    d.text = t.get();
    l.items.push_back(d);
    l.texts.push_back(std::move(t));
  }
  return l;
}

void BM_FittedLabelsFrame(benchmark::State& state) {
  std::string err;
  auto canvas = plat::Canvas::Create(MODIQUE_CONTENT_DIR, &err);
  if (!canvas) {
    state.SkipWithError(err.c_str());
    return;
  }
  Labels l = MakeLabels();
  canvas->Draw(l.items);  // fonts opened, layouts and glyph textures cached
  for (auto _ : state) canvas->Draw(l.items);
}
BENCHMARK(BM_FittedLabelsFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSpritesFrame(benchmark::State& state) {
  std::string err;
  auto canvas = plat::Canvas::Create(MODIQUE_CONTENT_DIR, &err);
  if (!canvas) {
    state.SkipWithError(err.c_str());
    return;
  }
  Labels l = MakeLabels();
  std::vector<eng::DrawItem> sprites;
  for (const eng::DrawItem& d : l.items) {
    eng::DrawItem s = d;
    s.kind = eng::DrawItem::Sprite;
    s.text = nullptr;
    sprites.push_back(s);
  }
  canvas->Draw(sprites);
  for (auto _ : state) canvas->Draw(sprites);
}
BENCHMARK(BM_PlainSpritesFrame)->Unit(benchmark::kMicrosecond);

void BM_FitOneChangingLabel(benchmark::State& state) {
  std::string err;
  auto canvas = plat::Canvas::Create(MODIQUE_CONTENT_DIR, &err);
  if (!canvas) {
    state.SkipWithError(err.c_str());
    return;
  }
  eng::Text t;
  t.fontSize = 54;
  t.size = {300, 120};
  int n = 0;
  for (auto _ : state) {
    t.text = "Style a look in " + std::to_string(n++ % 600) + " seconds against a rival";
    benchmark::DoNotOptimize(eng::FitText(t, 300, 120, 1, canvas->renderer()));
  }
}
BENCHMARK(BM_FitOneChangingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
