// The engine: screens, the frame loop, component life, input dispatch and the draw list.

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "engine/internal.h"
#include "engine/scene/instance.h"
#include "engine/store/log.h"

namespace eng {

// Defined in scene.cpp: every object reference a component holds.
void ForEachObjectRef(Component& c, const std::function<void(SceneObject*&)>& fn);

namespace {

constexpr int kMaxFixedStepsPerFrame = 8;  // a long stall must not freeze the game catching up
constexpr float kScrollSlop = 12;          // pixels before a press on a list becomes a drag

// Engines inside a frame or a screen switch, where freeing the screen would pull the floor
// from under the running callback.
std::set<const Engine*>& Busy() {
  static std::set<const Engine*> busy;
  return busy;
}

struct BusyScope {
  explicit BusyScope(const Engine* e) : engine(e), outer(Busy().count(e) > 0) { Busy().insert(e); }
  // Only the outermost scope removes the engine, so a nested scope ending early does not make it
  // look idle.
  ~BusyScope() {
    if (!outer) Busy().erase(engine);
  }
  const Engine* engine;
  bool outer;
};

std::string Describe(const Component* c) {
  // The fallbacks let a failure be logged even for a component with no type or no object.
  std::string type = c->type() ? c->type()->name : std::string("component");
  return type + " on " + (c->object() ? c->object()->Path() : std::string("?"));
}

// Runs a component callback; an exception ends that callback only.
template <class F>
void Guard(Component* c, const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogLine(Describe(c), ": ", what, " failed: ", e.what());
  } catch (...) {
    // Catches thrown values that do not derive from std::exception, which carry no message to log.
    LogLine(Describe(c), ": ", what, " failed");
  }
}

// Lists the whole tree, hidden objects included, with parents before children.
void Collect(SceneObject& o, std::vector<SceneObject*>* out) {
  out->push_back(&o);
  for (size_t i = 0; i < o.children().size(); ++i) Collect(*o.children()[i], out);
}

// Shown objects, parents before children.
void CollectShown(SceneObject& o, std::vector<SceneObject*>* out) {
  // A hidden object ends the walk for its entire branch, even where children are themselves
  // active.
  if (!o.activeSelf()) return;
  out->push_back(&o);
  for (size_t i = 0; i < o.children().size(); ++i) CollectShown(*o.children()[i], out);
}

// The first enabled component of type T or a type derived from it; disabled ones are passed over.
template <class T>
T* Enabled(const SceneObject* o) {
  for (auto& c : o->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled) return t;
  return nullptr;
}

// ---- shapes ----

struct Shape {
  enum Kind { None, Box, Polygon } kind = None;
  Vec2 size, offset;                          // Box, local units
  // Borrowed from the PolygonArea, so a Shape is for immediate use and must not outlive that
  // component.
  const std::vector<Vec2>* points = nullptr;  // Polygon, local units
};

// A Button counts without a look at its enabled flag, so switching one off does not by itself let
// touches through to what lies behind.
bool IsTouchArea(const SceneObject* o) {
  if (Enabled<BoxArea>(o) || Enabled<PolygonArea>(o) || o->GetComponent<Button>() ||
      Enabled<PointerHandler>(o))
    return true;
  auto* img = Enabled<Image>(o);
  return img && img->raycastTarget;
}

// Explicit areas win over the picture: box first, then polygon, then image size. A polygon with
// fewer than three points is passed over, and the image may then stand in.
Shape AreaShape(const SceneObject* o) {
  Shape s;
  if (auto* box = Enabled<BoxArea>(o)) {
    s.kind = Shape::Box;
    s.size = box->size;
    s.offset = box->offset;
  } else if (auto* poly = Enabled<PolygonArea>(o); poly && poly->points.size() >= 3) {
    s.kind = Shape::Polygon;
    s.points = &poly->points;
  } else if (auto* img = Enabled<Image>(o)) {
    s.kind = Shape::Box;
    s.size = img->size;
  }
  return s;
}

// Counts the edges that a ray going right from `p` crosses; an odd count means inside. For a
// square from 0 to 2 and the point (1, 1), only the edge at x = 2 is crossed, so the point is in.
bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    // The first test also skips horizontal edges, so the division by b.y - a.y never meets zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool ShapeContains(const SceneObject* o, const Shape& s, Vec3 world) {
  Vec3 lossy = o->LossyScale();
  // An object flattened to zero on either axis has no area to touch, and its transform cannot be
  // undone.
  if (lossy.x == 0 || lossy.y == 0) return false;
  // Comparing in local units lets one upright test serve rotated and scaled objects.
  Vec3 lp = o->WorldToLocal(world);
  if (s.kind == Shape::Box)
    return std::abs(lp.x - s.offset.x) <= std::abs(s.size.x) / 2 &&
           std::abs(lp.y - s.offset.y) <= std::abs(s.size.y) / 2;
  if (s.kind == Shape::Polygon) return InsidePolygon(*s.points, lp.xy());
  return false;
}

