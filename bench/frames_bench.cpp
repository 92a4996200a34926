// Frames over budget: a screen switch through "Loading2" frame by frame in a window (main-loop
// work of each frame against an empty frame; the whole switch against decoding the screen's
// pictures on the worker pool alone), the build of a screen alone, and a capture from request
// to file against encoding alone. The window cases need a display (DISPLAY, e.g. Xvfb);
// MODIQUE_BENCH_TRACE=1 names every frame over 8 ms of work.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unordered_set>

#include "capture/GeneralScript.h"
#include "core/GameManager.h"
#include "engine/scene/registry.h"
#include "game.h"
#include "platform/draw_renderer.h"
#include "platform/picture_decoder.h"
#include "platform/png_file.h"
#include "platform/screen_pictures.h"
#include "platform/session.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kDressUpScreens[] = {"International Celebrity Paint", "International Celebrity",
                                       "Multi-International Celebrity",
                                       "Multi-International Celebrity Events"};

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Game {
  fs::path data;
  std::unique_ptr<plat::Session> session;
  explicit Game(const std::string& tag, bool headless = true) {
    // Every outbound address on the loopback, nothing listening.
    const fs::path config = fs::temp_directory_path() / ("modique-bench-config-" + tag + ".json");
    std::ofstream(config) << R"({"catalogueUrl": "http://127.0.0.1:9/catalogue.json",
                                 "pingAddress": "127.0.0.1"})";
    static bool registered = (eng::RegisterEngineTypes(), modique::RegisterGameTypes(), true);
    (void)registered;
    data = fs::temp_directory_path() / ("modique-bench-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(data);
    plat::SessionOptions o;
    o.headless = headless;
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
    if (!session->Open(&err) || !session->LaunchEmpty(&err)) session.reset();
  }
  ~Game() {
    session.reset();
    fs::remove_all(data);
  }
};

// Building one dress-up screen's objects, nothing woken: what a switch has to spread.
void BM_DressUpScreenBuildAlone(benchmark::State& state) {
  Game g("build");
  if (!g.session) return state.SkipWithError("session did not start");
  const std::string name = kDressUpScreens[state.range(0)];
  for (auto _ : state) {
    std::string err;
    auto scene = g.session->loader().Load(*g.session->engine(), name, &err);
    if (!scene) return state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(scene.get());
  }
  state.SetLabel(name);
}
BENCHMARK(BM_DressUpScreenBuildAlone)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The game in a hidden window as the window loop runs it, frames paced at 60 a second.
struct WindowGame {
  SDL_Window* win = nullptr;
  SDL_Renderer* ren = nullptr;
  std::unique_ptr<Game> game;
  std::unique_ptr<plat::DrawRenderer> draw;
  std::unique_ptr<plat::WindowCapture> capture;
  std::vector<eng::DrawItem> items;
  std::string why;
  Clock::time_point last{};
  explicit WindowGame(const std::string& tag) {
    if (!plat::OpenVideo(&why)) return;
    win = SDL_CreateWindow("Modique", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (win && !ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
      why = "no renderer";
      return;
    }
    game = std::make_unique<Game>(tag, false);
    if (!game->session) {
      why = "session did not start";
      return;
    }
    draw = std::make_unique<plat::DrawRenderer>(ren, MODIQUE_CONTENT_DIR);
    capture = std::make_unique<plat::WindowCapture>(ren, *draw, game->session->canvas());
    game->session->SetScreen(capture.get());
    game->session->SetShownRenderer(draw.get());
    game->session->EndGame();
    std::string err;
    if (!game->session->LaunchEmpty(&err)) why = err;
  }
  ~WindowGame() {
    if (game && game->session) {
      game->session->EndGame();
      game->session->SetScreen(nullptr);
      game->session->SetShownRenderer(nullptr);
    }
    capture.reset();
    draw.reset();
    game.reset();
    if (ren) SDL_DestroyRenderer(ren);
    if (win) SDL_DestroyWindow(win);
  }
  bool ok() const { return game && game->session && draw; }
  eng::Engine& engine() { return *game->session->engine(); }
  // One frame; returns the main loop's work in ms (the frame's wait for 1/60 s not counted).
  double Frame() {
    const auto t0 = Clock::now();
    game->session->Frame(1.0 / 60);
    const auto ta = Clock::now();
    draw->Tick(plat::kUploadMsPerFrame);
    const auto tb = Clock::now();
    items.clear();
    game->session->BuildDrawList(&items);
    draw->Draw(items, plat::Viewport::Fit(540, 960));
    const auto t1 = Clock::now();
    SDL_RenderPresent(ren);
    const double work = Ms(t0, t1);
    if (std::getenv("MODIQUE_BENCH_TRACE") && work > 8)
      std::fprintf(stderr, "frame %.1f ms on %s (game %.1f, uploads %.1f, drawing %.1f)\n", work,
                   engine().activeSceneName().c_str(), Ms(t0, ta), Ms(ta, tb), Ms(tb, t1));
    game->session->stats().Record(last.time_since_epoch().count() ? Ms(last, t0) : 0, work);
    last = t0;
    const double left = 1000.0 / 60 - Ms(t0, Clock::now());
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    return work;
  }
  // Frames until `done` (false after `seconds`); the longest work of them in *worst.
  bool FramesUntil(const std::function<bool()>& done, double seconds, double* worst) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > end) return false;
      *worst = std::max(*worst, Frame());
    }
    return true;
  }
};

