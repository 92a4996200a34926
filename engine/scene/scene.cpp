// Scene objects, components and scenes: the tree, placement, lookups and copies.

#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Turns p counter-clockwise about z and leaves z as it is: (1, 0) by 90 degrees gives (0, 1), up
// to float rounding. The early return for 0 keeps unrotated points exact and skips the
// trigonometry.
Vec3 Rotate(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale cannot be inverted, so WorldToLocal gets 0 on that axis instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// ---- Component ----

Component::Component(const Component& other) : enabled(other.enabled) {}

// The derived part is already gone here, so the call can rely only on the pointer and the base
// fields.
Component::~Component() { ClearInstanceSlots(this); }

Scene* Component::scene() const { return object_ ? object_->scene() : nullptr; }

// Precondition: the component sits on an object that is in a scene. Neither pointer is checked, so
// the routine methods below test both before calling it.
Engine& Component::engine() const { return object_->scene()->engine(); }

// Also false for an object outside a scene, because IsShown requires one.
bool Component::IsActiveAndEnabled() const { return enabled && object_ && object_->IsShown(); }

// Returns 0 when there is no scene, and the routine is then dropped. Otherwise the engine records
// this component as owner, which is the key StopAllCoroutines uses.
RoutineId Component::StartCoroutine(Routine routine) {
  if (!object_ || !object_->scene()) {
    LogLine("routine not started: component is not in a scene");
    return 0;
  }
  return engine().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  if (object_ && object_->scene()) engine().StopRoutine(id);
}

void Component::StopAllCoroutines() {
  if (object_ && object_->scene()) engine().StopRoutines(this);
}

// ---- SceneObject ----

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

// An object can die before the queue is processed, for example along with its parent, so it takes
// itself out to leave no dangling pointer there.
SceneObject::~SceneObject() {
  if (destroyPending_ && scene_) {
    auto& q = scene_->engine().destroyQueue_;
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
  }
  // Children first, so a component never outlives the objects below it.
  children_.clear();
  components_.clear();
}

// One inactive ancestor hides the whole subtree, whatever the flags below it say.
bool SceneObject::IsShown() const {
  if (!scene_) return false;
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// The flag changes before the refresh, so the engine sees the new state. Outside a scene only the
// flag changes, which lets CopyTree build hidden children without any callbacks.
void SceneObject::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  if (scene_) scene_->engine().RefreshEnabled(this);
}

// Applies scale, then rotation, then translation, and repeats this up the parent chain. With scale
// 2, rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then (5,
// 2).
Vec3 SceneObject::LocalToWorld(Vec3 local) const {
  Vec3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  p = Rotate(p, localRotation) + localPosition;
  return parent_ ? parent_->LocalToWorld(p) : p;
}

// Undoes LocalToWorld in the opposite order, outermost parent first: (5, 2) from the example above
// becomes (0, 2), then (2, 0), then (1, 0). Keep the two methods in step.
Vec3 SceneObject::WorldToLocal(Vec3 world) const {
  Vec3 p = parent_ ? parent_->WorldToLocal(world) : world;
  p = Rotate(p - localPosition, -localRotation);
  return {SafeDiv(p.x, localScale.x), SafeDiv(p.y, localScale.y), SafeDiv(p.z, localScale.z)};
}

// localPosition is already in the parent's space, so the object's own scale and rotation play no
// part.
Vec3 SceneObject::Position() const {
  return parent_ ? parent_->LocalToWorld(localPosition) : localPosition;
}

void SceneObject::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->WorldToLocal(world) : world;
}

// Multiplies the scales axis by axis and ignores rotation, so it is exact only when no rotated
// object sits below a non-uniformly scaled one.
Vec3 SceneObject::LossyScale() const {
  Vec3 s = localScale;
  for (const SceneObject* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale.x;
    s.y *= o->localScale.y;
    s.z *= o->localScale.z;
  }
  return s;
}

float SceneObject::WorldRotation() const {
  float r = 0;
  for (const SceneObject* o = this; o; o = o->parent_) r += o->localRotation;
  return r;
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index].get();
}

// Roots are counted in the scene's root list. A detached object, which is in no list, gives 0.
int SceneObject::SiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the final position, counted after removal: moving A to 2 in [A, B, C] first leaves
// [B, C], then inserts at the end for [B, C, A]. The clamp to size - 1 keeps that insert position
// valid.
void SceneObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(self));
}

void SceneObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetSceneRecursive(s);
}