// The shape's outline in world units.
std::vector<Vec2> WorldOutline(const SceneObject* o, const Shape& s) {
  std::vector<Vec2> out;
  if (s.kind == Shape::Box) {
    float hx = s.size.x / 2, hy = s.size.y / 2;
    Vec2 c = s.offset;
    // Corners go round in order because OutlinesOverlap treats neighbouring points as edges. A
    // shape of kind None gives an empty outline, which that function rejects.
    for (Vec2 p : {Vec2{c.x - hx, c.y - hy}, Vec2{c.x + hx, c.y - hy}, Vec2{c.x + hx, c.y + hy},
                   Vec2{c.x - hx, c.y + hy}})
      out.push_back(o->LocalToWorld({p.x, p.y, 0}).xy());
  } else if (s.kind == Shape::Polygon) {
    for (Vec2 p : *s.points) out.push_back(o->LocalToWorld({p.x, p.y, 0}).xy());
  }
  return out;
}

// The sign tells on which side of the line a-b the point c lies. For (0,0), (1,0), (0,1) the
// result is 1; swapping the last two gives -1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Segments cross when each one's ends lie on different sides of the other. A value of exactly zero
// is grouped with the negative side.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Goes from cheap to costly: bounding boxes first, then each pair of edges, then containment.
bool OutlinesOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  auto box = [](const std::vector<Vec2>& p, Vec2* lo, Vec2* hi) {
    *lo = *hi = p[0];
    for (auto& v : p) {
      lo->x = std::min(lo->x, v.x), lo->y = std::min(lo->y, v.y);
      hi->x = std::max(hi->x, v.x), hi->y = std::max(hi->y, v.y);
    }
  };
  Vec2 alo, ahi, blo, bhi;
  box(a, &alo, &ahi);
  box(b, &blo, &bhi);
  if (ahi.x < blo.x || bhi.x < alo.x || ahi.y < blo.y || bhi.y < alo.y) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  // With no edges crossing, the outlines are either apart or one holds the other, so testing one
  // corner of each settles it.
  return InsidePolygon(b, a[0]) || InsidePolygon(a, b[0]);
}

// A clipping rectangle on screen (Mask or ScrollView), ignoring rotation.
bool ClipRect(const SceneObject* o, Vec2* center, Vec2* size) {
  // A Mask takes precedence over a ScrollView on the same object. On false, the outputs are left
  // untouched.
  Vec2 local;
  if (auto* m = Enabled<Mask>(o))
    local = m->size;
  else if (auto* v = Enabled<ScrollView>(o))
    local = v->size;
  else
    return false;
  Vec3 s = o->LossyScale();
  *center = Engine::WorldToScreen(o->Position());
  *size = {std::abs(local.x * s.x), std::abs(local.y * s.y)};
  return true;
}

bool InRect(Vec2 center, Vec2 size, Vec2 p) {
  return std::abs(p.x - center.x) <= size.x / 2 && std::abs(p.y - center.y) <= size.y / 2;
}

}  // namespace

// ---- life ----

Engine::Engine(EngineContext context) : ctx_(std::move(context)) {
  // The persistent scene exists from here until destruction, which is why other methods use it
  // without a null check.
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  tweens_ = std::make_unique<TweenSystem>(*this);
}

Engine::~Engine() {
  // A screen built ahead but not yet activated was never woken, so it is dropped without
  // callbacks. Both teardowns then run before either tree is freed, so that OnDestroy can still
  // reach objects in the other one.
  asyncScene_.reset();
  if (active_) TeardownScene(*active_);
  TeardownScene(*persistent_);
  routines_.clear();
  destroyQueue_.clear();
  active_.reset();
  persistent_->roots_.clear();
}

// A screen waiting in asyncScene_ is not live, so RefreshEnabled leaves its components alone.
bool Engine::IsLive(const Scene* s) const {
  return s && (s == active_.get() || s == persistent_.get());
}

void Engine::Wake(SceneObject* root) {
  if (root) WakeRoots({root});
}

