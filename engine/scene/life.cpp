// Component life: waking trees, OnEnable/OnDisable, tearing down and destroying objects.

#include "engine/engine.h"

#include <set>
#include <unordered_set>

#include "engine/internal.h"
#include "engine/scene/instance.h"

namespace eng {

using namespace internal;

// The persistent scene is created here and lives until the destructor, so IsLive holds for its
// objects while active scenes come and go.
Engine::Engine(EngineContext context) : ctx_(std::move(context)) {
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  tweens_ = std::make_unique<TweenSystem>(*this);
}

Engine::~Engine() {
  // The async job and its scene go first. Both live scenes are then torn down while routines, the
  // destroy queue and the objects still exist, so OnDisable and OnDestroy can still find them.
  asyncJob_.reset();
  asyncScene_.reset();
  if (active_) TeardownScene(*active_);
  TeardownScene(*persistent_);
  routines_.clear();
  destroyQueue_.clear();
  active_.reset();
  persistent_->roots_.clear();
}

// A scene still held in asyncScene_ is not live, so RefreshEnabled does nothing for its objects.
bool Engine::IsLive(const Scene* s) const {
  return s && (s == active_.get() || s == persistent_.get());
}

void Engine::Wake(SceneObject* root) {
  if (root) WakeRoots({root});
}

void Engine::WakeRoots(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> objs;
  for (auto* r : roots) Collect(*r, &objs);
  std::vector<Component*> comps;
  // The list is taken before any Awake of this pass runs, so a component added by one of them is
  // not woken here.
  for (auto* o : objs)
    for (auto& c : o->components_) comps.push_back(c.get());
  for (auto* c : comps) {
    if (c->awoken_) continue;
    // Set before the call, so a nested Wake that reaches the same component skips it.
    c->awoken_ = true;
    Guard(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have moved objects out of these trees (a controller making itself a persistent
  // root): each tree top among them gets its OnEnable too.
  std::unordered_set<const SceneObject*> woken(objs.begin(), objs.end());
  // With root A and child B, only A is refreshed, as B's parent is in the set. If an Awake
  // detached B, it has no parent and is refreshed on its own.
  for (auto* o : objs)
    if (!o->parent_ || !woken.count(o->parent_)) RefreshEnabled(o);
}

void Engine::RefreshEnabled(SceneObject* root) {
  if (!root || !IsLive(root->scene_)) return;
  std::vector<SceneObject*> objs;
  Collect(*root, &objs);
  for (auto* o : objs) {
    // Walked by index with the size read anew, because a callback may add components and that
    // would break iterators.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      bool want = c->awoken_ && c->enabled && !o->destroyPending_ && o->IsShown();
      if (want && !c->enabledCalled_) {
        // The flag flips before the callback, so a nested refresh does not call OnEnable a second
        // time.
        c->enabledCalled_ = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
      } else if (!want && c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
}

// Two passes: the enabled components get OnDisable before this call sends its first OnDestroy. A
// component that never woke gets neither.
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

// Runs the closing callbacks and drops the engine's own pointers, but frees nothing; FlushDestroys
// unlinks and frees the tree afterwards.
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

void Engine::TeardownScene(Scene& scene) {
  std::vector<SceneObject*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  std::vector<SceneObject*> objs;
  for (auto* r : roots) Collect(*r, &objs);
  EndComponents(objs);
  objs.clear();
  // Collected again from the current roots, since callbacks may have added or moved objects.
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

// Compares addresses only, so it can run after the objects in `gone` are freed, as it does in
// FlushDestroys.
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
  // Objects queued by callbacks land in the emptied queue and wait for the next round. After 16
  // rounds the rest stays queued, so objects that keep queueing others cannot hang the call.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    std::vector<SceneObject*> batch;
    batch.swap(destroyQueue_);
    std::set<SceneObject*> pending(batch.begin(), batch.end());
    std::set<const SceneObject*> gone;
    for (SceneObject* o : batch) {
      // For a batch of child, parent, parent: the child is skipped for its pending ancestor, the
      // first parent takes both out of `pending`, and the second stops here before a freed pointer
      // is read.
      if (!pending.count(o)) continue;  // went with an ancestor
      bool ancestorPending = false;
      for (SceneObject* p = o->parent_; p; p = p->parent_)
        if (pending.count(p)) ancestorPending = true;
      if (ancestorPending) continue;
      DestroyTree(o);
      std::vector<SceneObject*> objs;
      Collect(*o, &objs);
      for (auto* x : objs) {
        pending.erase(x);
        gone.insert(x);
      }
      std::unique_ptr<SceneObject> owned;
      auto* list = o->parent_ ? &o->parent_->children_ : (o->scene_ ? &o->scene_->roots_ : nullptr);
      if (list)
        for (auto it = list->begin(); it != list->end(); ++it)
          if (it->get() == o) {
            // Moved out of the list before it dies, so its destructor runs with the owner's list
            // already consistent.
            owned = std::move(*it);
            list->erase(it);
            break;
          }
      owned.reset();
    }
    ForgetObjects(gone);
  }
}

}  // namespace eng
