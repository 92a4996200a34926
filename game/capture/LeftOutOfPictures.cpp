/*
 * Stops marked objects from drawing while a picture is taken, then turns back on what it turned
 * off. The constructor and Release make the same walk over the active and persistent scenes; off_
 * carries the list from one to the other.
 */
#include "capture/LeftOutOfPictures.h"

#include <algorithm>
#include <functional>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique::capture {

namespace {

bool Draws(const eng::Component* c) {
  return dynamic_cast<const eng::Image*>(c) || dynamic_cast<const eng::Text*>(c) ||
         dynamic_cast<const eng::Particles*>(c);
}

// Every drawing component under a marked object of the loaded scenes, hidden ones included
// (a panel may come up while the picture is being taken).
void ForEachMarkedDrawing(eng::Engine& engine, const std::function<void(eng::Component*)>& fn) {
  std::function<void(eng::SceneObject&)> under = [&](eng::SceneObject& o) {
    for (auto& c : o.components())
      if (Draws(c.get())) fn(c.get());
    for (auto& child : o.children()) under(*child);
  };
  auto visit = [&](eng::SceneObject& o) {
    if (o.GetComponent<LeftOutOfPictures>()) under(o);
  };
  if (eng::Scene* s = engine.activeScene()) s->ForEachObject(visit);
  engine.persistentScene().ForEachObject(visit);
}

}  // namespace

void LeftOutOfPictures::Register() { eng::Register<LeftOutOfPictures>("LeftOutOfPictures"); }

ControlsOffForPicture::ControlsOffForPicture(eng::Engine& engine) : engine_(&engine) {
  ForEachMarkedDrawing(engine, [this](eng::Component* c) {
    // Parts that were already off are not recorded, so Release leaves them off. This also keeps a
    // part reached twice, through nested marks, from being listed twice.
    if (!c->enabled) return;
    c->enabled = false;
    off_.push_back(c);
  });
}

void ControlsOffForPicture::Release() {
  if (!engine_) return;
  if (!off_.empty())
    ForEachMarkedDrawing(*engine_, [this](eng::Component* c) {
      // The stored pointers are only compared, not followed, because their components may have
      // been destroyed since.
      if (std::find(off_.begin(), off_.end(), c) != off_.end()) c->enabled = true;
    });
  off_.clear();
  engine_ = nullptr;
}

}  // namespace modique::capture
