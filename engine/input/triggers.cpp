// Triggers: overlaps of areas, told to their handlers as enter, stay and exit.

#include "engine/engine.h"

#include <set>
#include <tuple>

#include "engine/input/shapes.h"
#include "engine/internal.h"

namespace eng {

using namespace internal;

// Finds the pairs that overlap now and compares them with overlaps_ from the step before: new
// pairs enter, kept pairs stay, missing pairs exit.
void Engine::StepPhysics() {
  struct Body {
    SceneObject* o;
    std::vector<Vec2> outline;
    bool handler;
  };
  std::vector<SceneObject*> objs;
  if (active_)
    for (size_t i = 0; i < active_->roots_.size(); ++i) CollectShown(*active_->roots_[i], &objs);
  for (size_t i = 0; i < persistent_->roots_.size(); ++i)
    CollectShown(*persistent_->roots_[i], &objs);
  std::vector<Body> bodies;
  for (auto* o : objs) {
    if (o->destroyPending_) continue;
    bool handler = Enabled<TriggerHandler>(o) != nullptr;
    Shape s;
    // A picture alone serves as an area just for an object that has a trigger handler.
    if (Enabled<BoxArea>(o) || Enabled<PolygonArea>(o) || (handler && Enabled<Image>(o)))
      s = AreaShape(o);
    if (s.kind == Shape::None) continue;
    bodies.push_back({o, WorldOutline(o, s), handler});
  }
  std::set<std::pair<SceneObject*, SceneObject*>> now;
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (!bodies[i].handler) continue;
    for (size_t j = 0; j < bodies.size(); ++j) {
      // A pair of two handlers would come up twice, once from each side, so it is taken when j is
      // after i. A pair with one handler comes up once.
      if (i == j || (bodies[j].handler && j < i)) continue;
      if (!OutlinesOverlap(bodies[i].outline, bodies[j].outline)) continue;
      SceneObject* a = bodies[i].o;
      SceneObject* b = bodies[j].o;
      // Ordered by address, so a pair has the same key in each step whatever its order in the
      // tree.
      now.insert(std::less<SceneObject*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a));
    }
  }
  enum Kind { Enter, Stay, Exit };
  std::vector<std::tuple<Kind, SceneObject*, SceneObject*>> calls;
  for (auto& p : now) calls.emplace_back(overlaps_.count(p) ? Stay : Enter, p.first, p.second);
  for (auto& p : overlaps_)
    if (!now.count(p)) calls.emplace_back(Exit, p.first, p.second);
  // The call list and the new state are complete before the first handler runs, so what a handler
  // changes counts from the next step.
  overlaps_ = now;
  auto deliver = [](Kind k, SceneObject* self, SceneObject* other) {
    // Checked at each delivery, because an earlier handler in this step may have destroyed the
    // object.
    if (self->destroyPending_) return;
    std::vector<TriggerHandler*> hs;
    for (auto& c : self->components_)
      if (auto* h = dynamic_cast<TriggerHandler*>(c.get()); h && h->enabled) hs.push_back(h);
    for (auto* h : hs)
      Guard(h, "trigger", [&] {
        if (k == Enter)
          h->OnTriggerEnter(other);
        else if (k == Stay)
          h->OnTriggerStay(other);
        else
          h->OnTriggerExit(other);
      });
  };
  for (auto& [k, a, b] : calls) {
    deliver(k, a, b);
    deliver(k, b, a);
  }
}

}  // namespace eng