// Runs every Awake in the given trees before the first OnEnable, so an OnEnable can rely on its
// neighbours having woken.
void Engine::WakeRoots(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> objs;
  for (auto* r : roots) Collect(*r, &objs);
  // Components are listed up front because an Awake may add components or move objects while this
  // runs.
  std::vector<Component*> comps;
  for (auto* o : objs)
    for (auto& c : o->components_) comps.push_back(c.get());
  for (auto* c : comps) {
    if (c->awoken_) continue;
    // Set before the call, so a nested Wake, or an Awake that throws, does not lead to a second
    // Awake.
    c->awoken_ = true;
    Guard(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have moved objects out of these trees (a controller making itself a persistent
  // root): each tree top among them gets its OnEnable too.
  std::unordered_set<const SceneObject*> woken(objs.begin(), objs.end());
  // RefreshEnabled covers a whole subtree, so objects whose parent is also in the list are skipped
  // here.
  for (auto* o : objs)
    if (!o->parent_ || !woken.count(o->parent_)) RefreshEnabled(o);
}

// Brings OnEnable and OnDisable in line with what is now shown. enabledCalled_ remembers which
// came last, so the two alternate and repeated calls here do nothing.
void Engine::RefreshEnabled(SceneObject* root) {
  if (!root || !IsLive(root->scene_)) return;
  std::vector<SceneObject*> objs;
  Collect(*root, &objs);
  for (auto* o : objs) {
    // Indexed rather than iterated, since a callback may add a component and make the vector
    // reallocate.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      bool want = c->awoken_ && c->enabled && !o->destroyPending_ && o->IsShown();
      if (want && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
      } else if (!want && c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
}

// Every OnDisable comes before the first OnDestroy, so no component is told to disable after a
// neighbour was torn down. Clearing the flags makes a second call harmless, and components that
// never woke get neither callback.
void Engine::EndComponents(const std::vector<SceneObject*>& objs) {
  for (auto* o : objs)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->enabledCalled_) continue;
      c->enabledCalled_ = false;
      Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
  for (auto* o : objs)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->awoken_) continue;
      c->awoken_ = false;
      Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}

// Runs the farewell callbacks and removes the engine's own pointers to the tree. It frees nothing;
// the caller still owns the objects and releases them afterwards.
void Engine::DestroyTree(SceneObject* root) {
  std::vector<SceneObject*> objs;
  Collect(*root, &objs);
  EndComponents(objs);
  // Callbacks may have added objects below; they go too.
  objs.clear();
  Collect(*root, &objs);
  for (auto* o : objs) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) ComponentGone(c.get());
    ObjectGone(o);
  }
}

// Does for a whole screen what DestroyTree does for one tree, again without freeing. It must run
// while the objects still exist, since it walks them to collect their addresses.
void Engine::TeardownScene(Scene& scene) {
  std::vector<SceneObject*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  std::vector<SceneObject*> objs;
  for (auto* r : roots) Collect(*r, &objs);
  EndComponents(objs);
  objs.clear();
  // Collected again because the callbacks may have added or removed objects.
  for (auto& r : scene.roots_) Collect(*r, &objs);
  std::set<const SceneObject*> gone;
  for (auto* o : objs) {
    for (auto& c : o->components_) ComponentGone(c.get());
    ObjectGone(o);
    gone.insert(o);
  }
  if (&scene != persistent_.get()) {
    // Persistent objects must not keep pointers into the screen that went away.
    Scene* keep = active_.get() == &scene ? nullptr : active_.get();
    // `keep` is null when the active screen is the one leaving, so its own references are not
    // visited.
    for (Scene* s : {persistent_.get(), keep, asyncScene_.get()}) {
      if (!s) continue;
      s->ForEachObject([&](SceneObject& o) {
        for (auto& c : o.components_)
          ForEachObjectRef(*c, [&](SceneObject*& ref) {
            if (ref && gone.count(ref)) ref = nullptr;
          });
      });
    }
  }
}

// Clears component references to objects already freed. It may only compare the addresses in
// `gone`, not look through them.
void Engine::ForgetObjects(const std::set<const SceneObject*>& gone) {
  if (gone.empty()) return;
  for (Scene* s : {active_.get(), persistent_.get(), asyncScene_.get()}) {
    if (!s) continue;
    s->ForEachObject([&](SceneObject& o) {
      for (auto& c : o.components_)
        ForEachObjectRef(*c, [&](SceneObject*& ref) {
          if (ref && gone.count(ref)) ref = nullptr;
        });
    });
  }
}

void Engine::ComponentGone(Component* c) {
  OnComponentDestroyed(c);
  ClearInstanceSlots(c);
}

// Drops the object from the current gesture and from the overlap pairs, so later input and physics
// steps do not follow a dead pointer. Its partner in a removed pair gets no OnTriggerExit for it
// afterwards.
void Engine::ObjectGone(SceneObject* o) {
  OnObjectDestroyed(o);
  if (pressed_ == o) pressed_ = nullptr;
  if (pressButton_ == o) pressButton_ = nullptr;
  if (pressHandler_ == o) pressHandler_ = nullptr;
  if (dragScroll_ == o) {
    dragScroll_ = nullptr;
    scrolling_ = false;
  }
  for (auto it = overlaps_.begin(); it != overlaps_.end();)
    it = (it->first == o || it->second == o) ? overlaps_.erase(it) : std::next(it);
}

void Engine::FlushDestroys() {
  // An OnDestroy may queue further objects, which the next round handles. The limit stops
  // callbacks that keep queuing; what remains waits for a later flush.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<SceneObject*> batch;
    batch.swap(destroyQueue_);
    // The set handles duplicates: once an object is freed its address is erased, so a second entry
    // for it in the batch is skipped.
    std::set<SceneObject*> pending(batch.begin(), batch.end());
    std::set<const SceneObject*> gone;
    for (SceneObject* o : batch) {
      if (!pending.count(o)) continue;  // went with an ancestor
      bool ancestorPending = false;
      for (SceneObject* p = o->parent_; p; p = p->parent_)
        if (pending.count(p)) ancestorPending = true;
      // A child queued along with its ancestor is left to go with that ancestor, whichever comes
      // first in the batch. Freeing it separately would end it ahead of its parent's OnDisable.
      if (ancestorPending) continue;
      DestroyTree(o);
      // Addresses are recorded before the free, because afterwards the tree can no longer be
      // walked.
      std::vector<SceneObject*> objs;
      Collect(*o, &objs);
      for (auto* x : objs) {
        pending.erase(x);
        gone.insert(x);
      }
      // Ownership is taken out of the parent's or scene's list first, so the list is already
      // consistent while the destructors run.
      std::unique_ptr<SceneObject> owned;
      auto* list = o->parent_ ? &o->parent_->children_ : (o->scene_ ? &o->scene_->roots_ : nullptr);
      if (list)
        for (auto it = list->begin(); it != list->end(); ++it)
          if (it->get() == o) {
            owned = std::move(*it);
            list->erase(it);
            break;
          }
      owned.reset();
    }
    ForgetObjects(gone);
  }
}

