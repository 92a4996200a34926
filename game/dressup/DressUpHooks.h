#pragma once
// State that painting, the match and judging build on.

#include <string>

#include "engine/scene/scene.h"

namespace modique {

// Painting objects the flow hides.
struct DressUpTools {
  using Obj = eng::SceneObject*;
  Obj BlushTool = nullptr, LipstickTool = nullptr, EyeBrowTool = nullptr, EyelashesTool = nullptr;
  Obj FillBar = nullptr;
  bool isParticleplay = false;
  std::string lastBtnCliked;
};

// Competition state, reset by the opening.
struct DressUpCompetition {
  bool GamePlay = true, Undressed = true, SubmitTrue = false, TimesUpPanelShow = false,
       AlreadyGetTime = false, winingtrue = false, Winner = false;
  int iconchangcounter = 0;
};

}  // namespace modique