// Moves the owning pointer from one list to another, so the object's address and all references to
// it stay valid. Nothing is changed until every refusal check has passed.
void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == parent_ && (newParent || scene_)) return;
  // Walking up from the new parent finds this object if the move would close a loop, which would
  // cut the subtree off from the scene and make every parent walk endless.
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      LogLine("SetParent refused: ", Path(), " cannot go below its own child");
      return;
    }
  Scene* target = newParent ? newParent->scene_ : scene_;
  if (!newParent && !target) return;  // a detached object has nowhere to go

  // World placement and visibility come from the parent chain, so they must be read before the
  // links change.
  Vec3 worldPos = Position();
  Vec3 worldScale = LossyScale();
  float worldRot = WorldRotation();
  bool wasShown = IsShown();

  // Take ownership out of the old place.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        list.erase(it);
        break;
      }
  } else if (scene_) {
    // DetachRoot clears scene_ across the subtree, which is why target was saved earlier.
    self = scene_->DetachRoot(this);
  }
  if (!self) return;  // not owned by the tree: cannot move

  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    SetSceneRecursive(newParent->scene_);
  } else {
    target->AddRoot(std::move(self));
  }

  // Solves for local values under the new parent. World rotation 30 below a parent at 90 gives
  // -60; world scale 2 below a parent scale of 4 gives 0.5. Where the parent's scale is 0 no local
  // value can match, so the world scale is taken over as it is.
  if (keepWorld) {
    SetPosition(worldPos);
    localRotation = worldRot - (parent_ ? parent_->WorldRotation() : 0.f);
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    localScale = {ps.x == 0 ? worldScale.x : worldScale.x / ps.x,
                  ps.y == 0 ? worldScale.y : worldScale.y / ps.y,
                  ps.z == 0 ? worldScale.z : worldScale.z / ps.z};
  }
  // Only a change in visibility matters to the components; moving between two shown parents
  // triggers no refresh.
  if (scene_ && wasShown != IsShown()) scene_->engine().RefreshEnabled(this);
}

// The new child has no components yet, so there is nothing to wake; AddComponent does that as they
// arrive.
SceneObject* SceneObject::AddChild(std::string childName) {
  auto child = std::make_unique<SceneObject>(std::move(childName));
  child->parent_ = this;
  child->SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  return children_.back().get();
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

// Empty parts are skipped, so "A//B" and "A/" work like "A/B" and "A", and an empty path returns
// this object. Each step takes the first child of that name and does not go back to try a later
// one with the same name.
SceneObject* SceneObject::Find(const std::string& path) const {
  const SceneObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) cur = cur->FindChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(cur);
}

// Depth-first, so a match deep below the first child wins over the second child itself. Hidden
// objects are found too.
SceneObject* SceneObject::FindDeep(const std::string& objName) {
  if (name == objName) return this;
  for (auto& c : children_)
    if (auto* f = c->FindDeep(objName)) return f;
  return nullptr;
}

// Appends to out without clearing it, so results of several calls can be gathered in one list.
void SceneObject::FindAllWithTag(const std::string& t, std::vector<SceneObject*>* out) {
  if (tag == t) out->push_back(this);
  for (auto& c : children_) c->FindAllWithTag(t, out);
}

std::string SceneObject::Path() const {
  std::string p = name;
  for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

// Takes ownership. A type already stamped is kept; otherwise it is looked up from the dynamic C++
// type and stays null if unregistered. Owner and type are set before Wake, so callbacks can use
// them. In a scene that is not live, waking is left for later.
Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  c->object_ = this;
  if (!c->type_) c->type_ = Registry::Get().FindByCppType(typeid(*c));
  components_.push_back(std::move(component));
  if (scene_ && scene_->engine().IsLive(scene_)) scene_->engine().Wake(this);
  return c;
}

namespace {

// Fills `to`, which must be outside any scene so that AddComponent wakes nothing, and records each
// original with its copy in map. References still point at the originals afterwards; Clone remaps
// them once the map is complete.
void CopyTree(const SceneObject& from, SceneObject& to,
              std::map<const SceneObject*, SceneObject*>* map) {
  (*map)[&from] = &to;
  to.tag = from.tag;
  to.localPosition = from.localPosition;
  to.localScale = from.localScale;
  to.localRotation = from.localRotation;
  for (auto& c : from.components()) {
    const TypeInfo* t = c->type() ? c->type() : Registry::Get().FindByCppType(typeid(*c));
    if (!t || !t->clone) {
      LogLine("copy of ", from.Path(), ": component without a registered type left out");
      continue;
    }
    auto copy = t->clone(*c);
    // Component's copy constructor does not carry the type over, so it is stamped here, before
    // AddComponent would look it up.
    t->Stamp(*copy);
    to.AddComponent(std::move(copy));
  }
  for (auto& ch : from.children()) {
    SceneObject* child = to.AddChild(ch->name);
    if (!ch->activeSelf()) child->SetActive(false);
    CopyTree(*ch, *child, map);
  }
}

// Inherited reference fields are listed only on the base's TypeInfo, hence the walk up the chain.
void ForEachRefField(const TypeInfo* t, Component& c,
                     const std::function<void(SceneObject*&)>& fn) {
  for (; t; t = t->base)
    for (auto& f : t->fields)
      if (f.forEachRef) f.forEachRef(c, fn);
}

}  // namespace