// ---- screens ----

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

// True means switched or, inside a frame, only queued; a queued screen that later fails shows up
// in lastLoadError_ and the log, not here. On failure the current screen stays as it was.
bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  if (Busy().count(this)) {
    LogLine("screen \"", name,
            "\" requested from inside a frame: switched at the end of the frame");
    pendingScene_ = name;
    return true;
  }
  std::string err;
  std::unique_ptr<Scene> scene;
  if (!factory_) {
    err = "no screen builder set";
  } else {
    try {
      scene = factory_(*this, name, &err);
    } catch (const std::exception& e) {
      err = e.what();
    }
  }
  if (!scene) {
    if (err.empty()) err = "screen \"" + name + "\" could not be built";
    lastLoadError_ = err;
    LogLine("screen \"", name, "\" not loaded: ", err);
    if (error) *error = err;
    return false;
  }
  ActivateScene(std::move(scene));
  return true;
}

// Nothing is built here: DoSwitchScene does that on a later frame, on the thread that runs Frame.
// The returned object is shared so the caller can watch progress and hold back activation.
std::shared_ptr<Engine::AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->name = name;
  if (pendingAsync_) pendingAsync_->done = true;  // replaced: the older one will not switch
  pendingAsync_ = load;
  // Drops a screen already built for the load being replaced.
  asyncScene_.reset();
  asyncFrames_ = 0;
  return load;
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  // Awake callbacks and the listener run below; a LoadSceneNow from any of them is queued instead
  // of replacing the screen under its own caller.
  BusyScope busy(this);
  // Objects already waiting to go leave with the screen they belong to.
  FlushDestroys();
  if (active_) {
    TeardownScene(*active_);
    active_.reset();
  }
  std::vector<SceneObject*> roots;
  for (auto& r : scene->roots_) roots.push_back(r.get());
  // Persistent roots move out of the new screen so that they survive later switches. `roots` still
  // lists them, so they are woken with the rest.
  for (auto* r : roots)
    if (r->persistent_) persistent_->AddRoot(scene->DetachRoot(r));
  // Must come before WakeRoots, because RefreshEnabled ignores objects whose scene is not live.
  active_ = std::move(scene);
  lastLoadError_.clear();
  WakeRoots(roots);
  std::string name = active_->name();
  if (onSceneLoaded) {
    try {
      onSceneLoaded(name);
    } catch (const std::exception& e) {
      LogLine("screen \"", name, "\" loaded; listener failed: ", e.what());
    }
  }
}

