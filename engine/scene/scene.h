#pragma once
// Scene objects, components and screens (scenes).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/time/routine.h"

namespace eng {

class Engine;
class Scene;
class SceneObject;
struct TypeInfo;

// Base of every component: built-ins (Image, Text, Button, ...) and the game's controllers.
// Life: Awake when its screen loads (or when it is created), Start before its first Update
// while shown, OnEnable/OnDisable each time it becomes shown/hidden, Update each frame,
// FixedUpdate each physics step (50 a second), OnDestroy before it goes.
class Component {
 public:
  Component() = default;
  Component(const Component& other);  // copies fields, not routines or the owner
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  // The game went to the background (false) or came back (true).
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  // --check-content: appends faults in what the fields refer to ("Path: what is wrong").
  virtual void CheckContent(std::vector<std::string>* /*faults*/) const {}

  SceneObject* object() const { return object_; }
  Scene* scene() const;
  Engine& engine() const;
  // Registered type of this component (set when created through the registry or AddComponent).
  const TypeInfo* type() const { return type_; }

  // Shown in the tree and enabled.
  bool enabled = true;
  bool IsActiveAndEnabled() const;

  // Timed routines owned by this component; they end when it is destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Shortcuts onto the owning object.
  template <class T>
  T* GetComponent() const;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;
  friend struct TypeInfo;
  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

enum class Space { World, Local };

class SceneObject {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  // Own flag, and "shown": this and every parent active (and the object is in a scene).
  bool activeSelf() const { return active_; }
  bool IsShown() const;
  void SetActive(bool on);

  // Placement relative to the parent. Rotation is degrees about z (counter-clockwise).
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;

  Vec3 Position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 LossyScale() const;
  float WorldRotation() const;
  // Local <-> world points through the parent chain.
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  // Tree.
  SceneObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const;  // null when out of range
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  // Re-parent (null = root of the same scene), keeping world placement or local placement.
  void SetParent(SceneObject* newParent, bool keepWorld = true);
  // Adds a new child object at the end.
  SceneObject* AddChild(std::string childName);

  // Lookups. Path is "A/B/C" below this object.
  SceneObject* FindChild(const std::string& childName) const;  // direct children only
  SceneObject* Find(const std::string& path) const;
  SceneObject* FindDeep(const std::string& objName);  // this or any descendant
  void FindAllWithTag(const std::string& t, std::vector<SceneObject*>* out);
  std::string Path() const;  // from the scene root, "Canvas/Grid/Item3"

  // Components.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>* out, bool includeHidden = true) const;
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Deep copy under `newParent` (null = same parent as this). Components are copied, and any
  // object reference inside the copy that points into the original subtree is remapped to
  // the copy. The copy is woken like a freshly loaded object.
  SceneObject* Clone(SceneObject* newParent = nullptr) const;

  // Destroyed at the end of the frame; safe while iterating. Children go with it.
  void Destroy();
  bool destroyPending() const { return destroyPending_; }

  // Kept alive across screen changes (the object must be a root).
  void MarkPersistent();
  bool persistent() const { return persistent_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  void SetSceneRecursive(Scene* s);

  bool active_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// One loaded screen: its root objects. The engine keeps one active scene, plus the persistent
// scene that holds objects marked persistent.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  SceneObject* AddRoot(std::unique_ptr<SceneObject> obj);
  SceneObject* CreateRoot(std::string name);
  std::unique_ptr<SceneObject> DetachRoot(SceneObject* obj);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

  SceneObject* Find(const std::string& path) const;  // "Root/Child/..."
  void FindByName(const std::string& name, std::vector<SceneObject*>* out) const;
  void FindByTag(const std::string& tag, std::vector<SceneObject*>* out) const;

  // Named paths of the screen file ("paths": {"name": [[x, y], ...]}), world points for path
  // tweens; null when the screen has none of that name.
  const std::vector<Vec3>* FindPath(const std::string& pathName) const;
  std::map<std::string, std::vector<Vec3>> paths;

  // Depth-first, parents before children, in tree order.
  void ForEachObject(const std::function<void(SceneObject&)>& fn) const;

 private:
  friend class Engine;
  friend class SceneObject;
  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

// ---- templates ----

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeHidden) const {
  if (!includeHidden && !IsShown()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeHidden)) return t;
  return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>* out, bool includeHidden) const {
  if (!includeHidden && !IsShown()) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out->push_back(t);
  for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeHidden);
}

template <class T>
T* SceneObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace eng
