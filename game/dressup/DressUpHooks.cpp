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

void DressUp::BlushOnPaint(int num) { ChooseShade(*this, Shade::Blush, num); }
void DressUp::LipsPaintFunt(int num) { ChooseShade(*this, Shade::Lips, num); }
void DressUp::EyebowFun(int toolno) { ChooseShade(*this, Shade::Eyebrow, toolno); }
void DressUp::Eyelashesfun(int toolno) { ChooseShade(*this, Shade::Eyelash, toolno); }

}  // namespace modique
