#include "platform/web/web_loop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/log.h"
#include "platform/draw_renderer.h"
#include "platform/session.h"
#include "platform/web/web_phone.h"
#include "platform/window.h"

extern "C" {
// platform/web/library.js
void modique_web_after_frame();
void modique_web_closed();
}

namespace plat {

namespace {

constexpr const char* kCanvas = "#canvas";
// A browser sends a tap as touch events and then, unless told not to, as mouse events too;
// mouse events this soon after a touch are those copies.
constexpr double kTouchEchoMs = 1000;
constexpr double kUploadMsPerFrame = 3.0;

struct PointerEvent {
  enum Kind { Down, Move, Up } kind = Down;
  double x = 0, y = 0;  // CSS pixels from the canvas's top left
};

struct WebRun {
  Session* session = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<DrawRenderer> draw;
  std::unique_ptr<WindowCapture> capture;
  std::unique_ptr<WebPhone> phone;
  std::deque<PointerEvent> pointer;
  int backPresses = 0;
  bool mouseDown = false;
  bool fingerDown = false;
  int finger = 0;
  double lastTouchMs = -1e9;
  double lastFrameMs = 0;
  std::string sceneShown;
  std::vector<eng::DrawItem> items;
  Viewport viewport;
  float pixelRatio = 1;  // canvas pixels per CSS pixel
};

WebRun* g_run = nullptr;

eng::Vec2 ToReference(const WebRun& r, double x, double y) {
  return WindowToReference(static_cast<float>(x), static_cast<float>(y), r.pixelRatio, r.viewport);
}

// The canvas's top left in the page, to place events aimed at the whole window.
void CanvasOrigin(double* left, double* top) {
  *left = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; });
  *top = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; });
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  WebRun& r = *g_run;
  if (emscripten_get_now() - r.lastTouchMs < kTouchEchoMs || r.fingerDown) return EM_TRUE;
  double left = 0, top = 0;
  CanvasOrigin(&left, &top);
  PointerEvent p;
  p.x = e->clientX - left;
  p.y = e->clientY - top;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (e->button != 0 || r.mouseDown) return EM_TRUE;
    r.mouseDown = true;
    p.kind = PointerEvent::Down;
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    if (e->button != 0 || !r.mouseDown) return EM_FALSE;
    r.mouseDown = false;
    p.kind = PointerEvent::Up;
  } else {
    // Hover is not a touch: only a held button moves the game's pointer.
    if (!r.mouseDown) return EM_FALSE;
    p.kind = PointerEvent::Move;
  }
  r.pointer.push_back(p);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  WebRun& r = *g_run;
  r.lastTouchMs = emscripten_get_now();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    PointerEvent p;
    p.x = t.targetX;
    p.y = t.targetY;
    // One finger at a time: the first one down is the pointer until it lifts.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (r.fingerDown || r.mouseDown) continue;
      r.fingerDown = true;
      r.finger = static_cast<int>(t.identifier);
      p.kind = PointerEvent::Down;
    } else if (!r.fingerDown || t.identifier != r.finger) {
      continue;
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      p.kind = PointerEvent::Move;
    } else {
      r.fingerDown = false;
      p.kind = PointerEvent::Up;
    }
    r.pointer.push_back(p);
  }
  return EM_TRUE;  // no scrolling, zooming or copied mouse events
}

// Our handlers in place of SDL's: SDL reports a press at the pointer's last hover position,
// which a tap on a touch screen (or a click with no move before it) never set.
void TakePointerInput() {
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
}

// A press and its release that came within one frame reach the game in two frames, so the
// game sees the button held for one; everything else goes in the order it came.
void DeliverPointer(WebRun& r, eng::Engine* e) {
  bool pressed = false;
  while (!r.pointer.empty()) {
    const PointerEvent p = r.pointer.front();
    if (p.kind == PointerEvent::Up && pressed) break;
    r.pointer.pop_front();
    if (!e) continue;
    const eng::Vec2 at = ToReference(r, p.x, p.y);
    if (p.kind == PointerEvent::Down) {
      e->PointerDown(at);
      pressed = true;
    } else if (p.kind == PointerEvent::Move) {
      e->PointerMove(at);
    } else {
      e->PointerUp(at);
    }
  }
}

void PollSdl(eng::Engine* e) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (!e) continue;
    if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
      const std::string name = KeyName(ev.key.keysym.sym);
      if (!name.empty() && name != "Back") e->KeyDown(name);
    } else if (ev.type == SDL_KEYUP) {
      // The phone's back key counts on release.
      if (KeyName(ev.key.keysym.sym) == "Back") e->KeyDown("Back");
    } else if (ev.type == SDL_WINDOWEVENT) {
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e->FocusChanged(false);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e->FocusChanged(true);
    }
  }
}

