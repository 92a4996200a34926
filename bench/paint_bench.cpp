// Painting: a stroke step of the pen (widths 8 and 24, segments of 1 and 60 pixels) against
// marking the same pixels with a bare loop over a byte array; the texture update after a stroke
// against uploading the whole canvas; a physics step of the dress-up screen while a tool paints
// against one at rest. Report each pair as a ratio.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "dressup/DragPellor.h"
#include "dressup/DressUp.h"
#include "dressup/PaintCanvas.h"
#include "dressup/PaintPen.h"
#include "dressup/PaintSettings.h"
#include "platform/png_file.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::PenRules;
using modique::StrokeSegment;

constexpr int kW = 720, kH = 1440;  // the rig canvas

// Two designs, so every step reveals every pixel under the pen again.
struct Surface {
  std::vector<uint32_t> canvas, a, b;
  Surface()
      : canvas(kW * kH, 0),
        a(kW * kH, modique::PackRgba(255, 140, 160, 200)),
        b(kW * kH, modique::PackRgba(250, 120, 150, 180)) {}
};

void Args(benchmark::internal::Benchmark* b) {
  for (int width : {8, 24})
    for (int segment : {1, 60}) b->Args({width, segment});
}

void BM_PenStroke(benchmark::State& state) {
  const float r = static_cast<float>(state.range(0));
  const float len = static_cast<float>(state.range(1));
  Surface s;
  PenRules rules;
  rules.colourMode = false;
  int count = 0;
  bool flip = false;
  for (auto _ : state) {
    const eng::Vec2 p0{300, 380}, p1{300 + len, 390};
    eng::PixelRect rect = StrokeSegment(s.canvas.data(), flip ? s.b.data() : s.a.data(), kW, kH, p0,
                                        p1, r, rules, &count);
    benchmark::DoNotOptimize(rect);
    flip = !flip;
  }
  state.counters["pixels"] = static_cast<double>(count) / state.iterations();
}
BENCHMARK(BM_PenStroke)->Apply(Args);

// The same pixels, known in advance, written into a byte array.
void BM_BareMarkLoop(benchmark::State& state) {
  const float r = static_cast<float>(state.range(0));
  const float len = static_cast<float>(state.range(1));
  Surface s;
  PenRules rules;
  rules.colourMode = false;
  int count = 0;
  StrokeSegment(s.canvas.data(), s.a.data(), kW, kH, {300, 380}, {300 + len, 390}, r, rules,
                &count);
  std::vector<int> marked;
  for (int i = 0; i < kW * kH; ++i)
    if (s.canvas[i] != 0) marked.push_back(i);
  std::vector<uint8_t> bytes(kW * kH, 0);
  uint8_t v = 1;
  for (auto _ : state) {
    for (int i : marked) bytes[i] = v;
    benchmark::DoNotOptimize(bytes.data());
    v ^= 3;
  }
  state.counters["pixels"] = static_cast<double>(marked.size());
}
BENCHMARK(BM_BareMarkLoop)->Apply(Args);

// The renderer's upload of a canvas texture: the changed rectangle, or all of it.
void TextureUpload(benchmark::State& state, bool whole) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kW, kH);
  Surface s;
  PenRules rules;
  rules.colourMode = false;
  int count = 0;
  eng::PixelRect rect =
      StrokeSegment(s.canvas.data(), s.a.data(), kW, kH, {300, 380}, {360, 390}, 24, rules, &count);
  SDL_Rect changed{rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0};
  const uint32_t* first = s.canvas.data() + rect.y0 * kW + rect.x0;
  for (auto _ : state) {
    if (whole)
      SDL_UpdateTexture(t, nullptr, s.canvas.data(), kW * 4);
    else
      SDL_UpdateTexture(t, &changed, first, kW * 4);
    benchmark::ClobberMemory();
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
}
void BM_UploadChangedRect(benchmark::State& state) { TextureUpload(state, false); }
void BM_UploadWholeCanvas(benchmark::State& state) { TextureUpload(state, true); }
BENCHMARK(BM_UploadChangedRect);
BENCHMARK(BM_UploadWholeCanvas);

// The real screen zoomed on the face with the blush tool chosen; one physics step a frame.
struct PaintScreen : boot_test::World {
  plat::DesktopFiles files;
  eng::SceneObject* tool = nullptr;
  eng::Vec2 cheek;
  PaintScreen() : boot_test::World({}, "bench-paint") {
    store->WriteInt("GameLaunch", 1);
    store->WriteInt("TutorialCompleted", 1);
    engine->context().files = &files;
  }
  bool Open() {
    if (!engine->LoadSceneNow("International Celebrity Paint", &launchError)) return false;
    auto* d = Find<modique::DressUp>("DressUp");
    if (!d) return false;
    // The opening's own timed steps first, as a player would wait for them.
    for (int i = 0; i < 180; ++i) engine->Frame(1.0 / 60);
    d->SwitchMaingrid();
    for (int i = 0; i < 60; ++i) engine->Frame(1.0 / 60);
    d->BlushOnPaint(1);
    if (auto* s = d->paint.drawingSetting->GetComponent<modique::PaintSettings>()) s->SetPattern(0);
    for (int i = 0; i < 60; ++i) engine->Frame(1.0 / 60);
    tool = d->tools.BlushTool;
    cheek = eng::Engine::WorldToScreen(d->paint.BlushPaint->LocalToWorld({0, 544, 0}));
    modique::PaintCanvas::Pen_Width = 24;
    return true;
  }
};

void PhysicsStep(benchmark::State& state, bool painting) {
  PaintScreen w;
  if (!w.Open()) {
    state.SkipWithError("the dress-up screen did not open");
    return;
  }
  const eng::Vec2 home = eng::Engine::WorldToScreen(w.tool->Position());
  const float raise = modique::DragPellor::kRaise;
  if (painting) {
    w.engine->PointerDown(home);
    w.engine->Frame(0.02);
  }
  bool right = false;
  for (auto _ : state) {
    if (painting) {
      // 60 screen pixels each step, back and forth over the cheeks.
      eng::Vec2 at{w.cheek.x + (right ? 30.f : -30.f), w.cheek.y + raise};
      w.engine->PointerMove(at);
      right = !right;
    }
    w.engine->Frame(0.02);
  }
  if (auto* c = w.Find<modique::DressUp>("DressUp")
                    ->paint.BlushPaint->GetComponent<modique::PaintCanvas>())
    state.counters["revealed"] = c->count;
  if (painting) w.engine->PointerUp(home);
  modique::PaintCanvas::ResetPen();
}
void BM_PhysicsStepPainting(benchmark::State& state) { PhysicsStep(state, true); }
void BM_PhysicsStepAtRest(benchmark::State& state) { PhysicsStep(state, false); }
BENCHMARK(BM_PhysicsStepPainting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
