// Peak memory of the window mode against a bare SDL window holding the same picture textures.
// Each side runs in a child process of its own (forked before this process opens SDL or starts
// a worker), so their peaks do not mix: the game through a dress-up screen with a capture,
// then a plain window that loads the pictures the game's screens were showing and draws them.
// Needs a display (DISPLAY, e.g. Xvfb); run it alone (--benchmark_filter=WindowMemory).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "capture/GeneralScript.h"
#include "engine/scene/registry.h"
#include "game.h"
#include "platform/draw_renderer.h"
#include "platform/screen_pictures.h"
#include "platform/session.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

// On Linux ru_maxrss is in kilobytes and is a high-water mark: it does not fall when memory is
// freed. Where this is called decides what counts, since later growth is missed and earlier spikes
// stay in.
long PeakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Runs `child` in a forked process; what it writes to the pipe comes back.
std::string InChild(const std::function<std::string()>& child) {
  int fds[2];
  // An empty result stands for failure; the benchmark below turns it into a skip with an error.
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string out = child();
    (void)!write(fds[1], out.data(), out.size());
    close(fds[1]);
    // _exit leaves without running the exit handlers and static destructors copied from the
    // parent, so the benchmark library's state is not torn down or flushed a second time.
    _exit(0);
  }
  // The parent has to drop its own write end before reading. While a write end stays open, read
  // never reports the end of the data and the loop below would hang.
  close(fds[1]);
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
  close(fds[0]);
  // Waiting comes after reading: a child whose list is larger than the pipe's buffer blocks in
  // write until someone reads, so waiting first could deadlock.
  waitpid(pid, nullptr, 0);
  return out;
}

// Tries an accelerated renderer first and falls back to software. Both sides open their window
// here, so size and renderer choice follow the same rule. On success the caller destroys both the
// renderer and the window.
SDL_Renderer* OpenWindowRenderer(SDL_Window** win) {
  *win = SDL_CreateWindow("Modique", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
  if (!*win) return nullptr;
  SDL_Renderer* r = SDL_CreateRenderer(*win, -1, SDL_RENDERER_ACCELERATED);
  return r ? r : SDL_CreateRenderer(*win, -1, SDL_RENDERER_SOFTWARE);
}

// The game: boot screen, a dress-up screen, a capture; prints the peak and the pictures shown.
std::string GameSide() {
  std::string why;
  // Failures travel through the pipe as text starting with "error", which the benchmark tells
  // apart from a peak in its first word.
  if (!plat::OpenVideo(&why)) return "error " + why;
  eng::RegisterEngineTypes();
  modique::RegisterGameTypes();
  // The process id keeps runs going on at the same time out of each other's data. The config lies
  // beside this directory, not in it, hence the two removals at the end.
  const fs::path data = fs::temp_directory_path() / ("modique-wmem-" + std::to_string(getpid()));
  const fs::path config = data.string() + ".json";
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the session is given its path.
  std::ofstream(config) << R"({"catalogueUrl": "http://127.0.0.1:9/catalogue.json",
                               "pingAddress": "127.0.0.1"})";
  plat::SessionOptions o;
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
  std::string out;
  {
    plat::Session session(o, h);
    std::string err;
    if (!session.Open(&err)) return "error " + err;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = OpenWindowRenderer(&win);
    if (!ren) return "error no renderer";
    {
      // The inner block makes the capture and the draw renderer go away before the SDL renderer
      // they were built on is destroyed.
      plat::DrawRenderer draw(ren, MODIQUE_CONTENT_DIR);
      plat::WindowCapture capture(ren, draw, session.canvas());
      session.SetScreen(&capture);
      session.SetShownRenderer(&draw);
      if (!session.Launch(&err)) return "error " + err;
      std::vector<eng::DrawItem> items;
      // One pass is a whole frame: game step, texture uploads, draw list, drawing, present. At
      // 1/60 s a frame, 240 frames are 4 seconds of game time.
      auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
          session.Frame(1.0 / 60);
          draw.Tick(plat::kUploadMsPerFrame);
          items.clear();
          session.BuildDrawList(&items);
          draw.Draw(items, plat::Viewport::Fit(540, 960));
          SDL_RenderPresent(ren);
        }
      };
      frames(240);
      if (!session.engine()->LoadSceneNow("International Celebrity Paint", &err))
        return "error " + err;
      frames(240);
      if (auto* gs = modique::GeneralScript::instance.get()) gs->TakeAutoScreenShot();
      frames(120);
      // A set, so a picture shown by both the active and the persistent scene is listed once.
      std::unordered_set<std::string> shown;
      if (const eng::Scene* s = session.engine()->activeScene())
        plat::CollectPictures(*s, &shown, true);
      plat::CollectPictures(session.engine()->persistentScene(), &shown, true);
      std::ostringstream list;
      // The peak goes on the first line and the picture names follow, one per line; the benchmark
      // parses them in that order.
      list << PeakKb();
      size_t n = 0;
      // Names without a texture in the renderer are left out, so the bare window is not charged
      // for pictures the game had not loaded.
      for (const auto& p : shown)
        if (draw.HasTexture(p)) {
          list << "\n" << p;
          ++n;
        }
      out = list.str();
      session.EndGame();
      // The session holds plain pointers to the capture and the renderer, so they are cleared
      // before this block destroys both objects.
      session.SetScreen(nullptr);
      session.SetShownRenderer(nullptr);
    }
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
  }
  fs::remove_all(data);
  fs::remove(config);
  return out;
}

