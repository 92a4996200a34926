// The draw list: objects in draw order as sprites, labels and clips.

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/shapes.h"
#include "engine/internal.h"

namespace eng {

using namespace internal;

// Flattens the active screen's tree and then the persistent one, parents before children, into
// back-to-front order. Hiding an object drops its whole branch.
void Engine::DrawSequence(std::vector<const SceneObject*>* out) const {
  struct Entry {
    const SceneObject* o;
    int order;
  };
  std::vector<Entry> entries;
  std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& o, int order) {
    if (!o.activeSelf()) return;
    // A DrawOrder replaces the inherited value for this object and everything below it, until a
    // descendant has its own. With 5 on a panel, a plain child also gets 5, while a child marked 2
    // draws beneath the panel.
    if (auto* d = o.GetComponent<DrawOrder>()) order = d->order;
    entries.push_back({&o, order});
    for (auto& c : o.children()) walk(*c, order);
  };
  if (active_)
    for (auto& r : active_->roots_) walk(*r, 0);
  for (auto& r : persistent_->roots_) walk(*r, 0);
  // The sort must be stable: among equal orders the tree walk decides, so later siblings cover
  // earlier ones and persistent objects cover the active screen.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  out->reserve(out->size() + entries.size());
  for (auto& e : entries) out->push_back(e.o);
}

// Appends items back to front, with clips as push and pop pairs around the items they bound.
// Nothing is cleared first, so items already in `out` stay ahead.
void Engine::BuildDrawList(std::vector<DrawItem>* out) const {
  std::vector<const SceneObject*> seq;
  DrawSequence(&seq);

  // A held button draws squashed about its centre.
  const SceneObject* held = nullptr;
  const Button* heldButton = nullptr;
  // A drag that turns into scrolling clears pressButton_, which also ends the squash.
  if (input_.pointerHeld && pressButton_) {
    heldButton = pressButton_->GetComponent<Button>();
    if (heldButton && heldButton->interactable && heldButton->enabled) held = pressButton_;
  }
  Vec2 heldCenter = held ? WorldToScreen(held->Position()) : Vec2{};

  std::vector<const SceneObject*> clips;  // open clip owners, outermost first
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o : seq) {
    chain.clear();
    // The walk starts at the object itself, so a mask also clips its own picture.
    for (const SceneObject* p = o; p; p = p->parent_)
      if (Enabled<Mask>(p) || Enabled<ScrollView>(p)) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    // Clips shared with the previous object stay open. With A, B open and A, C needed, `common` is
    // 1: B is popped, C is pushed and A is left alone.
    size_t common = 0;
    while (common < clips.size() && common < chain.size() && clips[common] == chain[common])
      ++common;
    while (clips.size() > common) {
      DrawItem pop;
      pop.kind = DrawItem::PopClip;
      pop.object = clips.back();
      out->push_back(pop);
      clips.pop_back();
    }
    for (size_t i = common; i < chain.size(); ++i) {
      DrawItem push;
      push.kind = DrawItem::PushClip;
      push.object = chain[i];
      ClipRect(chain[i], &push.center, &push.size);
      out->push_back(push);
      clips.push_back(chain[i]);
    }

    float squash = 1;
    if (held && heldButton->pressScale != 1)
      for (const SceneObject* p = o; p; p = p->parent_)
        if (p == held) {
          squash = heldButton->pressScale;
          break;
        }
    auto place = [&](DrawItem& d, Vec3 worldPos) {
      d.center = WorldToScreen(worldPos);
      // Everything under the button shrinks towards one point. With the centre at x 100 and
      // pressScale 0.9, a child at 140 lands at 136.
      if (squash != 1) d.center = heldCenter + (d.center - heldCenter) * squash;
    };

    Vec3 lossy = o->LossyScale();
    float rot = o->WorldRotation();
    for (auto& c : o->components_) {
      if (!c->enabled) continue;
      if (auto* img = dynamic_cast<const Image*>(c.get())) {
        std::string picture = img->picture.path;
        if (o == held && !heldButton->pressedPicture.empty())
          picture = heldButton->pressedPicture.path;
        // A 2D sprite without a picture shows nothing; an interface image shows a plain colour.
        if ((picture.empty() && img->sprite) || img->color.a <= 0) continue;
        DrawItem d;
        d.kind = DrawItem::Sprite;
        d.object = o;
        place(d, o->Position());
        // The sign of a negative scale is kept here, whereas labels and particles take absolute
        // sizes.
        d.size = Vec2{img->size.x * lossy.x, img->size.y * lossy.y} * squash;
        d.rotation = rot;
        d.color = img->color;
        d.picture = std::move(picture);
        // A borrowed pointer: the Image must outlive the use of this item.
        d.pixels = img->pixels.get();
        d.imageType = img->imageType;
        d.fillMethod = img->fillMethod;
        d.fillOrigin = img->fillOrigin;
        d.fillClockwise = img->fillClockwise;
        d.fillAmount = img->fillAmount;
        d.sliceBorder = img->sliceBorder;
        d.preserveAspect = img->preserveAspect;
        out->push_back(std::move(d));
      } else if (auto* txt = dynamic_cast<const Text*>(c.get())) {
        if (txt->text.empty() || txt->color.a <= 0) continue;
        DrawItem d;
        d.kind = DrawItem::Label;
        d.object = o;
        place(d, o->Position());
        d.size = Vec2{std::abs(txt->size.x * lossy.x), std::abs(txt->size.y * lossy.y)} * squash;
        d.rotation = rot;
        d.color = txt->color;
        d.text = txt;
        // Letters scale by height alone, so a label stretched sideways gets a wider box but not
        // larger text.
        d.textScale = std::abs(lossy.y) * squash;
        out->push_back(std::move(d));
      } else if (auto* ps = dynamic_cast<const Particles*>(c.get())) {
        for (auto& p : ps->live()) {
          if (p.color.a <= 0) continue;
          DrawItem d;
          d.kind = DrawItem::Sprite;
          d.object = o;
          // Particle positions are local to the emitting object, so they move, turn and scale with
          // it.
          place(d, o->LocalToWorld(p.pos));
          d.size = Vec2{p.size * std::abs(lossy.x), p.size * std::abs(lossy.y)} * squash;
          d.rotation = rot + p.rot;
          d.color = p.color;
          d.picture = ps->picture.path;
          out->push_back(std::move(d));
        }
      }
    }
  }
  // Clips still open after the last object are closed here, so the pushes and pops balance before
  // drawOverlay adds its items.
  while (!clips.empty()) {
    DrawItem pop;
    pop.kind = DrawItem::PopClip;
    pop.object = clips.back();
    out->push_back(pop);
    clips.pop_back();
  }
  if (drawOverlay) drawOverlay(out);
}

}  // namespace eng
