// Input: pointer gestures to buttons, handlers and lists; keys; focus; hit testing.

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/input/shapes.h"
#include "engine/internal.h"

namespace eng {

using namespace internal;

namespace {

constexpr float kScrollSlop = 12;  // pixels before a press on a list becomes a drag

}  // namespace

// The pointer calls append to a queue and run no callback inside the caller; events keep the order
// in which they were reported.
void Engine::PointerDown(Vec2 p) { pointerEvents_.push_back({PointerEvent::Down, p}); }
void Engine::PointerMove(Vec2 p) { pointerEvents_.push_back({PointerEvent::Move, p}); }
void Engine::PointerUp(Vec2 p) { pointerEvents_.push_back({PointerEvent::Up, p}); }
void Engine::KeyDown(const std::string& key) { input_.keysDown.insert(key); }

void Engine::FocusChanged(bool hasFocus) {
  // The components are gathered before the first callback runs, so one that adds or removes
  // objects cannot disturb the walk over the tree.
  std::vector<Component*> comps;
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.components_)
      if (c->awoken_ && !o.destroyPending_) comps.push_back(c.get());
  });
  for (auto* c : comps)
    Guard(c, "OnApplicationFocus", [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
}

// Down decides who takes part in the gesture and stores it in pressButton_, pressHandler_ and
// dragScroll_. Move and Up serve those stored objects wherever the pointer has gone since.
void Engine::HandlePointer(const PointerEvent& e) {
  input_.pointerScreen = e.point;
  Vec3 world = ScreenToWorld(e.point);
  // Returns a list of its own, so a handler that adds components to the object does not invalidate
  // the loop that calls it.
  auto handlers = [](SceneObject* o) {
    std::vector<PointerHandler*> out;
    if (!o) return out;
    for (auto& c : o->components_)
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->enabled) out.push_back(h);
    return out;
  };
  switch (e.kind) {
    case PointerEvent::Down: {
      input_.pointerHeld = true;
      pointerWasDown_ = true;
      SceneObject* hit = HitTest(e.point);
      pressed_ = hit;
      pressButton_ = pressHandler_ = dragScroll_ = nullptr;
      scrolling_ = false;
      pressStart_ = pressLast_ = e.point;
      // The nearest object up the tree that takes each part of the gesture.
      for (SceneObject* o = hit; o; o = o->parent_) {
        if (!pressButton_ && o->GetComponent<Button>()) pressButton_ = o;
        if (!pressHandler_ && Enabled<PointerHandler>(o)) pressHandler_ = o;
        if (!dragScroll_ && !pressHandler_) {
          auto* v = Enabled<ScrollView>(o);
          if (v && v->scrollEnabled && v->content) dragScroll_ = o;
        }
      }
      for (auto* h : handlers(pressHandler_))
        Guard(h, "OnPointerDown", [&] { h->OnPointerDown(world); });
      break;
    }
    case PointerEvent::Move: {
      if (!input_.pointerHeld) break;
      // A pointer handler found at the press takes the whole drag; a list scrolls only when the
      // press found no handler.
      if (pressHandler_) {
        for (auto* h : handlers(pressHandler_)) Guard(h, "OnDrag", [&] { h->OnDrag(world); });
      } else if (dragScroll_) {
        Vec2 d = e.point - pressStart_;
        // Measured from where the press began, so slow movement adds up: (8, 8) is about 11.3
        // pixels and still a tap, (9, 8) is about 12.04 and starts the scroll.
        if (!scrolling_ && std::hypot(d.x, d.y) > kScrollSlop) {
          scrolling_ = true;
          pressButton_ = nullptr;  // a drag is not a tap
        }
        if (scrolling_) {
          auto* v = Enabled<ScrollView>(dragScroll_);
          if (v && v->content) {
            Vec3 s = dragScroll_->LossyScale();
            // pressLast_ is kept up to date before the slop is passed too, so the content starts
            // with the latest step and does not jump by the whole slop. At a scale of 2, a step of
            // 10 pixels moves the content by 5 local units.
            Vec2 step = e.point - pressLast_;
            if (v->horizontal && s.x != 0) {
              v->content->localPosition.x += step.x / s.x;
              v->SetHorizontalNormalized(v->horizontalNormalized());
            }
            if (v->vertical && s.y != 0) {
              v->content->localPosition.y -= step.y / s.y;
              v->SetVerticalNormalized(v->verticalNormalized());
            }
          }
        }
      }
      pressLast_ = e.point;
      break;
    }
    case PointerEvent::Up: {
      input_.pointerHeld = false;
      // The gesture is cleared before any callback runs, so code called from here already finds it
      // finished.
      SceneObject* button = pressButton_;
      SceneObject* handler = pressHandler_;
      pressed_ = pressButton_ = pressHandler_ = dragScroll_ = nullptr;
      scrolling_ = false;
      for (auto* h : handlers(handler)) Guard(h, "OnPointerUp", [&] { h->OnPointerUp(world); });
      // Tested after the OnPointerUp handlers, which may have hidden or destroyed the button. The
      // release must also find the same button as its nearest one up the tree, so letting go over
      // a child of the button still counts as a click.
      if (button && !button->destroyPending_ && button->IsShown()) {
        SceneObject* over = nullptr;
        for (SceneObject* o = HitTest(e.point); o; o = o->parent_)
          if (o->GetComponent<Button>()) {
            over = o;
            break;
          }
        if (over == button)
          if (auto* b = button->GetComponent<Button>()) Guard(b, "Click", [b] { b->Click(); });
      }
      break;
    }
  }
}

bool Engine::TouchRect(const SceneObject* o, Vec2* center, Vec2* size) const {
  if (!o || !IsTouchArea(o)) return false;
  Shape s = AreaShape(o);
  Vec2 local, offset;
  if (s.kind == Shape::Box) {
    local = s.size;
    offset = s.offset;
  } else if (s.kind == Shape::Polygon) {
    // AreaShape reports a polygon only from three points up, so the first point exists. Points
    // (0,0), (4,0), (0,2) give the bounding box size (4,2) and offset (2,1).
    Vec2 lo = (*s.points)[0], hi = lo;
    for (auto& p : *s.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    local = hi - lo;
    offset = (lo + hi) * 0.5f;
  } else {
    return false;
  }
  Vec3 ls = o->LossyScale();
  if (center) *center = WorldToScreen(o->LocalToWorld({offset.x, offset.y, 0}));
  if (size) *size = {std::abs(local.x * ls.x), std::abs(local.y * ls.y)};
  return true;
}

// Walks the draw sequence backwards, so the object drawn last, on top of the others, is tried
// first.
SceneObject* Engine::HitTest(Vec2 screenPoint) const {
  std::vector<const SceneObject*> seq;
  DrawSequence(&seq);
  Vec3 world = ScreenToWorld(screenPoint);
  for (auto it = seq.rbegin(); it != seq.rend(); ++it) {
    const SceneObject* o = *it;
    if (o->destroyPending_ || !IsTouchArea(o)) continue;
    Shape s = AreaShape(o);
    if (s.kind == Shape::None || !ShapeContains(o, s, world)) continue;
    // Clipped away by a list or mask above it: not there to touch.
    bool clipped = false;
    for (const SceneObject* p = o->parent_; p && !clipped; p = p->parent_) {
      Vec2 c, sz;
      if (ClipRect(p, &c, &sz) && !InRect(c, sz, screenPoint)) clipped = true;
    }
    if (!clipped) return const_cast<SceneObject*>(o);
  }
  return nullptr;
}

}  // namespace eng
