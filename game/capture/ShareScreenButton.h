#pragma once
// ShareScreenButton: a button that captures the screen and shares it, usable on any screen
// that also holds a GeneralScript (the prefab "ShareScreenButton").

#include "engine/scene/scene.h"

namespace modique {

class ShareScreenButton : public eng::Component {
 public:
  void ShareScreenShot();
};

}  // namespace modique
