// Entry points that belong to painting, the match and judging. Each does the least that keeps
// the screen usable until its feature fills it: no scores are invented here.
#include "dressup/DressUp.h"

#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

// Tools stay on competition screens until the screen changes.
void DressUp::HideTools() {
  if (!links::FreeMode()) return;
  for (auto* t : {tools.LipstickTool, tools.BlushTool, tools.EyelashesTool, tools.EyeBrowTool})
    if (IsOn(t)) SetShown(t, false);
  if (IsOn(tools.FillBar)) SetShown(tools.FillBar, false);
}

void DressUp::BlushOnPaint(int num) {
  ClearGlows(glows.BlushGlow);
  SelectGlow(glows.BlushGlow, num);
  tools.isParticleplay = false;
  isLips = false;
  outfit.BlushCheck = true;
}

void DressUp::LipsPaintFunt(int num) {
  ClearGlows(glows.LipsGlow);
  SelectGlow(glows.LipsGlow, num);
  tools.isParticleplay = false;
  isLips = true;
  outfit.LipsCheck = true;
}

void DressUp::EyebowFun(int toolno) {
  ClearGlows(glows.EyeBrowGlow);
  SelectGlow(glows.EyeBrowGlow, toolno);
  tools.isParticleplay = false;
  isLips = false;
  TaskPlay();
}

void DressUp::Eyelashesfun(int toolno) {
  ClearGlows(glows.EyeLashesGlow);
  SelectGlow(glows.EyeLashesGlow, toolno);
  tools.isParticleplay = false;
  isLips = false;
}

}  // namespace modique