void Close(WebRun& r) {
  eng::LogLine("the game quit");
  r.session->EndGame();
  emscripten_cancel_main_loop();
  modique_web_after_frame();  // what the last frame wrote goes to IndexedDB
  modique_web_closed();
}

void Frame() {
  WebRun& r = *g_run;
  const double now = emscripten_get_now();
  const double frameMs = now - r.lastFrameMs;
  const double dt = std::clamp(frameMs / 1000.0, 0.0, 0.1);
  r.lastFrameMs = now;

  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(r.renderer, &ow, &oh);
  double cssW = 1, cssH = 1;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  r.viewport = Viewport::Fit(ow, oh);
  r.pixelRatio = static_cast<float>(ow / std::max(1.0, cssW));

  Session& s = *r.session;
  eng::Engine* e = s.engine();
  PollSdl(e);
  for (; r.backPresses > 0; --r.backPresses)
    if (e) e->KeyDown("Back");
  DeliverPointer(r, e);
  s.Frame(dt);
  if (s.quitRequested()) {
    Close(r);
    return;
  }
  r.draw->Tick(kUploadMsPerFrame);
  r.items.clear();
  s.BuildDrawList(&r.items);
  r.draw->Draw(r.items, r.viewport);
  SDL_RenderPresent(r.renderer);
  s.stats().Record(frameMs, emscripten_get_now() - now);

  if (eng::Engine* shown = s.engine(); shown && shown->activeSceneName() != r.sceneShown) {
    r.sceneShown = shown->activeSceneName();
    EM_ASM(
        {
          if (Module.onScene) Module.onScene(UTF8ToString($0));
        },
        r.sceneShown.c_str());
  }
  modique_web_after_frame();
}

}  // namespace

void RunWeb(Session& session) {
  auto* r = new WebRun();  // lives as long as the page
  g_run = r;
  r->session = &session;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The page's CSS sizes the canvas; SDL keeps its pixels at the screen's density.
  r->window = SDL_CreateWindow("Modique", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                               960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (r->window) r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_ACCELERATED);
  if (r->window && !r->renderer)
    r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer) {
    eng::LogLine("web: cannot draw into the page: ", SDL_GetError());
    EM_ASM({
      if (Module.onFailed) Module.onFailed("This browser cannot draw the game (WebGL).");
    });
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r->renderer, &info);
  eng::LogLine("web: renderer ", info.name);
  TakePointerInput();

  r->draw = std::make_unique<DrawRenderer>(r->renderer, session.options().contentDir);
  r->capture = std::make_unique<WindowCapture>(r->renderer, *r->draw, session.canvas());
  r->phone = std::make_unique<WebPhone>(session.phone());
  session.SetScreen(r->capture.get());
  session.SetShownRenderer(r->draw.get());
  session.SetPhone(r->phone.get());
  std::string error;
  if (!session.Launch(&error)) {
    eng::LogLine("web: ", error);
    EM_ASM(
        {
          if (Module.onFailed) Module.onFailed(UTF8ToString($0));
        },
        error.c_str());
    return;
  }
  r->lastFrameMs = emscripten_get_now();
  emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace plat

// The page's Back: the phone's back gesture (history) while the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE void modique_web_back() {
  if (plat::g_run) ++plat::g_run->backPresses;
}

// For the page's own tests: where object `path` (or the named one) is, in CSS pixels of the
// canvas; 0 when it is not on screen.
extern "C" EMSCRIPTEN_KEEPALIVE int modique_web_locate(const char* path, double* xy) {
  using plat::g_run;
  if (!g_run || !g_run->session->engine()) return 0;
  eng::Engine& e = *g_run->session->engine();
  eng::SceneObject* o = e.FindPath(path);
  if (!o) {
    // A bare name, as scripts write them: the first one on screen.
    std::vector<eng::SceneObject*> named;
    e.FindByName(path, &named);
    for (eng::SceneObject* n : named)
      if (n->IsShown()) o = n;
  }
  if (!o || !o->IsShown()) return 0;
  eng::Vec2 c, size;
  if (!e.TouchRect(o, &c, &size)) c = eng::Engine::WorldToScreen(o->Position());
  xy[0] = (c.x * g_run->viewport.scale + g_run->viewport.offsetX) / g_run->pixelRatio;
  xy[1] = (c.y * g_run->viewport.scale + g_run->viewport.offsetY) / g_run->pixelRatio;
  return 1;
}

// For the page's own tests: an integer of the settings store.
extern "C" EMSCRIPTEN_KEEPALIVE int modique_web_read_int(const char* key) {
  using plat::g_run;
  return g_run ? g_run->session->store().ReadInt(key, 0) : 0;
}
