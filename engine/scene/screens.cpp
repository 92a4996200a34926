// Screens: loading now, at the end of the frame or in the background, and finding what they hold.

#include "engine/engine.h"

#include <algorithm>

#include "engine/internal.h"
#include "engine/store/log.h"

namespace eng {

using namespace internal;

// Only notes the name; DoSwitchScene does the work. A second call before then replaces the first,
// and an empty name counts as no request.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

// True can also mean the switch was only put off, with *error untouched. On failure the current
// screen stays up.
bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  if (busy_) {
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
  // A null screen is the one sign of failure, whether the builder is missing, threw or returned
  // nothing.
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

// The caller and DoSwitchScene share the returned handle: one reads progress and done, the other
// sets them. One background load exists at a time.
std::shared_ptr<Engine::AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->name = name;
  if (pendingAsync_) pendingAsync_->done = true;  // replaced: the older one will not switch
  pendingAsync_ = load;
  asyncScene_.reset();
  asyncJob_.reset();
  asyncFrames_ = 0;
  // With no job, because none could be made or its start threw, DoSwitchScene falls back to
  // factory_ and builds in one go.
  if (asyncFactory_) {
    try {
      asyncJob_ = asyncFactory_(*this, name);
    } catch (const std::exception& e) {
      LogLine("screen \"", name, "\": background build failed to start: ", e.what());
    }
  }
  return load;
}

// Needs a non-null screen. The old one is torn down before the new one's persistent roots move
// over and anything wakes.
void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  BusyScope busy(this);
  // Objects already waiting to go leave with the screen they belong to.
  FlushDestroys();
  if (active_) {
    TeardownScene(*active_);
    active_.reset();
  }
  // Collected before any root is detached, so the loop below does not walk roots_ while it
  // changes, and WakeRoots still covers the roots moved to persistent_.
  std::vector<SceneObject*> roots;
  for (auto& r : scene->roots_) roots.push_back(r.get());
  for (auto* r : roots)
    if (r->persistent_) persistent_->AddRoot(scene->DetachRoot(r));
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

void Engine::DoSwitchScene() {
  if (!pendingScene_.empty()) {
    std::string name;
    // Emptied before loading, so a request made while the new screen wakes is kept for the next
    // call, and a failed load is not retried.
    name.swap(pendingScene_);
    LoadSceneNow(name);
  }
  if (!pendingAsync_) return;
  auto load = pendingAsync_;
  ++asyncFrames_;
  if (!asyncScene_) {
    // Calls one to three report 0.3, 0.6 and 0.9; building starts on the third.
    load->progress = std::min(0.9f, 0.3f * static_cast<float>(asyncFrames_));
    if (asyncFrames_ < 3) return;
    std::string err;
    if (asyncJob_) {
      // Stays true if Step throws, so Finish still runs and settles the outcome. False means more
      // steps are left for the next call.
      bool built = true;
      try {
        built = asyncJob_->Step();
      } catch (const std::exception& e) {
        LogLine("screen \"", load->name, "\": build step failed: ", e.what());
      }
      if (!built) return;
      try {
        asyncScene_ = asyncJob_->Finish(&err);
      } catch (const std::exception& e) {
        err = e.what();
      }
      asyncJob_.reset();
    } else if (factory_) {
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
      // Done without a switch, so a waiting caller is released; progress never reaches 1.
      load->done = true;
      pendingAsync_.reset();
      return;
    }
    load->progress = 0.9f;
  }
  // Until activation is allowed and sceneReady agrees, the built screen waits in asyncScene_ and
  // later calls come straight here. A check that throws counts as ready.
  if (load->allowActivation) {
    if (sceneReady) {
      bool ready = true;
      try {
        ready = sceneReady(*asyncScene_);
      } catch (const std::exception& e) {
        LogLine("screen \"", load->name, "\": readiness check failed: ", e.what());
      }
      if (!ready) return;
    }
    // Cleared first, so a background load started by waking objects is not wiped out here.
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

// The active screen wins when both hold the same path.
SceneObject* Engine::FindPath(const std::string& path) const {
  if (active_)
    if (auto* o = active_->Find(path)) return o;
  return persistent_->Find(path);
}

void Engine::FindByName(const std::string& name, std::vector<SceneObject*>* out) const {
  if (active_) active_->FindByName(name, out);
  persistent_->FindByName(name, out);
}

// Matches derived types too and skips objects about to be destroyed. An unknown type name gives an
// empty list; the pointers are not owned.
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

}  // namespace eng
