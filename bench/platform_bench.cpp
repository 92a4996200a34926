// The headless frame (update + draw) of a 500-sprite screen against a bare SDL software-renderer
// loop drawing the same sprites; start-up to the first drawn frame; a window-mode capture of
// that screen through the window's renderer against the software canvas's.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/scene/registry.h"
#include "platform/session.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSprites = 500;
const char* kPictures[] = {"ui/star",       "ui/coin",       "ui/gem",
                           "icons/dress/1", "icons/dress/2", "ui/button"};

struct Sprite {
  std::string picture;
  float x, y, w, h;  // screen centre and size, reference pixels
};

std::vector<Sprite> Layout() {
  std::vector<Sprite> s;
  s.push_back({"bag/1", 540, 960, 1080, 1920});
  for (int i = 1; i < kSprites; ++i)
    s.push_back(
        {kPictures[i % 6], float(60 + (i * 97) % 960), float(60 + (i * 173) % 1800), 120, 120});
  return s;
}

// A content folder with the built pictures and fonts and one generated screen.
std::string BenchContent() {
  static std::string dir;
  if (!dir.empty()) return dir;
  fs::path d = fs::temp_directory_path() / ("modique-bench-content-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "screens");
  fs::create_directories(d / "prefabs");
  fs::create_symlink(fs::path(MODIQUE_CONTENT_DIR) / "pictures", d / "pictures");
  fs::create_symlink(fs::path(MODIQUE_CONTENT_DIR) / "fonts", d / "fonts");
  nlohmann::json objects = nlohmann::json::array();
  for (const Sprite& s : Layout())
    objects.push_back(
        {{"name", "S"},
         {"pos", {s.x - 540, 960 - s.y}},
         {"components", {{{"type", "Image"}, {"picture", s.picture}, {"size", {s.w, s.h}}}}}});
  std::ofstream(d / "screens/Bench500.json") << nlohmann::json{{"objects", objects}}.dump();
  dir = d.string();
  return dir;
}

std::unique_ptr<plat::Session> OpenSession(const std::string& dataDir) {
  static bool registered = (eng::RegisterEngineTypes(), true);
  (void)registered;
  plat::SessionOptions o;
  o.headless = true;
  o.contentDir = BenchContent();
  o.dataDir = dataDir;
  o.seed = 1;
  plat::GameHooks h;
  h.firstScreen = [] { return std::string("Bench500"); };
  auto s = std::make_unique<plat::Session>(o, h);
  std::string err;
  if (!s->Open(&err) || !s->Launch(&err)) return nullptr;
  return s;
}

// Frames of the 500-sprite screen: update and draw list, and the pixels when `draw`.
void RunHeadless500(benchmark::State& state, const std::string& tag, bool draw) {
  fs::path data =
      fs::temp_directory_path() / ("modique-bench-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(data);
  auto session = OpenSession(data.string());
  if (!session) {
    state.SkipWithError("session did not start");
    return;
  }
  std::vector<eng::DrawItem> items;
  for (auto _ : state) {
    session->Frame(1.0 / 60);
    items.clear();
    session->BuildDrawList(&items);
    if (draw)
      session->canvas().Draw(items);
    else
      benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
  session.reset();
  fs::remove_all(data);
}

void BM_HeadlessFrame500(benchmark::State& state) { RunHeadless500(state, "frame", true); }
BENCHMARK(BM_HeadlessFrame500)->Unit(benchmark::kMillisecond);

// The engine's share of the frame: update and draw list, no pixels.
void BM_HeadlessUpdateOnly500(benchmark::State& state) { RunHeadless500(state, "update", false); }
BENCHMARK(BM_HeadlessUpdateOnly500)->Unit(benchmark::kMillisecond);

// The baseline: the same sprites drawn straight with SDL, no engine and no draw list.
void BM_BareSoftwareLoop500(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  std::map<std::string, SDL_Texture*> tex;
  std::vector<Sprite> sprites = Layout();
  for (const Sprite& s : sprites)
    if (!tex.count(s.picture)) {
      SDL_Texture* t = IMG_LoadTexture(
          r, (std::string(MODIQUE_CONTENT_DIR) + "/pictures/" + s.picture + ".png").c_str());
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
      tex[s.picture] = t;
    }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Sprite& s : sprites) {
      SDL_FRect dst{s.x - s.w / 2, s.y - s.h / 2, s.w, s.h};
      SDL_RenderCopyF(r, tex[s.picture], nullptr, &dst);
    }
    SDL_RenderPresent(r);
  }
  for (auto& [k, t] : tex)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSoftwareLoop500)->Unit(benchmark::kMillisecond);

// Opening the store and services, building the first screen, one frame and its picture.
void BM_StartupToFirstFrame(benchmark::State& state) {
  fs::path data = fs::temp_directory_path() / ("modique-bench-start-" + std::to_string(getpid()));
  int i = 0;
  for (auto _ : state) {
    fs::path d = data / std::to_string(i++);
    auto session = OpenSession(d.string());
    if (!session) {
      state.SkipWithError("session did not start");
      break;
    }
    session->Frame(1.0 / 60);
    std::vector<eng::DrawItem> items;
    session->BuildDrawList(&items);
    session->canvas().Draw(items);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A photo in window mode: the window renderer's render-target capture against the software
// canvas's capture of the same screen, alternating in the same run (target_over_canvas). Needs
// a display (DISPLAY); skipped without one.
void BM_WindowCaptureVsCanvas500(benchmark::State& state) {
  std::string why;
  if (!plat::OpenVideo(&why)) {
    state.SkipWithError(("no display: " + why).c_str());
    return;
  }
  SDL_Window* win = SDL_CreateWindow("Modique", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 270,
                                     480, SDL_WINDOW_HIDDEN);
  SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (win && !ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  fs::path data =
      fs::temp_directory_path() / ("modique-bench-wcapture-" + std::to_string(getpid()));
  fs::remove_all(data);
  auto session = ren ? OpenSession(data.string()) : nullptr;
  if (!session) {
    state.SkipWithError(ren ? "session did not start" : "no window renderer");
  } else {
    using Clock = std::chrono::steady_clock;
    auto draw = std::make_unique<plat::DrawRenderer>(ren, session->options().contentDir);
    plat::WindowCapture capture(ren, *draw, session->canvas());
    session->Frame(1.0 / 60);
    double targetMs = 0, canvasMs = 0;
    for (auto _ : state) {
      auto t0 = Clock::now();
      eng::PixelImage a = capture.Capture();
      auto t1 = Clock::now();
      eng::PixelImage b = session->canvas().Capture();
      auto t2 = Clock::now();
      benchmark::DoNotOptimize(a.rgba.data());
      benchmark::DoNotOptimize(b.rgba.data());
      targetMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
      canvasMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["target_ms"] = targetMs / n;
    state.counters["canvas_ms"] = canvasMs / n;
    state.counters["target_over_canvas"] = canvasMs > 0 ? targetMs / canvasMs : 0;
    state.counters["on_renderer"] = capture.onRenderer() ? 1 : 0;
    session->EndGame();
    draw.reset();
  }
  session.reset();
  fs::remove_all(data);
  if (ren) SDL_DestroyRenderer(ren);
  if (win) SDL_DestroyWindow(win);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowCaptureVsCanvas500)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