double DecodeAlone(const std::vector<std::string>& pictures) {
  plat::PictureDecoder decoder;
  const auto t0 = Clock::now();
  for (const auto& p : pictures)
    decoder.Request(p, std::string(MODIQUE_CONTENT_DIR) + "/pictures/" + p + ".png", false);
  decoder.WaitAll(30);
  const double ms = Ms(t0, Clock::now());
  std::vector<plat::PictureDecoder::Done> done;
  decoder.Take(&done);
  for (auto& d : done) SDL_FreeSurface(d.surface);
  return ms;
}

// A build whose objects are all made in one frame, the expanded file freed there too: the
// baseline of a build spread over frames.
class OneFrameJob final : public eng::SceneJob {
 public:
  explicit OneFrameJob(std::unique_ptr<eng::SceneJob> inner) : inner_(std::move(inner)) {}
  std::unique_ptr<eng::Scene> Finish(std::string* error) override { return inner_->Finish(error); }

 private:
  std::unique_ptr<eng::SceneJob> inner_;
};

// A dress-up screen reached through "Loading2" from the mode hub: the longest main-loop work
// of any frame of the switch against a frame of the hub at rest, and the switch (from the
// asynchronous request to the first frame that draws every picture of the screen) against
// decoding the screen's pictures on the worker pool alone. The second argument 0 builds the
// screen in one frame (the baseline), 1 as the game does.
void BM_SwitchThroughLoading2InWindow(benchmark::State& state) {
  WindowGame w("switch");
  if (!w.ok()) return state.SkipWithError(("no window: " + w.why).c_str());
  const std::string name = kDressUpScreens[state.range(0)];
  std::vector<std::string> pictures;
  {
    std::string err;
    auto scene = w.game->session->loader().Load(w.engine(), name, &err);
    if (!scene) return state.SkipWithError(err.c_str());
    std::unordered_set<std::string> set;
    plat::CollectPictures(*scene, &set, true);
    pictures.assign(set.begin(), set.end());
  }
  Clock::time_point requested{};
  const bool spread = state.range(1) != 0;
  eng::ScreenLoader oneFrame = w.game->session->loader();
  oneFrame.SetReleaser(nullptr);
  auto inner = spread ? w.game->session->loader().AsyncFactory() : oneFrame.AsyncFactory();
  w.engine().SetAsyncSceneFactory(
      [&](eng::Engine& e, const std::string& n) -> std::unique_ptr<eng::SceneJob> {
        if (n == name) requested = Clock::now();
        if (spread) return inner(e, n);
        return std::make_unique<OneFrameJob>(inner(e, n));
      });
  double switchMs = 0, worst = 0, rest = 0, decodeMs = 0, firstFrame = 0;
  for (auto _ : state) {
    std::string err;
    if (!w.engine().LoadSceneNow("MainSelection", &err)) return state.SkipWithError(err.c_str());
    double ignore = 0;
    w.FramesUntil([&] { return w.draw->PendingPictures() == 0; }, 10, &ignore);
    for (int i = 0; i < 30; ++i) w.Frame();
    double restSum = 0;
    for (int i = 0; i < 60; ++i) restSum += w.Frame();
    rest = restSum / 60;
    decodeMs = DecodeAlone(pictures);
    modique::GameManager::Instance().ScenetoLoad = name;
    w.engine().LoadScene("Loading2");
    worst = 0;
    requested = {};
    if (!w.FramesUntil([&] { return w.engine().activeSceneName() == name; }, 20, &worst))
      return state.SkipWithError("the screen never showed");
    firstFrame = w.Frame();  // the first frame that draws the new screen
    worst = std::max(worst, firstFrame);
    switchMs = Ms(requested, Clock::now());
  }
  state.SetLabel(name + (spread ? "" : " (one-frame build)"));
  state.counters["rest_work_ms"] = rest;
  state.counters["worst_work_ms"] = worst;
  state.counters["first_frame_ms"] = firstFrame;
  state.counters["worst_over_rest"] = rest > 0 ? worst / rest : 0;
  state.counters["switch_ms"] = switchMs;
  state.counters["decode_alone_ms"] = decodeMs;
  state.counters["switch_over_decode"] = decodeMs > 0 ? switchMs / decodeMs : 0;
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_SwitchThroughLoading2InWindow)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A capture on a dress-up screen in the window, from the request to the written, verified
// file: its time against encoding the same screen alone, and the longest main-loop frame.
void BM_CaptureInWindow(benchmark::State& state) {
  WindowGame w("wcapture");
  if (!w.ok()) return state.SkipWithError(("no window: " + w.why).c_str());
  std::string err;
  if (!w.engine().LoadSceneNow("International Celebrity Paint", &err))
    return state.SkipWithError(err.c_str());
  double ignore = 0;
  w.FramesUntil([&] { return w.draw->PendingPictures() == 0; }, 10, &ignore);
  for (int i = 0; i < 60; ++i) w.Frame();
  auto* gs = modique::GeneralScript::instance.get();
  if (!gs) return state.SkipWithError("no capture controller");
  double totalMs = 0, worst = 0, rest = 0, encodeMs = 0;
  int n = 0;
  for (auto _ : state) {
    double restSum = 0;
    for (int i = 0; i < 30; ++i) restSum += w.Frame();
    rest = restSum / 30;
    {
      eng::PixelImage shot = w.capture->Capture();
      std::vector<uint8_t> png;
      std::string e;
      const auto t0 = Clock::now();
      plat::EncodePng(shot, &png, &e);
      encodeMs += Ms(t0, Clock::now());
    }
    gs->FinalImagePath.clear();
    const auto t0 = Clock::now();
    gs->TakeAutoScreenShot();
    double frameWorst = 0;
    if (!w.FramesUntil([&] { return !gs->FinalImagePath.empty(); }, 10, &frameWorst))
      return state.SkipWithError("the capture never landed");
    // The preview's picture decodes on a worker and shows a few frames later.
    for (int i = 0; i < 20; ++i) frameWorst = std::max(frameWorst, w.Frame());
    totalMs += Ms(t0, Clock::now()) - 20 * 1000.0 / 60;
    worst = std::max(worst, frameWorst);
    ++n;
    gs->HidePreview();
  }
  state.counters["request_to_file_ms"] = totalMs / std::max(1, n);
  state.counters["encode_alone_ms"] = encodeMs / std::max(1, n);
  state.counters["file_over_encode"] = encodeMs > 0 ? totalMs / encodeMs : 0;
  state.counters["worst_work_ms"] = worst;
  state.counters["rest_work_ms"] = rest;
}
BENCHMARK(BM_CaptureInWindow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole session in the window as a player plays it: the boot to the event hub, the mode
// hub, "Loading2" to a dress-up screen, a capture, back through "Loading2" to the hub. Reports
// the percentiles of main-loop work and of frame time that --stats writes at exit.
void BM_WindowSessionFrames(benchmark::State& state) {
  WindowGame w("wsession");
  if (!w.ok()) return state.SkipWithError(("no window: " + w.why).c_str());
  for (auto _ : state) {
    std::string err;
    if (!w.engine().LoadSceneNow(modique::FirstScreen(), &err))
      return state.SkipWithError(err.c_str());
    double worst = 0;
    auto until = [&](const std::string& name) {
      return w.FramesUntil([&] { return w.engine().activeSceneName() == name; }, 30, &worst);
    };
    if (!until("EventSelection")) return state.SkipWithError("no event hub");
    for (int i = 0; i < 60; ++i) w.Frame();
    w.engine().LoadScene("MainSelection");
    for (int i = 0; i < 90; ++i) w.Frame();
    modique::GameManager::Instance().ScenetoLoad = "International Celebrity Paint";
    w.engine().LoadScene("Loading2");
    if (!until("International Celebrity Paint")) return state.SkipWithError("no dress-up");
    for (int i = 0; i < 120; ++i) w.Frame();
    if (auto* gs = modique::GeneralScript::instance.get()) {
      gs->TakeAutoScreenShot();
      w.FramesUntil([&] { return !gs->FinalImagePath.empty(); }, 10, &worst);
    }
    for (int i = 0; i < 120; ++i) w.Frame();
    modique::GameManager::Instance().ScenetoLoad = "EventSelection";
    w.engine().LoadScene("Loading2");
    if (!until("EventSelection")) return state.SkipWithError("no way back");
    for (int i = 0; i < 60; ++i) w.Frame();
  }
  const plat::FrameStats& s = w.game->session->stats();
  state.counters["frames"] = static_cast<double>(s.frames());
  state.counters["work_p50_ms"] = s.WorkPercentile(50);
  state.counters["work_p90_ms"] = s.WorkPercentile(90);
  state.counters["work_p99_ms"] = s.WorkPercentile(99);
  state.counters["work_max_ms"] = s.WorkMax();
  state.counters["work_over_16_7ms"] = static_cast<double>(s.WorkOver(1000.0 / 60));
  state.counters["frame_p50_ms"] = s.FramePercentile(50);
  state.counters["frame_p99_ms"] = s.FramePercentile(99);
}
BENCHMARK(BM_WindowSessionFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