// Handles a direct request first and then advances the async load by one frame.
void Engine::DoSwitchScene() {
  if (!pendingScene_.empty()) {
    std::string name;
    // Emptied before loading, so a request made by the new screen's callbacks is kept for the next
    // frame instead of being wiped.
    name.swap(pendingScene_);
    LoadSceneNow(name);
  }
  if (!pendingAsync_) return;
  auto load = pendingAsync_;
  ++asyncFrames_;
  if (!asyncScene_) {
    // Reports 0.3, then 0.6, then 0.9 on the third frame, when the screen is built in one go.
    // These steps count frames, not work done.
    load->progress = std::min(0.9f, 0.3f * static_cast<float>(asyncFrames_));
    if (asyncFrames_ < 3) return;
    std::string err;
    if (factory_) {
      try {
        asyncScene_ = factory_(*this, load->name, &err);
      } catch (const std::exception& e) {
        err = e.what();
      }
    } else {
      err = "no screen builder set";
    }
    if (!asyncScene_) {
      if (err.empty()) err = "screen \"" + load->name + "\" could not be built";
      lastLoadError_ = err;
      LogLine("screen \"", load->name, "\" not loaded: ", err);
      // A failed load is also marked done, but its progress stays below 1.
      load->done = true;
      pendingAsync_.reset();
      return;
    }
    load->progress = 0.9f;
  }
  // Until activation is allowed, the built screen waits in asyncScene_ and this is checked again
  // each frame.
  if (load->allowActivation) {
    // Cleared first, so that a LoadSceneAsync made while the new screen wakes is not lost.
    pendingAsync_.reset();
    ActivateScene(std::move(asyncScene_));
    load->progress = 1;
    load->done = true;
  }
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
  if (active_) active_->ForEachObject(fn);
  persistent_->ForEachObject(fn);
}

// When both trees hold the same path, the active screen wins.
SceneObject* Engine::FindPath(const std::string& path) const {
  if (active_)
    if (auto* o = active_->Find(path)) return o;
  return persistent_->Find(path);
}

void Engine::FindByName(const std::string& name, std::vector<SceneObject*>* out) const {
  if (active_) active_->FindByName(name, out);
  persistent_->FindByName(name, out);
}

// Finds hidden and disabled components as well, and types derived from the named one. Objects
// waiting for destruction are left out; an unknown type name gives an empty list.
std::vector<Component*> Engine::FindComponents(const std::string& typeName) const {
  std::vector<Component*> out;
  const TypeInfo* t = Registry::Get().Find(typeName);
  if (!t) return out;
  ForEachObject([&](SceneObject& o) {
    if (o.destroyPending_) return;
    for (auto& c : o.components_)
      if (c->type() && c->type()->IsA(t)) out.push_back(c.get());
  });
  return out;
}

// ---- the frame ----

void Engine::Post(std::function<void()> fn) {
  // The lock lets other threads hand over work; it runs at the start of the next Frame, on that
  // frame's thread.
  std::lock_guard<std::mutex> lock(postMu_);
  posted_.push_back(std::move(fn));
}