// Every object reference a component holds: registered reference fields and button bindings.
void ForEachObjectRef(Component& c, const std::function<void(SceneObject*&)>& fn) {
  // fn receives the slots by reference and may overwrite them. Null slots are passed as well, so
  // fn must cope with them.
  ForEachRefField(c.type(), c, fn);
  if (auto* b = dynamic_cast<Button*>(&c))
    for (auto& bind : b->onClick) {
      fn(bind.target);
      if (auto* o = std::get_if<SceneObject*>(&bind.arg)) fn(*o);
    }
}

// The order matters: copy the tree, remap references, place it, then wake it, so that Awake sees a
// finished copy. The persistent and pending-destroy flags are not copied.
SceneObject* SceneObject::Clone(SceneObject* newParent) const {
  SceneObject* parent = newParent ? newParent : parent_;
  Scene* scene = parent ? parent->scene_ : scene_;
  // Built detached and unwoken, then placed and woken in one go.
  auto root = std::make_unique<SceneObject>(name);
  root->active_ = active_;
  std::map<const SceneObject*, SceneObject*> map;
  CopyTree(*this, *root, &map);
  // Needs the complete map, since a component may refer to an object copied after it. References
  // to objects outside the subtree, and null ones, are not in the map and stay unchanged.
  for (auto& [orig, copy] : map) {
    (void)orig;
    for (auto& c : copy->components_)
      ForEachObjectRef(*c, [&map](SceneObject*& ref) {
        auto it = map.find(ref);
        if (it != map.end()) ref = it->second;
      });
  }
  SceneObject* out = root.get();
  if (parent) {
    root->parent_ = parent;
    root->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(root));
  } else if (scene) {
    scene->AddRoot(std::move(root));
  } else {
    LogLine("copy of ", Path(), " refused: the object is not in a scene");
    return nullptr;
  }
  if (scene && scene->engine().IsLive(scene)) scene->engine().Wake(out);
  return out;
}

// Only queues the object, so pointers to it stay usable for now. The flag keeps a second call from
// queueing it twice.
void SceneObject::Destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  if (scene_) scene_->engine().destroyQueue_.push_back(this);
}

// Persistence is held per root, since only whole root trees move between scenes.
void SceneObject::MarkPersistent() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  if (root != this)
    LogLine("MarkPersistent on ", Path(), ": its root ", root->name, " is kept instead");
  root->persistent_ = true;
  Scene* s = root->scene_;
  if (!s) return;
  Engine& e = s->engine();
  // Screens still being built are moved across when they become active.
  if (s == &e.persistentScene() || !e.IsLive(s)) return;
  e.persistentScene().AddRoot(s->DetachRoot(root));
}

// ---- Scene ----

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Cleared while the scene is still intact, because object destructors reach the engine through it.
Scene::~Scene() { roots_.clear(); }

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> obj) {
  if (!obj) return nullptr;
  obj->parent_ = nullptr;
  obj->SetSceneRecursive(this);
  roots_.push_back(std::move(obj));
  return roots_.back().get();
}

SceneObject* Scene::CreateRoot(std::string n) {
  return AddRoot(std::make_unique<SceneObject>(std::move(n)));
}

// Hands ownership to the caller; dropping the result destroys the tree. Returns null if obj is not
// a root here.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* obj) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == obj) {
      auto out = std::move(*it);
      roots_.erase(it);
      out->SetSceneRecursive(nullptr);
      return out;
    }
  return nullptr;
}

// Unlike SceneObject::Find, it moves on to the next root of the same name when the rest of the
// path is missing below the first.
SceneObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& r : roots_)
    if (r->name == first) {
      if (slash == std::string::npos) return r.get();
      if (auto* f = r->Find(path.substr(slash + 1))) return f;
    }
  return nullptr;
}

void Scene::FindByName(const std::string& n, std::vector<SceneObject*>* out) const {
  ForEachObject([&](SceneObject& o) {
    if (o.name == n) out->push_back(&o);
  });
}

void Scene::FindByTag(const std::string& t, std::vector<SceneObject*>* out) const {
  for (auto& r : roots_) r->FindAllWithTag(t, out);
}

// The pointer refers to the entry inside paths, so it is valid only while that entry exists.
const std::vector<Vec3>* Scene::FindPath(const std::string& pathName) const {
  auto it = paths.find(pathName);
  return it == paths.end() ? nullptr : &it->second;
}

namespace {
// Children that fn adds to o are visited too. They are held by pointer, so growth of the list does
// not move objects already being walked. fn must not delete o, whose children are read afterwards.
void Walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
  fn(o);
  // Index-based: fn may add children.
  for (size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], fn);
}
}  // namespace

// Root count is read again at each step, so roots appended by fn are also walked.
void Scene::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], fn);
}

}  // namespace eng
