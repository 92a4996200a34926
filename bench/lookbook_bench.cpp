// Opening a lookbook of 60 saved looks in a window: each thumbnail is a PNG of its own that the
// picture decoder reads off the main loop. Reports the longest main-loop work of any frame from
// the tap until every thumbnail is drawn, against a frame of the same hub at rest, and the
// frames over 16 ms. Needs a display (DISPLAY, e.g. Xvfb).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/scene/registry.h"
#include "game.h"
#include "lookbook/LookStore.h"
#include "lookbook/LookbookPanel.h"
#include "platform/draw_renderer.h"
#include "platform/session.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Owns a hidden window, its renderer, a game session and the drawing side, built in that order.
// The constructor returns early on failure with the reason in `why`, so callers must check ok()
// before using engine() or Frame().
struct LookbookWindow {
  fs::path data;
  SDL_Window* win = nullptr;
  SDL_Renderer* ren = nullptr;
  std::unique_ptr<plat::Session> session;
  std::unique_ptr<plat::DrawRenderer> draw;
  std::vector<eng::DrawItem> items;
  std::string why;

  LookbookWindow() {
    if (!plat::OpenVideo(&why)) return;
    win = SDL_CreateWindow("Modique", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Falls back to software rendering when no accelerated renderer can be made, so the benchmark
    // also runs on a virtual display.
    if (win && !ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
      why = "no renderer";
      return;
    }
    // Every outbound address on the loopback, nothing listening.
    const fs::path config = fs::temp_directory_path() / "modique-bench-config-lookbook.json";
    std::ofstream(config) << R"({"catalogueUrl": "http://127.0.0.1:9/catalogue.json",
                                 "pingAddress": "127.0.0.1"})";
    // The static makes registration happen once per process, though each repetition builds a new
    // window.
    static bool registered = (eng::RegisterEngineTypes(), modique::RegisterGameTypes(), true);
    (void)registered;
    data = fs::temp_directory_path() / ("modique-bench-lookbook-" + std::to_string(getpid()));
    // Starts from an empty data directory; FillLookbook relies on this, as it expects the first
    // saved look to get index 0.
    fs::remove_all(data);
    plat::SessionOptions o;
    o.headless = false;
    o.contentDir = MODIQUE_CONTENT_DIR;
    o.dataDir = data.string();
    o.seed = 1;
    o.configFile = config.string();
    plat::GameHooks h;
    h.firstScreen = [] { return modique::FirstScreen(); };
    h.resetRunState = [] { modique::ResetRunState(); };
    h.installGenerators = [](eng::ScreenLoader& l, const std::string& dir) {
      modique::InstallGenerators(l, dir);
    };
    session = std::make_unique<plat::Session>(o, h);
    std::string err;
    if (!session->Open(&err) || !session->LaunchEmpty(&err)) {
      why = err;
      session.reset();
      return;
    }
    // Created only once the session has launched, so a non-null `draw` marks a finished setup.
    draw = std::make_unique<plat::DrawRenderer>(ren, MODIQUE_CONTENT_DIR);
    session->SetShownRenderer(draw.get());
  }
  ~LookbookWindow() {
    // The order matters: the game ends and lets go of `draw` before that is destroyed, and the SDL
    // renderer outlives both `draw` and the session.
    if (session) {
      session->EndGame();
      session->SetShownRenderer(nullptr);
    }
    draw.reset();
    session.reset();
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing out of the destructor. After
    // an early return `data` is still empty and nothing is removed.
    fs::remove_all(data, ec);
  }
  bool ok() const { return session && draw; }
  eng::Engine& engine() { return *session->engine(); }

  // One frame paced at 60 a second; the main loop's work in ms.
  double Frame() {
    const auto t0 = Clock::now();
    session->Frame(1.0 / 60);
    draw->Tick(plat::kUploadMsPerFrame);
    items.clear();
    session->BuildDrawList(&items);
    draw->Draw(items, plat::Viewport::Fit(540, 960));
    // Taken before the present, so time spent waiting on the display is not counted as work.
    const double work = Ms(t0, Clock::now());
    SDL_RenderPresent(ren);
    // After 5 ms of work about 11.7 ms are slept; a frame already over 16.7 ms goes on without a
    // pause.
    const double left = 1000.0 / 60 - Ms(t0, Clock::now());
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    return work;
  }
};

