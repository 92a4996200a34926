/*
 * Walks a scene's objects and gathers the paths of the pictures their components use into the
 * caller's set, which drops duplicates and is added to, not cleared.
 */
#include "platform/screen_pictures.h"

#include "engine/scene/components.h"

namespace plat {

void CollectPictures(const eng::Scene& scene, std::unordered_set<std::string>* out,
                     bool shownOnly) {
  scene.ForEachObject([out, shownOnly](eng::SceneObject& o) {
    if (shownOnly && !o.IsShown()) return;
    for (const auto& c : o.components()) {
      // A disabled component is left out even when its object is shown.
      if (shownOnly && !c->enabled) continue;
      if (auto* img = dynamic_cast<const eng::Image*>(c.get())) {
        if (!img->picture.empty()) out->insert(img->picture.path);
      } else if (auto* b = dynamic_cast<const eng::Button*>(c.get())) {
        if (!b->pressedPicture.empty()) out->insert(b->pressedPicture.path);
      } else if (auto* p = dynamic_cast<const eng::Particles*>(c.get())) {
        if (!p->picture.empty()) out->insert(p->picture.path);
      }
    }
  });
}

}  // namespace plat
