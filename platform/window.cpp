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
  std::string d = driver ? driver : "";
  if ((d == "offscreen" || d == "dummy" || d == "evdev") && !(asked && d == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *why = "only the invisible \"" + d + "\" video driver is available";
    return false;
  }
  return true;
}

eng::Vec2 WindowToReference(float x, float y, float pixelRatio, const Viewport& vp) {
  return {(x * pixelRatio - vp.offsetX) / vp.scale, (y * pixelRatio - vp.offsetY) / vp.scale};
}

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

WindowCapture::~WindowCapture() {
  if (target_) SDL_DestroyTexture(target_);
}

bool WindowCapture::DrawToTarget(const std::vector<eng::DrawItem>& items, eng::PixelImage* out,
                                 std::string* why) {
  const int w = static_cast<int>(eng::kReferenceWidth), h = static_cast<int>(eng::kReferenceHeight);
  if (!r_ || !SDL_RenderTargetSupported(r_)) {
    *why = "the renderer cannot draw into a texture";
    return false;
  }
  if (!target_) {
    target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) {
      *why = std::string("render target: ") + SDL_GetError();
      return false;
    }
  }
  SDL_Texture* previous = SDL_GetRenderTarget(r_);
  if (SDL_SetRenderTarget(r_, target_) != 0) {
    *why = std::string("render target: ") + SDL_GetError();
    return false;
  }
  // A photo holds every picture of the screen, however long their decodes take.
  draw_.WaitForPictures(items, Canvas::kPictureWaitSeconds);
  draw_.Draw(items, Viewport{});
  out->width = w;
  out->height = h;
  out->rgba.assign(size_t(w) * h * 4, 0);
  const int read =
      SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out->rgba.data(), w * 4);
  if (read != 0) *why = std::string("reading the render target: ") + SDL_GetError();
  // The window's frame goes on drawing where it was, whatever happened above.
  if (SDL_SetRenderTarget(r_, previous) != 0 && read == 0) {
    *why = std::string("restoring the render target: ") + SDL_GetError();
    return false;
  }
  if (read != 0) return false;
  for (size_t i = 3; i < out->rgba.size(); i += 4) out->rgba[i] = 255;  // the screen is opaque
  return true;
}

eng::PixelImage WindowCapture::Capture() {
  if (!fellBack_) {
    std::vector<eng::DrawItem> items;
    if (fallback_.source()) fallback_.source()(&items);
    eng::PixelImage img;
    std::string why;
    if (DrawToTarget(items, &img, &why)) return img;
    fellBack_ = true;
    eng::LogLine("window: captures drawn in software from now on (", why, ")");
    if (target_) {
      SDL_DestroyTexture(target_);
      target_ = nullptr;
    }
  }
  return fallback_.Capture();
}

namespace {
// Main-loop time a frame may spend turning decoded pictures into textures.
constexpr double kUploadMsPerFrame = 3.0;
}  // namespace

int RunWindow(Session& session, const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch arrives as finger events; the mouse copies SDL makes of them would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_Window* win =
      SDL_CreateWindow("Modique", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::cerr << "modique: cannot open a window: " << SDL_GetError() << "\n";
    return 2;
  }
  SDL_SetWindowMinimumSize(win, 180, 320);
  SDL_Renderer* ren =
      SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!ren) {
    eng::LogLine("window: no accelerated renderer (", SDL_GetError(), "); drawing in software");
    ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!ren) {
    std::cerr << "modique: cannot draw into the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(win);
    return 2;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(ren, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  eng::LogLine("window: renderer ", info.name, vsync ? " with vsync" : "");

  int status = 0;
  {
    DrawRenderer draw(ren, session.options().contentDir);
    WindowCapture capture(ren, draw, session.canvas());
    session.SetScreen(&capture);
    session.SetShownRenderer(&draw);
    StatsOverlay overlay;
    const bool showStats = session.options().stats;
    std::string error;
    if (!session.Launch(&error)) {
      std::cerr << "modique: " << error << "\n";
      status = 2;
    }
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::vector<eng::DrawItem> items;
    bool running = status == 0;
    while (running) {
      const Uint64 workStart = SDL_GetPerformanceCounter();
      int ww = 1, wh = 1, ow = 1, oh = 1;
      SDL_GetWindowSize(win, &ww, &wh);
      SDL_GetRendererOutputSize(ren, &ow, &oh);
      const Viewport vp = Viewport::Fit(ow, oh);
      const float ratio = static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
      eng::Engine* e = session.engine();
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
          case SDL_QUIT:
            running = false;
            break;
          case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && e)
              e->PointerDown(WindowToReference(ev.button.x, ev.button.y, ratio, vp));
            break;
          case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID && e)
              e->PointerMove(WindowToReference(ev.motion.x, ev.motion.y, ratio, vp));
            break;
          case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && e)
              e->PointerUp(WindowToReference(ev.button.x, ev.button.y, ratio, vp));
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERMOTION:
          case SDL_FINGERUP: {
            // One finger at a time: the first one down is the pointer until it lifts.
            if (ev.type == SDL_FINGERDOWN && fingerDown) break;
            if (ev.type != SDL_FINGERDOWN && (!fingerDown || ev.tfinger.fingerId != finger)) break;
            eng::Vec2 p = WindowToReference(ev.tfinger.x * ww, ev.tfinger.y * wh, ratio, vp);
            if (!e) break;
            if (ev.type == SDL_FINGERDOWN) {
              finger = ev.tfinger.fingerId;
              fingerDown = true;
              e->PointerDown(p);
            } else if (ev.type == SDL_FINGERMOTION) {
              e->PointerMove(p);
            } else {
              fingerDown = false;
              e->PointerUp(p);
            }
            break;
          }
          case SDL_KEYDOWN:
            if (!ev.key.repeat && e) {
              std::string name = KeyName(ev.key.keysym.sym);
              if (!name.empty()) e->KeyDown(name);
            }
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
      if (QuitSignalled()) running = false;  // SIGTERM, SIGINT: as the close button
      // A close still runs this last frame, so input that came just before it is not lost.
      Uint64 now = SDL_GetPerformanceCounter();
      const double frameMs = static_cast<double>(now - last) / freq * 1000.0;
      double dt = std::clamp(static_cast<double>(now - last) / freq, 0.0, 0.1);
      last = now;
      session.Frame(dt);
      if (session.quitRequested()) break;
      // Decoded pictures become textures within a slice of the frame, never all at once.
      draw.Tick(kUploadMsPerFrame);
      items.clear();
      session.BuildDrawList(&items);
      if (showStats) overlay.Append(&items);
      draw.Draw(items, vp);
      const Uint64 workEnd = SDL_GetPerformanceCounter();
      session.stats().Record(frameMs, static_cast<double>(workEnd - workStart) / freq * 1000.0);
      if (showStats)
        overlay.Update(session.stats(),
                       draw.PendingPictures() + session.canvas().renderer().PendingPictures(),
                       draw.CacheBytes() + session.canvas().renderer().CacheBytes(),
                       static_cast<double>(workEnd) / freq);
      SDL_RenderPresent(ren);
      if (!vsync) {
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
      }
    }
    session.EndGame();
    session.SetScreen(nullptr);
    session.SetShownRenderer(nullptr);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  return status;
}

}  // namespace plat