// 60 looks, each with a thumbnail file of the size the game writes.
bool FillLookbook(eng::Engine& e) {
  for (int i = 0; i < modique::kLookbookSize; ++i) {
    modique::Look look;
    look[modique::kLookDress] = 1 + i % 13;
    // The returned index must equal `i`, because the thumbnail path below is built from `i`.
    if (modique::SaveLookRecord(e.store(), look) != i) return false;
    eng::PixelImage img;
    img.width = 195;
    img.height = 390;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (size_t p = 0; p < img.rgba.size(); p += 4) {
      // Mixing in `i` gives each look different pixels: the first pixel's red is `i` and its green
      // 3 * `i`, so look 2 starts with 2, 6, 200, 255.
      img.rgba[p] = static_cast<uint8_t>(p * 7 + i);
      img.rgba[p + 1] = static_cast<uint8_t>(p / 977 + i * 3);
      img.rgba[p + 2] = 200;
      img.rgba[p + 3] = 255;
    }
    auto job =
        e.files().EncodePngAsync(std::move(img), modique::LookThumbnailPath(e.dataDir(), i), false);
    // Waits for each file before starting the next, so no encoding is left running when measuring
    // begins.
    if (!job->Wait().ok) return false;
  }
  return true;
}

void BM_OpenLookbookOf60InWindow(benchmark::State& state) {
  LookbookWindow w;
  if (!w.ok()) return state.SkipWithError(("no window: " + w.why).c_str());
  if (!FillLookbook(w.engine())) return state.SkipWithError("looks not written");
  std::string err;
  if (!w.engine().LoadSceneNow("MainMenu", &err)) return state.SkipWithError(err.c_str());
  // The hub settled: its own pictures drawn, then a stretch at rest as the baseline.
  for (int i = 0; i < 600 && (i < 30 || w.draw->PendingPictures() > 0); ++i) w.Frame();
  double rest = 0;
  // The baseline is the longest of 60 frames, not their average, to match `worst`, which is a
  // maximum too.
  for (int i = 0; i < 60; ++i) rest = std::max(rest, w.Frame());
  std::vector<eng::SceneObject*> found;
  w.engine().FindByName("Lookbook", &found);
  modique::LookbookPanel* panel =
      found.empty() ? nullptr : found[0]->GetComponent<modique::LookbookPanel>();
  if (!panel) return state.SkipWithError("no lookbook panel on the hub");
  double worst = 0, total = 0;
  int over = 0, frames = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    panel->Open();
    // At least two frames run, so an empty queue right after Open() does not end the loop early;
    // 20 s is the limit if pictures stay pending.
    do {
      const double work = w.Frame();
      worst = std::max(worst, work);
      over += work > 16 ? 1 : 0;
      ++frames;
    } while ((w.draw->PendingPictures() > 0 || frames < 2) && Ms(t0, Clock::now()) < 20000);
    // Includes the pacing sleeps, so it is the time until drawn as seen on screen, not a sum of
    // work.
    total = Ms(t0, Clock::now());
    if (panel->shownLooks != modique::kLookbookSize) state.SkipWithError("not every look shown");
  }
  state.counters["looks"] = panel->shownLooks;
  state.counters["worst_frame_ms"] = worst;
  state.counters["rest_frame_ms"] = rest;
  state.counters["worst_vs_rest"] = rest > 0 ? worst / rest : 0;
  state.counters["frames_over_16ms"] = over;
  state.counters["frames_until_drawn"] = frames;
  state.counters["until_drawn_ms"] = total;
}
// One iteration per run, because `worst`, `over` and `frames` are not reset between passes. Each
// repetition calls the function again with a fresh window and lookbook.
BENCHMARK(BM_OpenLookbookOf60InWindow)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
