/*
 * Runs the game in an SDL window. OpenVideo makes sure there is a display, and RunWindow creates
 * the window and renderer, lends them to RunFrames and destroys them afterwards. Each pass of the
 * frame loop measures the window, turns its events into pointer, key and focus calls on the
 * engine, advances the session, then draws and presents its draw list. The session borrows the
 * loop's renderer and capture objects, so they are detached before the loop's function returns.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/store/log.h"
#include "platform/quit_signals.h"
#include "platform/session.h"
#include "platform/stats_overlay.h"

namespace plat {

bool OpenVideo(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *why = SDL_GetError();
    return false;
  }
  // With no display SDL may settle on a driver that shows nothing; only take it when asked.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // The driver name can be null, which std::string must not be built from.
  std::string d = driver ? driver : "";
  // An invisible driver passes only if the environment names that same one: "dummy" with
  // SDL_VIDEODRIVER=dummy is accepted, "offscreen" with the variable unset is refused.
  if ((d == "offscreen" || d == "dummy" || d == "evdev") && !(asked && d == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *why = "only the invisible \"" + d + "\" video driver is available";
    return false;
  }
  return true;
}

// Scales points to output pixels, takes off the letterbox bar, then undoes the fit. With ratio 2,
// offsetX 100 and scale 0.5, x = 200 becomes (400 - 100) / 0.5 = 600. Nothing is clamped, so a
// point on a bar lands outside the reference screen; vp.scale must not be 0.
eng::Vec2 WindowToReference(float x, float y, float pixelRatio, const Viewport& vp) {
  return {(x * pixelRatio - vp.offsetX) / vp.scale, (y * pixelRatio - vp.offsetY) / vp.scale};
}

// SDL's letter and digit keycodes run in sequence, so the distance from the first one picks the
// character: SDLK_d is 3 past SDLK_a and gives "D". Keypad digits have codes outside these ranges
// and give an empty name.
std::string KeyName(int k) {
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return "Back";
  if (k == SDLK_SPACE) return "Space";
  if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return "Return";
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  return {};
}

WindowCapture::WindowCapture(SDL_Renderer* renderer, DrawRenderer& draw, Canvas& fallback)
    : r_(renderer), draw_(draw), fallback_(fallback) {}

namespace {

SDL_Window* OpenGameWindow(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch arrives as finger events; the mouse copies SDL makes of them would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button then arrives as SDLK_AC_BACK, which KeyName turns into "Back", instead
  // of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_Window* win =
      SDL_CreateWindow("Modique", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::cerr << "modique: cannot open a window: " << SDL_GetError() << "\n";
    return nullptr;
  }
  // A sixth of the 1080 x 1920 reference screen, so the smallest window keeps its shape.
  SDL_SetWindowMinimumSize(win, 180, 320);
  return win;
}

// Accelerated with vsync when the machine has it, else in software.
SDL_Renderer* OpenRenderer(SDL_Window* win, bool* vsync) {
  SDL_Renderer* ren =
      SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!ren) {
    eng::LogLine("window: no accelerated renderer (", SDL_GetError(), "); drawing in software");
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!ren) {
    std::cerr << "modique: cannot draw into the window: " << SDL_GetError() << "\n";
    return nullptr;
  }
  // Vsync is read back from the renderer that was made, since asking for it does not ensure it;
  // RunFrames paces itself when it is missing.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(ren, &info);
  *vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  eng::LogLine("window: renderer ", info.name, *vsync ? " with vsync" : "");
  return ren;
}

// Where window points land in reference pixels this frame.
struct WindowGeometry {
  int ww = 1, wh = 1;  // window size in points
  Viewport vp;
  float ratio = 1;  // output pixels per window point
  // Measured anew for each frame, so a resize takes effect on the next one. A window 540 points
  // wide with 1080 output pixels gives ratio 2; the width's ratio serves both axes, and max()
  // keeps a zero width from dividing.
  static WindowGeometry Of(SDL_Window* win, SDL_Renderer* ren) {
    WindowGeometry g;
    int ow = 1, oh = 1;
    SDL_GetWindowSize(win, &g.ww, &g.wh);
    SDL_GetRendererOutputSize(ren, &ow, &oh);
    g.vp = Viewport::Fit(ow, oh);
    g.ratio = static_cast<float>(ow) / static_cast<float>(std::max(1, g.ww));
    return g;
  }
  eng::Vec2 ToReference(float x, float y) const { return WindowToReference(x, y, ratio, vp); }
};

// One finger at a time: the first one down is the pointer until it lifts.
struct FingerPointer {
  // Meaningful only while `down` is true, since 0 may be a real finger's id.
  SDL_FingerID finger = 0;
  bool down = false;
  void Handle(const SDL_Event& ev, const WindowGeometry& g, eng::Engine* e) {
    // A second finger is ignored while the first is held, and its moves and lift fail the id test
    // below.
    if (ev.type == SDL_FINGERDOWN && down) return;
    if (ev.type != SDL_FINGERDOWN && (!down || ev.tfinger.fingerId != finger)) return;
    // SDL gives finger positions as fractions of the window, so they become points first: 0.5
    // across a 540-point window is 270.
    eng::Vec2 p = g.ToReference(ev.tfinger.x * g.ww, ev.tfinger.y * g.wh);
    if (!e) return;
    if (ev.type == SDL_FINGERDOWN) {
      finger = ev.tfinger.fingerId;
      down = true;
      e->PointerDown(p);
    } else if (ev.type == SDL_FINGERMOTION) {
      e->PointerMove(p);
    } else {
      down = false;
      e->PointerUp(p);
    }
  }
};

// Hands the window's events to the game; false once the window is closed.
bool DispatchEvents(const WindowGeometry& g, eng::Engine* e, FingerPointer* fingers) {
  bool open = true;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        // The queue is still emptied after a close, so events behind it reach the game too.
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && e)
          e->PointerDown(g.ToReference(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Moves are passed on whether or not a button is held.
        if (ev.motion.which != SDL_TOUCH_MOUSEID && e)
          e->PointerMove(g.ToReference(ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && e)
          e->PointerUp(g.ToReference(ev.button.x, ev.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        fingers->Handle(ev, g, e);
        break;
      case SDL_KEYDOWN:
        // Holding a key down counts once. "Back" is left out here because its release reports it,
        // and would otherwise count twice.
        if (!ev.key.repeat && e) {
          std::string name = KeyName(ev.key.keysym.sym);
          if (!name.empty() && name != "Back") e->KeyDown(name);
        }
        break;
      case SDL_KEYUP:
        // The phone's back key counts on release.
        if (e && KeyName(ev.key.keysym.sym) == "Back") e->KeyDown("Back");
        break;
      case SDL_WINDOWEVENT:
        if (e && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e->FocusChanged(false);
        if (e && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e->FocusChanged(true);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (e) e->FocusChanged(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (e) e->FocusChanged(true);
        break;
      default:
        break;
    }
  }
  return open;
}

// The game in an open window and renderer, frame after frame until it quits or is closed.
int RunFrames(Session& session, SDL_Window* win, SDL_Renderer* ren, bool vsync) {
  // `capture` keeps a reference to `draw`, so `draw` is declared first and destroyed last. Both
  // use `ren`, which must stay alive until this function returns.
  DrawRenderer draw(ren, session.options().contentDir);
  WindowCapture capture(ren, draw, session.canvas());
  session.SetScreen(&capture);
  session.SetShownRenderer(&draw);
  StatsOverlay overlay;
  const bool showStats = session.options().stats;
  int status = 0;
  std::string error;
  if (!session.Launch(&error)) {
    std::cerr << "modique: " << error << "\n";
    // The loop is then skipped, but the clean-up at the end still runs.
    status = 2;
  }
  FingerPointer fingers;
  // Taken after Launch, so the time spent loading does not count towards the first frame's step.
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  std::vector<eng::DrawItem> items;
  bool running = status == 0;
  while (running) {
    const Uint64 workStart = SDL_GetPerformanceCounter();
    const WindowGeometry g = WindowGeometry::Of(win, ren);
    running = DispatchEvents(g, session.engine(), &fingers);
    if (QuitSignalled()) running = false;  // SIGTERM, SIGINT: as the close button
    // A close still runs this last frame, so input that came just before it is not lost.
    Uint64 now = SDL_GetPerformanceCounter();
    const double frameMs = static_cast<double>(now - last) / freq * 1000.0;
    // The game's step is capped while the statistics keep the true time: after a stall of 2 s the
    // game advances 0.1 s and 2000 ms is recorded.
    double dt = std::clamp(static_cast<double>(now - last) / freq, 0.0, 0.1);
    last = now;
    session.Frame(dt);
    // Leaves before drawing, so nothing more is presented once the game has asked to quit.
    if (session.quitRequested()) break;
    // Decoded pictures become textures within a slice of the frame, never all at once.
    draw.Tick(kUploadMsPerFrame);
    items.clear();
    session.BuildDrawList(&items);
    if (showStats) overlay.Append(&items);
    draw.Draw(items, g.vp);
    // Read before presenting, so a wait for vsync does not count as work.
    const Uint64 workEnd = SDL_GetPerformanceCounter();
    session.stats().Record(frameMs, static_cast<double>(workEnd - workStart) / freq * 1000.0);
    // The overlay's items were added before these figures existed, so they can show from the next
    // frame on.
    if (showStats)
      overlay.Update(session.stats(),
                     draw.PendingPictures() + session.canvas().renderer().PendingPictures(),
                     draw.CacheBytes() + session.canvas().renderer().CacheBytes(),
                     static_cast<double>(workEnd) / freq);
    SDL_RenderPresent(ren);
    if (!vsync) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      // Sleeps off the rest of 1/60 s: with 6 ms spent, 10.67 ms remain and are cut to 10. The
      // test also keeps a negative remainder from being converted to an unsigned delay.
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }
  // The session must drop its pointers to `capture` and `draw` here, as both are locals about to
  // be destroyed.
  session.EndGame();
  session.SetScreen(nullptr);
  session.SetShownRenderer(nullptr);
  return status;
}

}  // namespace

int RunWindow(Session& session, const WindowOptions& options) {
  SDL_Window* win = OpenGameWindow(options);
  if (!win) return 2;
  bool vsync = false;
  SDL_Renderer* ren = OpenRenderer(win, &vsync);
  if (!ren) {
    SDL_DestroyWindow(win);
    return 2;
  }
  const int status = RunFrames(session, win, ren, vsync);
  // What RunFrames drew with is gone by now, so the renderer can go, and the window it draws into
  // after it.
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  return status;
}

}  // namespace plat