// Runs one frame in a fixed order: clock, posted tasks, input, fixed steps, updates, routines and
// tweens, destroys, and last the screen switch.
void Engine::Frame(double realDt) {
  // The negated test turns NaN as well as negative time into zero.
  if (!(realDt >= 0)) realDt = 0;
  // Held in an optional so that it can end before the screen switch, while still covering
  // everything above it.
  std::optional<BusyScope> busy(std::in_place, this);
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  // A negative time scale counts as paused. With realDt 0.016 and a scale of 0.5, deltaTime is
  // 0.008 while unscaledDeltaTime stays 0.016.
  double scale = time_.timeScale > 0 ? time_.timeScale : 0;
  time_.deltaTime = realDt * scale;
  time_.time += time_.deltaTime;

  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(postMu_);
    // Swapped out under the lock and run outside it: a task may call Post without deadlock, and
    // what it posts waits for the next frame.
    tasks.swap(posted_);
  }
  for (auto& t : tasks) {
    try {
      t();
    } catch (const std::exception& e) {
      LogLine("posted task failed: ", e.what());
    }
  }

  std::vector<PointerEvent> events;
  events.swap(pointerEvents_);
  for (auto& e : events) HandlePointer(e);

  // Takes a snapshot, as callbacks may change the tree while it is being walked. Each fixed step
  // and the update phase take a fresh one.
  auto liveComponents = [this](std::vector<Component*>* out) {
    std::vector<SceneObject*> objs;
    if (active_)
      for (size_t i = 0; i < active_->roots_.size(); ++i) CollectShown(*active_->roots_[i], &objs);
    for (size_t i = 0; i < persistent_->roots_.size(); ++i)
      CollectShown(*persistent_->roots_[i], &objs);
    for (auto* o : objs)
      for (auto& c : o->components_) out->push_back(c.get());
  };
  // Still shown, enabled and not going away; catches up on OnEnable/OnDisable for `enabled`.
  auto ready = [this](Component* c) {
    SceneObject* o = c->object_;
    // A snapshot can be out of date by the time a component's turn comes, so its state is checked
    // again before each call.
    if (!c->awoken_ || o->destroyPending_ || !o->IsShown() || !IsLive(o->scene_)) return false;
    if (c->enabled != c->enabledCalled_) {
      c->enabledCalled_ = c->enabled;
      if (c->enabled)
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
      else
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (!c->enabled) return false;
    // Start runs once, after OnEnable and just ahead of the component's first FixedUpdate or
    // Update.
    if (!c->started_) {
      c->started_ = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
    // OnEnable or Start may themselves have disabled, hidden or destroyed the object.
    return c->enabled && !o->destroyPending_ && o->IsShown();
  };

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  // Spends saved-up game time in equal steps. With a step of 0.02, a frame of 0.05 runs two and
  // carries 0.01 over; the small tolerance keeps rounding from delaying a step that is due.
  while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    // A stall of 0.5 with steps of 0.02 would need 25; eight run, and the remaining time is thrown
    // away.
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    std::vector<Component*> comps;
    liveComponents(&comps);
    for (auto* c : comps)
      if (ready(c)) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    // Overlaps are tested after FixedUpdate, so they reflect the positions it just set.
    StepPhysics();
  }

  {
    std::vector<Component*> comps;
    liveComponents(&comps);
    for (auto* c : comps) ready(c);  // every Start before the first Update
    // Checked again because an earlier Update in this loop may have hidden or destroyed this one.
    for (auto* c : comps)
      if (ready(c)) Guard(c, "Update", [c] { c->Update(); });
  }

  RunRoutines(WaitSpec::None);
  tweens_->Update(time_.deltaTime, realDt);
  // End-of-frame routines come after the tweens and before the destroys, so they see this frame's
  // final positions and queued objects are still allocated.
  RunRoutines(WaitSpec::EndOfFrame);
  FlushDestroys();
  busy.reset();  // the switch below is the safe point
  DoSwitchScene();
  // Key presses gathered since the last frame stay visible for exactly one Frame.
  input_.keysDown.clear();
}

// Finds overlapping areas and reports changes to trigger handlers; it moves nothing.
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
    // A picture serves as a body only on an object with a trigger handler; other objects need an
    // explicit area.
    if (Enabled<BoxArea>(o) || Enabled<PolygonArea>(o) || (handler && Enabled<Image>(o)))
      s = AreaShape(o);
    if (s.kind == Shape::None) continue;
    bodies.push_back({o, WorldOutline(o, s), handler});
  }
  std::set<std::pair<SceneObject*, SceneObject*>> now;
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (!bodies[i].handler) continue;
    for (size_t j = 0; j < bodies.size(); ++j) {
      // Tests a pair of handlers once. With handlers at 0 and 2 and a plain body at 1, the tests
      // are 0-1, 0-2 and 2-1, while 2-0 is skipped.
      if (i == j || (bodies[j].handler && j < i)) continue;
      if (!OutlinesOverlap(bodies[i].outline, bodies[j].outline)) continue;
      SceneObject* a = bodies[i].o;
      SceneObject* b = bodies[j].o;
      // Ordered by address so that a pair has the same key in every step and can be found in
      // overlaps_. std::less gives a total order for unrelated pointers, which plain < does not
      // promise.
      now.insert(std::less<SceneObject*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a));
    }
  }
  enum Kind { Enter, Stay, Exit };
  std::vector<std::tuple<Kind, SceneObject*, SceneObject*>> calls;
  // All calls are listed and overlaps_ is replaced before the first callback, so callbacks cannot
  // disturb the comparison.
  for (auto& p : now) calls.emplace_back(overlaps_.count(p) ? Stay : Enter, p.first, p.second);
  for (auto& p : overlaps_)
    if (!now.count(p)) calls.emplace_back(Exit, p.first, p.second);
  overlaps_ = now;
  auto deliver = [](Kind k, SceneObject* self, SceneObject* other) {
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
    // Both sides are told; deliver does nothing for a side without an enabled handler.
    deliver(k, a, b);
    deliver(k, b, a);
  }
}

