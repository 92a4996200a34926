#pragma once
// Selection glows, one array per category, parallel to its item buttons. A selected item shows
// its glow and hides the glow's first child; an unselected one the other way round.

#include <vector>

#include "engine/scene/scene.h"

namespace modique {

struct DressUpGlows {
  using Objs = std::vector<eng::SceneObject*>;
  Objs DressGlow, SkirtGlow, TopGlow, MexiGlow, ShortFrokGlow, GloveGlow, ShrugGlow, HairsGlow,
      NecklaceGlow, BracletGlow, EaringsGlow, SkinToneGlow, BlushGlow, EyeShadeGlow, LipsGlow,
      CrownGlow, ShoesGlow, BagsGlow, Bouquetglow, EyeLansGlow, EyeBrowGlow, EyeLashesGlow;
};

// Every glow of a category unselected.
void ClearGlows(const std::vector<eng::SceneObject*>& glows);
// Glow of 1-based item `num` selected; a number outside the list changes nothing.
void SelectGlow(const std::vector<eng::SceneObject*>& glows, int num);

}  // namespace modique
