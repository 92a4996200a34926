#pragma once
// The phone's back key, one rule for every screen. Panels (pop-ups, panels, the photo preview)
// carry `BackClose`: each is on the stack of open panels while it is shown, and leaves it when it
// or a parent is hidden or its screen goes. The back key closes the top one, by clicking its
// `close` button when it names one (so the screen's own close logic runs), else by hiding it. With
// no panel open it clicks the screen's `BackButton` as a tap would. With neither, the key is left
// to the screen's own controller (the title menu's exit confirmation).

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace eng {

class Engine;

class BackClose : public Component {
 public:
  // Path below the panel of the button that closes it ("Card/No"); empty: the panel is hidden.
  std::string close;

  void CheckContent(std::vector<std::string>* faults) const override;
  SceneObject* CloseButton() const;
};

// Marks the screen's own back or home button. Among those a screen shows, the highest
// `priority` wins (a final-look bar's back above the screen's home).
class BackButton : public Component {
 public:
  int priority = 0;
  // Counts while hidden: a home button kept in a closed settings panel.
  bool whenHidden = false;
};

// Open panels of the loaded screens, bottom first, in the order they are drawn: the top one is
// the one the player sees above the others (a consent form above an ad shown after it).
std::vector<BackClose*> OpenPanels(const Engine& engine);

// One press of the back key. True when the key was used (a panel or back button answered, or
// the top panel is busy and swallowed it); false leaves it to the screen's controllers.
bool HandleBackKey(Engine& engine);

void RegisterBackKeyTypes();

}  // namespace eng
