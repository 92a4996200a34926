#pragma once
// The game in a desktop window: a portrait window showing the reference screen scaled and
// letterboxed, mouse and touch as one pointer, keys, focus, ~60 frames a second.

#include <string>

#include "engine/math.h"
#include "platform/draw_renderer.h"

namespace plat {

class Session;

struct WindowOptions {
  int width = 540;
  int height = 960;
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
