#pragma once
// The pictures a screen draws: images, pressed looks of buttons, particles; with `shownOnly`
// those of objects shown now (a wardrobe holds hundreds of hidden garments).

#include <string>
#include <unordered_set>

#include "engine/scene/scene.h"

namespace plat {

void CollectPictures(const eng::Scene& scene, std::unordered_set<std::string>* out,
                     bool shownOnly = false);

}  // namespace plat
