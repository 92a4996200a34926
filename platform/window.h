#pragma once
// The game in a desktop window: a portrait window showing the reference screen scaled and
// letterboxed, mouse and touch as one pointer, keys, focus, ~60 frames a second.

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/scene/later_capture.h"
#include "engine/scene/math.h"
#include "engine/services.h"
#include "platform/canvas.h"
#include "platform/draw_renderer.h"

namespace plat {

class Session;

// Main-loop time a frame may spend turning decoded pictures into textures: with the frame's
// own work it stays well inside 1/60 s.
inline constexpr double kUploadMsPerFrame = 5.0;

struct WindowOptions {
  int width = 540;
  int height = 960;
};

// The game's captures in window mode: the canvas's draw list drawn by the window's own renderer
// into an off-screen 1080 x 1920 target and read back, so a photo does not stall the frame on a
// software redraw. Where the renderer has no render targets, or a step fails, captures go to
// the software canvas from then on (logged once). A grab made with CaptureLater draws the target
// at once and reads it back a strip a frame.
class WindowCapture final : public eng::Screen, public eng::LaterCapture {
 public:
  // `draw` must draw with `renderer` (its pictures belong to that renderer); both and
  // `fallback` outlive this.
  WindowCapture(SDL_Renderer* renderer, DrawRenderer& draw, Canvas& fallback);
  ~WindowCapture() override;
  WindowCapture(const WindowCapture&) = delete;
  WindowCapture& operator=(const WindowCapture&) = delete;

  eng::PixelImage Capture() override;
  std::unique_ptr<eng::CaptureJob> CaptureLater() override;
  static constexpr int kStripRows = 480;  // rows read back a frame
  // False once captures have fallen back to the canvas.
  bool onRenderer() const { return !fellBack_; }

 private:
  struct Strips;
  class StripJob;
  bool DrawToTarget(const std::vector<eng::DrawItem>& items, eng::PixelImage* out,
                    std::string* why);
  bool DrawTarget(const std::vector<eng::DrawItem>& items, std::string* why);
  bool ReadRows(int y0, int rows, eng::PixelImage* out, std::string* why);
  void ReadStrip(Strips& s);
  void FinishReading();  // the target is about to be drawn over
  void FallBack(const std::string& why);
  SDL_Renderer* r_;
  DrawRenderer& draw_;
  Canvas& fallback_;
  SDL_Texture* target_ = nullptr;
  bool fellBack_ = false;
  std::shared_ptr<Strips> reading_;  // the grab whose rows are still in the target
};

// False with *why when no display can be opened.
bool OpenVideo(std::string* why);

// Runs until the window closes or the game quits. Returns the exit status.
int RunWindow(Session& session, const WindowOptions& options);

// Window point (logical units) to reference pixels, through the letterbox. `pixelRatio` is
// output pixels per window unit (high-DPI screens).
eng::Vec2 WindowToReference(float x, float y, float pixelRatio, const Viewport& vp);

// The engine's key name for an SDL key ("Back", "Space", "Return", "A".."Z", "0".."9"); empty
// for keys the game does not use.
std::string KeyName(int sdlKeycode);

}  // namespace plat
