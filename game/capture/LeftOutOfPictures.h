#pragma once
// Panels that belong to play and not to the look (the free-item countdown, the tutorial hand)
// carry LeftOutOfPictures: while a ControlsOffForPicture lives, nothing of them draws. They stay
// active, so their routines and countdowns run on and no showing logic runs again when the
// picture is in; only the drawing that was on comes back.

#include <vector>

#include "engine/scene/scene.h"

namespace eng {
class Engine;
}

namespace modique::capture {

class LeftOutOfPictures : public eng::Component {
 public:
  static void Register();
};

class ControlsOffForPicture {
 public:
  explicit ControlsOffForPicture(eng::Engine& engine);
  ~ControlsOffForPicture() { Release(); }
  ControlsOffForPicture(const ControlsOffForPicture&) = delete;
  ControlsOffForPicture& operator=(const ControlsOffForPicture&) = delete;
  // Ends the hold early (the picture is in); later calls do nothing.
  void Release();

 private:
  eng::Engine* engine_;
  // Drawing parts this hold turned off; given back only if still found on a marked panel, so a
  // screen that went meanwhile leaves nothing dangling.
  std::vector<eng::Component*> off_;
};

}  // namespace modique::capture