// ---- input ----

void Engine::PointerDown(Vec2 p) { pointerEvents_.push_back({PointerEvent::Down, p}); }
// Pointer events are queued in arrival order and handled in the next Frame, so their callbacks run
// where a screen switch is deferred.
void Engine::PointerMove(Vec2 p) { pointerEvents_.push_back({PointerEvent::Move, p}); }
void Engine::PointerUp(Vec2 p) { pointerEvents_.push_back({PointerEvent::Up, p}); }
void Engine::KeyDown(const std::string& key) { input_.keysDown.insert(key); }

// Reaches hidden and disabled components too, provided they have woken.
void Engine::FocusChanged(bool hasFocus) {
  std::vector<Component*> comps;
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.components_)
      if (c->awoken_ && !o.destroyPending_) comps.push_back(c.get());
  });
  for (auto* c : comps)
    Guard(c, "OnApplicationFocus", [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
}

void Engine::HandlePointer(const PointerEvent& e) {
  input_.pointerScreen = e.point;
  Vec3 world = ScreenToWorld(e.point);
  // Handlers are listed before any is called, since a callback may change the object's components.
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
        // A handler at or below the list keeps the gesture. If one sits above the list, both are
        // recorded, but Move gives the drag to the handler.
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
      // Without a press, a move only updates the pointer position set above.
      if (!input_.pointerHeld) break;
      if (pressHandler_) {
        for (auto* h : handlers(pressHandler_)) Guard(h, "OnDrag", [&] { h->OnDrag(world); });
      } else if (dragScroll_) {
        Vec2 d = e.point - pressStart_;
        // Distance is measured from where the press began: 9 right and 9 down is about 12.7 and
        // starts a drag, while 8 and 8 does not.
        if (!scrolling_ && std::hypot(d.x, d.y) > kScrollSlop) {
          scrolling_ = true;
          pressButton_ = nullptr;  // a drag is not a tap
        }
        if (scrolling_) {
          auto* v = Enabled<ScrollView>(dragScroll_);
          if (v && v->content) {
            Vec3 s = dragScroll_->LossyScale();
            // Measured from the previous event, not the press, so the list does not jump by the
            // slop distance when scrolling begins.
            Vec2 step = e.point - pressLast_;
            if (v->horizontal && s.x != 0) {
              // Divided by the list's scale to keep the content under the finger: at scale 2, a
              // move of 10 shifts it by 5 local units.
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
      SceneObject* button = pressButton_;
      SceneObject* handler = pressHandler_;
      // The gesture is cleared before any callback runs; local copies carry the two targets on.
      pressed_ = pressButton_ = pressHandler_ = dragScroll_ = nullptr;
      scrolling_ = false;
      for (auto* h : handlers(handler)) Guard(h, "OnPointerUp", [&] { h->OnPointerUp(world); });
      // OnPointerUp may just have hidden or destroyed the button.
      if (button && !button->destroyPending_ && button->IsShown()) {
        SceneObject* over = nullptr;
        // A click needs the release to land on the button that was pressed. The search goes up
        // from the touched object, so releasing on a child of the button counts.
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

// Gives an object's touch area as an upright screen rectangle; rotation does not affect the size.
// Either output may be null.
bool Engine::TouchRect(const SceneObject* o, Vec2* center, Vec2* size) const {
  if (!o || !IsTouchArea(o)) return false;
  Shape s = AreaShape(o);
  Vec2 local, offset;
  if (s.kind == Shape::Box) {
    local = s.size;
    offset = s.offset;
  } else if (s.kind == Shape::Polygon) {
    // Reading the first point is valid because AreaShape accepts only polygons with at least
    // three. Points spanning x from 0 to 4 give a width of 4 and an offset of 2.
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

// Walks the draw order backwards, so the topmost object under the point wins. Using DrawSequence
// for both keeps touch order and picture in step.
SceneObject* Engine::HitTest(Vec2 screenPoint) const {
  std::vector<const SceneObject*> seq;
  DrawSequence(&seq);
  Vec3 world = ScreenToWorld(screenPoint);
  for (auto it = seq.rbegin(); it != seq.rend(); ++it) {
    const SceneObject* o = *it;
    if (o->destroyPending_ || !IsTouchArea(o)) continue;
    Shape s = AreaShape(o);
    // A Button with no area and no picture has no shape, so it cannot be hit itself.
    if (s.kind == Shape::None || !ShapeContains(o, s, world)) continue;
    // Clipped away by a list or mask above it: not there to touch.
    bool clipped = false;
    // Starts at the parent: an object's own mask does not limit touches on it.
    for (const SceneObject* p = o->parent_; p && !clipped; p = p->parent_) {
      Vec2 c, sz;
      if (ClipRect(p, &c, &sz) && !InRect(c, sz, screenPoint)) clipped = true;
    }
    if (!clipped) return const_cast<SceneObject*>(o);
  }
  return nullptr;
}

// ---- drawing ----

void Engine::DrawSequence(std::vector<const SceneObject*>* out) const {
  struct Entry {
    const SceneObject* o;
    int order;
  };
  std::vector<Entry> entries;
  std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& o, int order) {
    if (!o.activeSelf()) return;
    // Carried down by value, so a branch's order does not leak to its siblings.
    if (auto* d = o.GetComponent<DrawOrder>()) order = d->order;
    entries.push_back({&o, order});
    for (auto& c : o.children()) walk(*c, order);
  };
  if (active_)
    for (auto& r : active_->roots_) walk(*r, 0);
  for (auto& r : persistent_->roots_) walk(*r, 0);
  // HitTest reads this result backwards, so how ties are settled here also decides which of two
  // overlapping objects gets the touch.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  out->reserve(out->size() + entries.size());
  for (auto& e : entries) out->push_back(e.o);
}

void Engine::BuildDrawList(std::vector<DrawItem>* out) const {
  std::vector<const SceneObject*> seq;
  DrawSequence(&seq);

  // A held button draws squashed about its centre.
  const SceneObject* held = nullptr;
  const Button* heldButton = nullptr;
  if (input_.pointerHeld && pressButton_) {
    heldButton = pressButton_->GetComponent<Button>();
    // A button that is disabled or not interactable can be pressed but shows no reaction.
    if (heldButton && heldButton->interactable && heldButton->enabled) held = pressButton_;
  }
  Vec2 heldCenter = held ? WorldToScreen(held->Position()) : Vec2{};

  std::vector<const SceneObject*> clips;  // open clip owners, outermost first
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o : seq) {
    chain.clear();
    for (const SceneObject* p = o; p; p = p->parent_)
      if (Enabled<Mask>(p) || Enabled<ScrollView>(p)) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    // Closes only the clips this object is outside of; consecutive objects in the same list share
    // one open clip.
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
    // Looks for the held button among the object and its ancestors, so labels and icons on the
    // button shrink with it.
    if (held && heldButton->pressScale != 1)
      for (const SceneObject* p = o; p; p = p->parent_)
        if (p == held) {
          squash = heldButton->pressScale;
          break;
        }
    auto place = [&](DrawItem& d, Vec3 worldPos) {
      d.center = WorldToScreen(worldPos);
      if (squash != 1) d.center = heldCenter + (d.center - heldCenter) * squash;
    };

    Vec3 lossy = o->LossyScale();
    float rot = o->WorldRotation();
    for (auto& c : o->components_) {
      if (!c->enabled) continue;
      if (auto* img = dynamic_cast<const Image*>(c.get())) {
        std::string picture = img->picture.path;
        // Only the button's own image swaps to the pressed picture; pictures on its children stay.
        if (o == held && !heldButton->pressedPicture.empty())
          picture = heldButton->pressedPicture.path;
        // A 2D sprite without a picture shows nothing; an interface image shows a plain colour.
        if ((picture.empty() && img->sprite) || img->color.a <= 0) continue;
        DrawItem d;
        d.kind = DrawItem::Sprite;
        d.object = o;
        place(d, o->Position());
        d.size = Vec2{img->size.x * lossy.x, img->size.y * lossy.y} * squash;
        d.rotation = rot;
        d.color = img->color;
        d.picture = std::move(picture);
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
        // The squash is included so that the letters shrink along with their box.
        d.textScale = std::abs(lossy.y) * squash;
        out->push_back(std::move(d));
      } else if (auto* ps = dynamic_cast<const Particles*>(c.get())) {
        for (auto& p : ps->live()) {
          if (p.color.a <= 0) continue;
          DrawItem d;
          d.kind = DrawItem::Sprite;
          d.object = o;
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
  while (!clips.empty()) {
    DrawItem pop;
    pop.kind = DrawItem::PopClip;
    pop.object = clips.back();
    out->push_back(pop);
    clips.pop_back();
  }
  // Called after the last clip has closed, so overlay items are appended on top and unclipped by
  // the scene.
  if (drawOverlay) drawOverlay(out);
}

}  // namespace eng