// A bare window: the same pictures as textures, drawn a few frames.
std::string BareSide(const std::vector<std::string>& pictures) {
  std::string why;
  if (!plat::OpenVideo(&why)) return "error " + why;
  SDL_Window* win = nullptr;
  SDL_Renderer* ren = OpenWindowRenderer(&win);
  if (!ren) return "error no renderer";
  std::vector<SDL_Texture*> textures;
  for (const auto& p : pictures) {
    const std::string file = std::string(MODIQUE_CONTENT_DIR) + "/pictures/" + p + ".png";
    // A picture that does not load is skipped; the count returned at the end is of the textures
    // really made.
    if (SDL_Texture* t = IMG_LoadTexture(ren, file.c_str())) textures.push_back(t);
  }
  for (int f = 0; f < 60; ++f) {
    SDL_RenderClear(ren);
    for (SDL_Texture* t : textures) SDL_RenderCopy(ren, t, nullptr, nullptr);
    SDL_RenderPresent(ren);
  }
  const long peak = PeakKb();
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  return std::to_string(peak) + " " + std::to_string(textures.size());
}

void BM_WindowMemoryAgainstBareWindow(benchmark::State& state) {
  long game = 0, bare = 0, textures = 0;
  for (auto _ : state) {
    // The game has to run first, because its output names the pictures the bare window loads.
    std::istringstream in(InChild(GameSide));
    std::string first;
    std::getline(in, first);
    if (first.empty() || first.rfind("error", 0) == 0)
      return state.SkipWithError(("game: " + first).c_str());
    game = std::stol(first);
    std::vector<std::string> pictures;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) pictures.push_back(line);
    // The forked child has a copy of this process's memory, so the lambda can read the list by
    // reference without sending it through a pipe.
    std::istringstream b(InChild([&] { return BareSide(pictures); }));
    std::string peak;
    // The reply is "PEAK COUNT". For "error no renderer" the first word read is "error", which the
    // next line catches.
    b >> peak >> textures;
    if (peak.empty() || peak == "error") return state.SkipWithError("bare window failed");
    bare = std::stol(peak);
  }
  // Kilobytes to megabytes: 204800 becomes 200.
  state.counters["game_peak_mb"] = game / 1024.0;
  state.counters["bare_peak_mb"] = bare / 1024.0;
  state.counters["game_over_bare"] = bare > 0 ? double(game) / double(bare) : 0;
  state.counters["textures"] = static_cast<double>(textures);
}
// One iteration, as each pass overwrites the numbers instead of averaging them. Real time is used
// because the work is done in child processes, which this process's CPU time would miss.
BENCHMARK(BM_WindowMemoryAgainstBareWindow)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
