// Screen files: JSON with comments into a built, checked, unwoken scene.

#include "engine/loader/loader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include "engine/loader/json_reader.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace eng {

using nlohmann::json;

namespace {

// The depth grows by one for each level of children, for generator output and for a prefab that is
// an instance of another, so plainly nested objects count too. A root object has depth 0; depth 16
// passes and 17 is refused.
constexpr int kMaxPrefabDepth = 16;

bool ReadFile(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *out = s.str();
  return true;
}

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

const char* KindName(ArgKind k) {
  switch (k) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Text:
      return "a text";
    case ArgKind::Object:
      return "an object";
  }
  return "?";
}

// Everything one load needs; faults pile up so Check can name them all.
class Build : public RefResolver {
 public:
  // Engine, scene and generators are kept by reference and must outlive this object; the name and
  // folders are copied.
  Build(Engine& engine, Scene& scene, const std::string& file, const std::string& prefabsDir,
        const std::string& clipsDir, const std::map<std::string, Generator>& generators)
      : engine_(engine),
        scene_(scene),
        file_(file),
        prefabsDir_(prefabsDir),
        clipsDir_(clipsDir),
        generators_(generators) {}

  // A load succeeds only while this list is empty. Most checks add to it and carry on with the
  // next item, so one run can name several faults.
  std::vector<std::string> faults;
  size_t made = 0;  // objects made so far

  // An empty `where` leaves the object path out: "screens/a.json: Card/No: reason" against
  // "screens/a.json: reason".
  void Fault(const std::string& where, const std::string& reason) {
    faults.push_back(file_ + ": " + (where.empty() ? std::string() : where + ": ") + reason);
  }

  // ---- RefResolver ----
  SceneObject* Resolve(const std::string& path) override {
    // The screen being built is searched first, so its object wins over a persistent one at the
    // same path. An empty path means no object.
    if (path.empty()) return nullptr;
    if (auto* o = scene_.Find(path)) return o;
    return engine_.persistentScene().Find(path);
  }
  bool PictureExists(const std::string& path) override {
    // With no Resources in the context there is nothing to check against, so a path counts as
    // existing.
    Resources* r = engine_.context().resources;
    return !r || r->PictureExists(path);
  }
  bool SoundExists(const std::string& path) override {
    Resources* r = engine_.context().resources;
    return !r || r->SoundExists(path);
  }

  // ---- expansion: prefabs and generators into plain nodes ----

  // Expands an object list; `where` is the parent's path.
  json ExpandList(const json& list, const std::string& where, int depth) {
    // The result is a list even when the input is wrong. Bad entries are reported and left out,
    // and the rest still expand, so their faults are found too.
    json out = json::array();
    if (!list.is_array()) {
      Fault(where, "expected a list of objects");
      return out;
    }
    for (auto& node : list) {
      if (!node.is_object()) {
        Fault(where, "expected an object node");
        continue;
      }
      if (node.contains("generate")) {
        json made;
        if (!RunGenerator(node, &made, where)) continue;
        if (!made.is_array()) {
          Fault(where, "generator " + Quoted(node["generate"].dump()) + " made no object list");
          continue;
        }
        // Generator output may hold prefabs or further generators, so it is expanded in turn. The
        // result is spliced in where the generator stood: A, a generator making B and C, then D
        // gives A, B, C, D.
        json expanded = ExpandList(made, where, depth + 1);
        for (auto& n : expanded) out.push_back(std::move(n));
        continue;
      }
      json n = ExpandNode(node, where, depth);
      // Null marks a node that was dropped, its fault already noted.
      if (!n.is_null()) out.push_back(std::move(n));
    }
    return out;
  }

  // The generator gets the whole node, so it can read its parameters from the keys beside
  // "generate". SetFields uses this too, for field values that are generated.
  bool RunGenerator(const json& node, json* out, const std::string& where) {
    const json& g = node["generate"];
    if (!g.is_string()) {
      Fault(where, "\"generate\" needs a generator name");
      return false;
    }
    auto it = generators_.find(g.get<std::string>());
    if (it == generators_.end()) {
      Fault(where, "unknown generator " + Quoted(g.get<std::string>()));
      return false;
    }
    std::string err;
    bool ok = false;
    try {
      ok = it->second(node, out, &err);
    } catch (const std::exception& e) {
      // An exception from a generator becomes a fault at this place, and the rest of the file is
      // still read.
      err = e.what();
    }
    if (!ok) {
      Fault(where,
            "generator " + Quoted(g.get<std::string>()) + ": " + (err.empty() ? "failed" : err));
      return false;
    }
    return true;
  }

  json ExpandNode(const json& node, const std::string& parentPath, int depth) {
    // A name that is missing or not a text becomes "Object" here, for the messages; BuildNode
    // reports the one that is not a text.
    std::string name = node.contains("name") && node["name"].is_string()
                           ? node["name"].get<std::string>()
                           : std::string("Object");
    std::string where = JoinPath(parentPath, name);
    at_ = where;
    if (depth > kMaxPrefabDepth) {
      Fault(where, "prefabs nest too deep (a prefab that holds itself?)");
      return nullptr;
    }
    json n = node.contains("prefab") ? ExpandPrefab(node, parentPath, depth) : node;
    if (n.is_null()) return nullptr;
    // For a prefab instance this expands the children the instance itself added. Those of the
    // prefab are plain nodes by now and pass through unchanged.
    if (n.contains("children")) n["children"] = ExpandList(n["children"], where, depth + 1);
    return n;
  }

  // The cache holds the prefab as parsed, and each instance gets a copy, so overrides on one
  // instance do not reach the next. A failed read is not cached, so each instance that needs the
  // prefab reports it.
  json LoadPrefab(const std::string& name, const std::string& where) {
    auto it = prefabCache_.find(name);
    if (it != prefabCache_.end()) return it->second;
    std::string text;
    std::string label = "prefabs/" + name + ".json";
    if (!ReadFile((std::filesystem::path(prefabsDir_) / (name + ".json")).string(), &text)) {
      Fault(where, "missing prefab " + Quoted(name));
      return nullptr;
    }
    json j;
    std::string err;
    if (!ScreenLoader::ParseJsonc(text, &j, &err)) {
      Fault(where, label + ": " + err);
      return nullptr;
    }
    if (!j.is_object()) {
      Fault(where, label + ": expected one object node");
      return nullptr;
    }
    prefabCache_[name] = j;
    return j;
  }

  // Works from the inside out: the prefab is loaded and expanded first, then the instance is laid
  // over it, beginning with its placement keys, then "with", then its extra components and
  // children.
  json ExpandPrefab(const json& inst, const std::string& parentPath, int depth) {
    std::string instName = inst.contains("name") && inst["name"].is_string()
                               ? inst["name"].get<std::string>()
                               : std::string();
    std::string where = JoinPath(parentPath, instName.empty() ? std::string("?") : instName);
    if (!inst["prefab"].is_string()) {
      Fault(where, "\"prefab\" needs a prefab name");
      return nullptr;
    }
    std::string prefab = inst["prefab"].get<std::string>();
    // If A holds B and B holds A, the chain is A, B when A comes up again, and the message reads
    // "A" -> "B" -> "A".
    if (std::find(prefabChain_.begin(), prefabChain_.end(), prefab) != prefabChain_.end()) {
      std::string chain;
      for (auto& p : prefabChain_) chain += Quoted(p) + " -> ";
      Fault(where, "prefab cycle: " + chain + Quoted(prefab));
      return nullptr;
    }
    if (depth > kMaxPrefabDepth) {
      Fault(where, "prefabs nest too deep");
      return nullptr;
    }
    json base = LoadPrefab(prefab, where);
    if (base.is_null()) return nullptr;
    // An instance without a name goes by the prefab's own name, so the faults below use that one.
    if (instName.empty() && base.contains("name") && base["name"].is_string())
      where = JoinPath(parentPath, base["name"].get<std::string>());
    // On the chain while its own instances and children expand, so a prefab that reaches itself
    // is caught before it recurses.
    prefabChain_.push_back(prefab);
    // A prefab may itself be an instance of another.
    json result = base.contains("prefab") ? ExpandPrefab(base, parentPath, depth + 1) : base;
    if (!result.is_null() && result.contains("children"))
      result["children"] = ExpandList(result["children"], where, depth + 1);
    // Taken off before the instance's own children are added. ExpandNode expands those later, so
    // an instance may be given a child made from the same prefab without it counting as a cycle.
    prefabChain_.pop_back();
    if (result.is_null()) return nullptr;

    for (auto& [k, v] : inst.items()) {
      if (k == "prefab" || k == "with" || k == "children" || k == "components") continue;
      if (k == "name" || k == "pos" || k == "scale" || k == "rot" || k == "active" || k == "tag" ||
          k == "persistent") {
        // Replaces the prefab's value whole; a "pos" here is not added to the prefab's.
        result[k] = v;
        continue;
      }
      Fault(where, "unknown key " + Quoted(k) + " on a prefab instance");
    }
    // Runs before the lists below are appended, so an override reaches what the prefab brought and
    // not what this instance adds.
    if (inst.contains("with")) {
      if (!inst["with"].is_object())
        Fault(where, "\"with\" must be an object of \"Type.field\": value");
      else
        for (auto& [k, v] : inst["with"].items()) ApplyOverride(&result, k, v, prefab, where);
    }
    // Components are added behind the prefab's own; to change one the prefab already has, a file
    // uses "with". A prefab without the list gets one, as push_back turns a null value into an
    // array.
    if (inst.contains("components")) {
      if (!inst["components"].is_array())
        Fault(where, "\"components\" must be a list");
      else
        for (auto& c : inst["components"]) result["components"].push_back(c);
    }
    // Appended unexpanded; they may be prefab instances or generators, which the caller resolves.
    if (inst.contains("children")) {
      if (!inst["children"].is_array())
        Fault(where, "\"children\" must be a list");
      else
        for (auto& c : inst["children"]) result["children"].push_back(c);
    }
    return result;
  }

  // "Type.field", "Type.list[0].key" or "Child/Path:Type.field" on an expanded prefab node;
  // "Child/Path:pos" (or scale, rot, active) places a child where this screen needs it.
  void ApplyOverride(json* root, const std::string& key, const json& value,
                     const std::string& prefab, const std::string& where) {
    // The part before the colon is the child, the rest the field: "Card/No:Image.size" gives child
    // Card/No, type Image and field size. Without a colon the prefab's root node is meant.
    std::string childPath, spec = key;
    if (size_t colon = key.find(':'); colon != std::string::npos) {
      childPath = key.substr(0, colon);
      spec = key.substr(colon + 1);
    }
    // Placement needs a child path, because the root's own placement is written directly on the
    // instance.
    const bool placement = !childPath.empty() &&
                           (spec == "pos" || spec == "scale" || spec == "rot" || spec == "active");
    size_t dot = spec.find('.');
    if (!placement && (dot == std::string::npos || dot == 0 || dot + 1 >= spec.size())) {
      Fault(where, "\"with\" key " + Quoted(key) + " is not \"Type.field\" or \"Child:pos\"");
      return;
    }
    json* node = root;
    std::stringstream parts(childPath);
    std::string part;
    // Goes down one child name at a time and takes the first child with that name. An empty path
    // skips the loop and stays at the root.
    while (!childPath.empty() && std::getline(parts, part, '/')) {
      json* next = nullptr;
      if (node->contains("children"))
        for (auto& ch : (*node)["children"])
          if (ch.is_object() && ch.value("name", std::string()) == part) {
            next = &ch;
            break;
          }
      if (!next) {
        Fault(where, "prefab " + Quoted(prefab) + " has no child " + Quoted(childPath));
        return;
      }
      node = next;
    }
    if (placement) {
      (*node)[spec] = value;
      return;
    }
    std::string type = spec.substr(0, dot), rest = spec.substr(dot + 1);
    json* comp = nullptr;
    // The type must be written as the prefab writes it; a base type does not match here. Of
    // several components of one type, the first is changed.
    if (node->contains("components") && (*node)["components"].is_array())
      for (auto& c : (*node)["components"])
        if (c.is_object() && c.value("type", std::string()) == type) {
          comp = &c;
          break;
        }
    if (!comp) {
      Fault(where, "prefab " + Quoted(prefab) + " has no " + type +
                       (childPath.empty() ? std::string() : " on " + childPath));
      return;
    }
    // Walk "a[0].b" inside the component's JSON.
    json* cur = comp;
    // For "list[0].key" the first round steps into list, then into entry 0 and over the dot; the
    // second finds that key is the last part and sets it.
    size_t i = 0;
    while (i < rest.size()) {
      size_t end = rest.find_first_of(".[", i);
      std::string field = rest.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? rest.size() : end;
      bool last = i >= rest.size();
      if (!field.empty()) {
        if (!cur->is_object()) break;
        // A field the prefab did not set is added. Whether the type has such a field is found out
        // in BuildComponent.
        if (last) {
          (*cur)[field] = value;
          return;
        }
        // A missing field in mid-path becomes null, which is no object or list, so the walk ends
        // in the fault at the bottom.
        cur = &(*cur)[field];
      }
      if (i < rest.size() && rest[i] == '.') {
        ++i;
        continue;
      }
      if (i < rest.size() && rest[i] == '[') {
        size_t close = rest.find(']', i);
        if (close == std::string::npos) break;
        int idx = std::atoi(rest.substr(i + 1, close - i - 1).c_str());
        if (!cur->is_array() || idx < 0 || idx >= static_cast<int>(cur->size())) {
          Fault(where, "\"with\" key " + Quoted(key) + ": no entry " + std::to_string(idx));
          return;
        }
        cur = &(*cur)[idx];
        i = close + 1;
        // A key that ends in an index replaces the whole entry.
        if (i >= rest.size()) {
          *cur = value;
          return;
        }
        if (rest[i] == '.') ++i;
      }
    }
    // Reached when the path runs through a value that is not an object or when a bracket is not
    // closed.
    Fault(where, "\"with\" key " + Quoted(key) + " cannot be applied");
  }

  // ---- building ----

  void BuildList(const json& list, SceneObject* parent, const std::string& parentPath) {
    // Does in one go what LoaderJob spreads over several steps with the same two calls.
    PushList(list, parent, parentPath);
    BuildSome(SIZE_MAX);
  }

  // Objects wait on a stack, the next one last, so a build spread over frames makes them in the
  // order a build in one go does.
  void PushList(const json& list, SceneObject* parent, const std::string& parentPath) {
    // Pushed in reverse so that the first entry is popped first. The stack keeps pointers into
    // `list`, so that JSON must stay alive and unchanged until BuildSome has emptied it. For roots
    // A (with children B and C) and D, the objects are made as A, B, C, D.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      todo_.push_back({&*it, parent, parentPath});
  }
  // Makes up to `count` objects; true when none are left.
  bool BuildSome(size_t count) {
    // Making a node pushes its children, so the stack can grow during the loop; `count` limits the
    // objects made in this call, not the size of the tree.
    for (size_t i = 0; i < count && !todo_.empty(); ++i) {
      PendingNode n = std::move(todo_.back());
      todo_.pop_back();
      BuildNode(*n.node, n.parent, n.parentPath);
      ++made;
    }
    return todo_.empty();
  }

  // Makes the object and its components and applies its placement. Field values, bindings and
  // clips are just noted, because they may name objects that do not exist yet.
  void BuildNode(const json& node, SceneObject* parent, const std::string& parentPath) {
    std::string name = "Object";
    if (node.contains("name")) {
      if (node["name"].is_string())
        name = node["name"].get<std::string>();
      else
        Fault(JoinPath(parentPath, "?"), "\"name\" must be a text");
    }
    std::string where = JoinPath(parentPath, name);
    at_ = where;
    SceneObject* o = parent ? parent->AddChild(name) : scene_.CreateRoot(name);

    for (auto& [k, v] : node.items()) {
      if (k == "name" || k == "components" || k == "children") continue;
      if (k == "tag") {
        if (v.is_string())
          o->tag = v.get<std::string>();
        else
          Fault(where, "\"tag\" must be a text");
      } else if (k == "active") {
        if (v.is_boolean())
          o->SetActive(v.get<bool>());
        else
          Fault(where, "\"active\" must be true or false");
      } else if (k == "pos") {
        std::string err = detail::SetFromJson(o->localPosition, v, *this);
        if (!err.empty()) Fault(where, "pos: " + err);
      } else if (k == "scale") {
        // One number scales all three axes, two numbers set x and y with z at 1, and other forms
        // go to the general vector reader.
        float s = 0, t = 0;
        if (v.is_number()) {
          if (JsonToFloat(v, &s))
            o->localScale = {s, s, s};
          else
            Fault(where, "scale: number out of range");
        } else if (v.is_array() && v.size() == 2 && JsonToFloat(v[0], &s) &&
                   JsonToFloat(v[1], &t)) {
          o->localScale = {s, t, 1};
        } else {
          std::string err = detail::SetFromJson(o->localScale, v, *this);
          if (!err.empty()) Fault(where, "scale: " + err);
        }
      } else if (k == "rot") {
        if (!JsonToFloat(v, &o->localRotation)) Fault(where, "rot: expected a number in range");
      } else if (k == "persistent") {
        if (!v.is_boolean())
          Fault(where, "\"persistent\" must be true or false");
        else if (v.get<bool>() && parent)
          Fault(where, "only root objects can be persistent");
        else if (v.get<bool>())
          o->MarkPersistent();
      } else if (k == "prefab" || k == "generate" || k == "with") {
        // Expansion has resolved the prefabs and generators, so such a key here is out of place,
        // for example a "with" on a node that has no "prefab".
        Fault(where, Quoted(k) + " is not expected here");
      } else {
        Fault(where, "unknown key " + Quoted(k));
      }
    }

    if (node.contains("components")) {
      const json& comps = node["components"];
      if (!comps.is_array())
        Fault(where, "\"components\" must be a list");
      else
        for (auto& cj : comps) BuildComponent(cj, o, where);
    }
    // The children go onto the stack instead of being built by recursion, which is what lets
    // BuildSome stop between any two objects.
    if (node.contains("children")) {
      if (!node["children"].is_array())
        Fault(where, "\"children\" must be a list");
      else
        PushList(node["children"], o, where);
    }
  }

  void BuildComponent(const json& cj, SceneObject* o, const std::string& where) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      Fault(where, "a component needs \"type\"");
      return;
    }
    std::string typeName = cj["type"].get<std::string>();
    const TypeInfo* t = Registry::Get().Find(typeName);
    // A registered type without a create function cannot be made from a file and is reported like
    // an unknown one.
    if (!t || !t->create) {
      Fault(where, "unknown component type " + Quoted(typeName));
      return;
    }
    std::unique_ptr<Component> made;
    try {
      made = t->create();
    } catch (const std::exception& e) {
      Fault(where, typeName + " could not be made: " + e.what());
      return;
    }
    if (!made) {
      Fault(where, typeName + " could not be made");
      return;
    }
    t->Stamp(*made);
    Component* c = o->AddComponent(std::move(made));
    const TypeInfo* buttonType = Registry::Get().Find("Button");
    const TypeInfo* animatorType = Registry::Get().Find("Animator");
    for (auto& [k, v] : cj.items()) {
      if (k == "type") continue;
      // "enabled" works for a type that does not register it as a field. A type that does gets it
      // through its own field further down, like its other fields.
      if (k == "enabled" && !t->FindField("enabled")) {
        if (v.is_boolean())
          c->enabled = v.get<bool>();
        else
          Fault(where, typeName + ".enabled: expected true or false");
        continue;
      }
      // Set aside because the targets may be objects made later. The test with IsA also accepts
      // types derived from Button; the same goes for animators below.
      if (k == "onClick" && t->IsA(buttonType)) {
        if (auto* b = dynamic_cast<Button*>(c)) buttons_.push_back({b, o, v, where});
        continue;
      }
      if (k == "clips" && t->IsA(animatorType)) {
        if (auto* a = dynamic_cast<Animator*>(c)) animators_.push_back({a, o, v, where});
        continue;
      }
      // Points refer to no other object, so they are read at once. On another component the key
      // goes on to the ordinary field lookup.
      if (k == "points") {
        if (auto* p = dynamic_cast<PolygonArea*>(c)) {
          ReadPoints(p, v, where);
          continue;
        }
      }
      const FieldInfo* f = t->FindField(k);
      if (!f) {
        Fault(where, "unknown field " + typeName + "." + k);
        continue;
      }
      // The value is copied, so the second pass does not depend on the node it came from.
      fields_.push_back({c, f, typeName, v, where});
    }
  }

  void ReadPoints(PolygonArea* p, const json& v, const std::string& where) {
    if (!v.is_array()) {
      Fault(where, "PolygonArea.points: expected a list of [x, y]");
      return;
    }
    p->points.clear();
    for (auto& e : v) {
      Vec2 pt;
      std::string err = detail::SetFromJson(pt, e, *this);
      if (!err.empty()) {
        Fault(where, "PolygonArea.points: " + err);
        // One bad point ends the list with one fault, instead of one for each point that follows.
        return;
      }
      p->points.push_back(pt);
    }
  }

  // Second pass: every object exists, so references resolve.
  void SetFields() {
    for (auto& p : fields_) {
      at_ = p.where;
      json value = p.value;
      // A field's value may itself come from a generator, whose output then stands in for it.
      if (value.is_object() && value.contains("generate")) {
        json made;
        if (!RunGenerator(value, &made, p.where)) continue;
        value = std::move(made);
      }
      std::string err;
      try {
        // The setter returns an empty text for success and the reason otherwise.
        err = p.field->set(*p.component, value, *this);
      } catch (const std::exception& e) {
        err = e.what();
      }
      if (!err.empty()) Fault(p.where, p.type + "." + p.field->name + ": " + err);
    }
    for (auto& b : buttons_) ReadBindings(b);
    for (auto& a : animators_) ReadClips(a);
  }

  // ---- bindings ----

  // Parses {"call": "Type.Method", "arg": V} against `target`; false with a fault when wrong.
  bool ReadCall(const json& j, SceneObject* target, const std::string& where,
                const std::string& what, std::string* type, std::string* method, MethodArg* arg) {
    // Type, method, argument and target are all checked while loading, so a wrong binding fails
    // the load instead of the later click or clip event.
    if (!j.contains("call") || !j["call"].is_string()) {
      Fault(where, what + ": needs \"call\": \"Type.Method\"");
      return false;
    }
    std::string call = j["call"].get<std::string>();
    // Split at the last dot, so a type name may contain dots itself.
    size_t dot = call.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= call.size()) {
      Fault(where, what + ": " + Quoted(call) + " is not \"Type.Method\"");
      return false;
    }
    *type = call.substr(0, dot);
    *method = call.substr(dot + 1);
    const TypeInfo* t = Registry::Get().Find(*type);
    if (!t) {
      Fault(where, what + ": unknown component type " + Quoted(*type));
      return false;
    }
    const MethodInfo* m = t->FindMethod(*method);
    if (!m) {
      Fault(where, what + ": unknown method " + call);
      return false;
    }
    bool ok = true;
    *arg = std::monostate{};
    ArgKind given = ArgKind::None;
    if (j.contains("arg") && !j["arg"].is_null()) {
      const json& a = j["arg"];
      int i = 0;
      float f = 0;
      // A whole number too large for an int goes on to the next branch: 5000000000 becomes a
      // float, which a method taking a float accepts and one taking an int refuses.
      if (a.is_number_integer() && JsonToInt(a, &i)) {
        given = ArgKind::Int;
        *arg = i;
      } else if (a.is_number() && JsonToFloat(a, &f)) {
        given = ArgKind::Float;
        *arg = f;
      } else if (a.is_number()) {
        Fault(where, what + ": \"arg\" is out of range");
        return false;
      } else if (a.is_string()) {
        given = ArgKind::Text;
        *arg = a.get<std::string>();
      } else if (a.is_object() && a.contains("object") && a["object"].is_string()) {
        given = ArgKind::Object;
        SceneObject* o = Resolve(a["object"].get<std::string>());
        if (!o) {
          Fault(where, what + ": no object at " + Quoted(a["object"].get<std::string>()));
          // Reading goes on after a missing object, so a wrong argument kind or target is reported
          // in the same run.
          ok = false;
        }
        *arg = o;
      } else {
        Fault(where, what + ": \"arg\" must be a number, a text or {\"object\": PATH}");
        return false;
      }
    }
    bool match = given == m->arg;
    // A whole number in the file is fine for a float method: 2 is passed as 2.0.
    if (m->arg == ArgKind::Float && given == ArgKind::Int) {
      match = true;
      *arg = static_cast<float>(std::get<int>(*arg));
    }
    if (m->arg == ArgKind::Int && given == ArgKind::Float) {
      float f = std::get<float>(*arg);
      // A float passes as an int when it is whole, so 2.0 becomes 2 and 2.5 is refused. The range
      // is tested first because casting a float outside it is undefined.
      if (f >= -2147483648.f && f < 2147483648.f && static_cast<float>(static_cast<int>(f)) == f) {
        match = true;
        *arg = static_cast<int>(f);
      }
    }
    if (!match) {
      Fault(where,
            what + ": " + call + " takes " + KindName(m->arg) + ", given " + KindName(given));
      return false;
    }
    // The target needs a component of the named type or of one derived from it.
    if (target) {
      bool has = false;
      for (auto& c : target->components())
        if (c->type() && c->type()->IsA(t)) has = true;
      if (!has) {
        Fault(where, what + ": " + target->Path() + " has no " + *type);
        return false;
      }
    }
    return ok;
  }

  struct PendingButton {
    Button* button;
    SceneObject* holder;
    json value;
    std::string where;
  };

  void ReadBindings(const PendingButton& p) {
    at_ = p.where;
    if (!p.value.is_array()) {
      Fault(p.where, "Button.onClick: expected a list of bindings");
      return;
    }
    // The list in the file replaces bindings the button may already have.
    p.button->onClick.clear();
    for (size_t i = 0; i < p.value.size(); ++i) {
      const json& b = p.value[i];
      std::string what = "Button.onClick[" + std::to_string(i) + "]";
      if (!b.is_object()) {
        Fault(p.where, what + ": expected {\"target\": PATH, \"call\": \"Type.Method\"}");
        continue;
      }
      Binding bind;
      // Without a "target" the call goes to the object that holds the button.
      bind.target = p.holder;
      if (b.contains("target") && !b["target"].is_null()) {
        if (!b["target"].is_string()) {
          Fault(p.where, what + ": \"target\" must be an object path");
          continue;
        }
        bind.target = Resolve(b["target"].get<std::string>());
        if (!bind.target) {
          Fault(p.where, what + ": no object at " + Quoted(b["target"].get<std::string>()));
          continue;
        }
      }
      for (auto& [k, v] : b.items()) {
        (void)v;
        if (k != "target" && k != "call" && k != "arg")
          Fault(p.where, what + ": unknown key " + Quoted(k));
      }
      if (!ReadCall(b, bind.target, p.where, what, &bind.type, &bind.method, &bind.arg)) continue;
      p.button->onClick.push_back(std::move(bind));
    }
  }

  // ---- clips ----

  struct PendingAnimator {
    Animator* animator;
    SceneObject* holder;
    json value;
    std::string where;
  };

  void ReadClips(const PendingAnimator& p) {
    at_ = p.where;
    if (!p.value.is_array()) {
      Fault(p.where, "Animator.clips: expected a list of clips");
      return;
    }
    p.animator->clips.clear();
    for (size_t i = 0; i < p.value.size(); ++i) {
      json cj = p.value[i];
      std::string what = "Animator.clips[" + std::to_string(i) + "]";
      // An entry whose single key is "clip" names a file; other entries are read as the clip
      // itself. "clip" beside other keys therefore ends in a fault, as a clip has no such key.
      if (cj.is_object() && cj.contains("clip") && cj.size() == 1) {
        if (!cj["clip"].is_string()) {
          Fault(p.where, what + ": \"clip\" must be a clip name");
          continue;
        }
        std::string clipName = cj["clip"].get<std::string>();
        std::string text, err;
        if (!ReadFile((std::filesystem::path(clipsDir_) / (clipName + ".json")).string(), &text)) {
          Fault(p.where, what + ": missing clip file " + Quoted(clipName));
          continue;
        }
        json loaded;
        if (!ScreenLoader::ParseJsonc(text, &loaded, &err)) {
          Fault(p.where, what + ": clips/" + clipName + ".json: " + err);
          continue;
        }
        // A clip file without a name takes its file's name, so defaultClip can refer to it.
        if (loaded.is_object() && !loaded.contains("name")) loaded["name"] = clipName;
        cj = std::move(loaded);
      }
      Clip clip;
      if (ReadClip(cj, p.holder, p.where, what, &clip))
        p.animator->clips.push_back(std::move(clip));
    }
  }

  bool ReadClip(const json& cj, SceneObject* holder, const std::string& where, std::string what,
                Clip* clip) {
    if (!cj.is_object()) {
      Fault(where, what + ": expected a clip object");
      return false;
    }
    if (!cj.contains("name") || !cj["name"].is_string()) {
      Fault(where, what + ": a clip needs a \"name\"");
      return false;
    }
    clip->name = cj["name"].get<std::string>();
    what = "clip " + Quoted(clip->name);
    bool hasLength = false;
    bool ok = ReadClipSettings(cj, where, what, clip, &hasLength);
    float lastTime = 0;
    if (cj.contains("tracks")) {
      if (!cj["tracks"].is_array()) {
        Fault(where, what + ": \"tracks\" must be a list");
        return false;
      }
      // &= evaluates its right side even when ok is already false, so the tracks after a bad one
      // are still read and their faults named.
      for (auto& tj : cj["tracks"]) ok &= ReadTrack(tj, holder, where, what, clip, &lastTime);
    }
    if (cj.contains("events")) {
      if (!cj["events"].is_array()) {
        Fault(where, what + ": \"events\" must be a list");
        return false;
      }
      for (auto& ej : cj["events"]) ok &= ReadClipEvent(ej, holder, where, what, clip, &lastTime);
      // Stable, so events at the same time keep their order in the file.
      std::stable_sort(clip->events.begin(), clip->events.end(),
                       [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // Without a "length" the clip lasts until its latest key or event: keys at 0 and 0.5 and an
    // event at 0.8 give 0.8. If nothing lies after 0, the length keeps its default.
    if (!hasLength && lastTime > 0) clip->length = lastTime;
    return ok;
  }

  // A clip's own keys besides its tracks and events: "length" and "loop".
  bool ReadClipSettings(const json& cj, const std::string& where, const std::string& what,
                        Clip* clip, bool* hasLength) {
    bool ok = true;
    for (auto& [k, v] : cj.items()) {
      if (k == "name" || k == "tracks" || k == "events") continue;
      if (k == "length" && JsonToFloat(v, &clip->length)) {
        *hasLength = true;
      } else if (k == "loop" && v.is_boolean()) {
        clip->loop = v.get<bool>();
      } else {
        Fault(where, what + ": bad or unknown key " + Quoted(k));
        ok = false;
      }
    }
    return ok;
  }

  // One track: the object below the animator it moves, the property and its keys in time order.
  bool ReadTrack(const json& tj, SceneObject* holder, const std::string& where,
                 const std::string& what, Clip* clip, float* lastTime) {
    static const std::map<std::string, ClipTrack::Prop> kProps = {
        {"posX", ClipTrack::PosX},         {"posY", ClipTrack::PosY},
        {"scaleX", ClipTrack::ScaleX},     {"scaleY", ClipTrack::ScaleY},
        {"rotation", ClipTrack::Rotation}, {"alpha", ClipTrack::Alpha},
        {"active", ClipTrack::Active},     {"picture", ClipTrack::PictureProp}};
    ClipTrack track;
    if (!tj.is_object()) {
      Fault(where, what + ": a track must be an object");
      return false;
    }
    bool ok = true;
    // value() throws when "path" is there but is not a text. The catch around the build turns that
    // into a fault at the object in at_.
    track.path = tj.value("path", std::string());
    if (!track.path.empty() && !holder->Find(track.path)) {
      Fault(where, what + ": no object " + Quoted(track.path) + " below the animator");
      // The track is read on although its object is missing, so faults in its keys come up in the
      // same run.
      ok = false;
    }
    std::string prop = tj.value("prop", std::string());
    auto pit = kProps.find(prop);
    if (pit == kProps.end()) {
      Fault(where, what + ": unknown prop " + Quoted(prop));
      return false;
    }
    track.prop = pit->second;
    if (!tj.contains("keys") || !tj["keys"].is_array()) {
      Fault(where, what + ": a track needs \"keys\": [[time, value], ...]");
      return false;
    }
    for (auto& kj : tj["keys"]) {
      ClipTrack::Key key;
      if (!ReadTrackKey(kj, track.prop, where, what, &key, &ok)) continue;
      *lastTime = std::max(*lastTime, key.time);
      track.keys.push_back(key);
    }
    // Files may list keys in any order; keys with the same time keep theirs.
    std::stable_sort(
        track.keys.begin(), track.keys.end(),
        [](const ClipTrack::Key& a, const ClipTrack::Key& b) { return a.time < b.time; });
    clip->tracks.push_back(std::move(track));
    return ok;
  }

  // [time, value]: false when the key is dropped; *ok turns false on any fault.
  bool ReadTrackKey(const json& kj, ClipTrack::Prop prop, const std::string& where,
                    const std::string& what, ClipTrack::Key* key, bool* ok) {
    if (!kj.is_array() || kj.size() != 2 || !JsonToFloat(kj[0], &key->time)) {
      Fault(where, what + ": a key is [time, value]");
      *ok = false;
      return false;
    }
    const json& val = kj[1];
    if (prop == ClipTrack::PictureProp) {
      if (!val.is_string()) {
        Fault(where, what + ": a picture key needs a picture path");
        *ok = false;
        return false;
      }
      key->picture = val.get<std::string>();
      // An empty picture path is allowed and not looked up.
      if (!key->picture.empty() && !PictureExists(key->picture)) {
        Fault(where, what + ": no picture " + Quoted(key->picture));
        *ok = false;
      }
    } else if (val.is_boolean()) {
      // Lets a track such as "active" be written with true and false, stored as 1 and 0.
      key->value = val.get<bool>() ? 1.f : 0.f;
    } else if (!JsonToFloat(val, &key->value)) {
      Fault(where, what + ": a key value must be a number");
      *ok = false;
      return false;
    }
    return true;
  }

  // One event: a bound method called on an object below the animator at its time.
  bool ReadClipEvent(const json& ej, SceneObject* holder, const std::string& where,
                     const std::string& what, Clip* clip, float* lastTime) {
    ClipEvent ev;
    if (!ej.is_object()) {
      Fault(where, what + ": an event must be an object");
      return false;
    }
    // Checked first because value() below would throw on another type. An event without a time
    // happens at 0.
    if (ej.contains("time") && !ej["time"].is_number()) {
      Fault(where, what + ": event \"time\" must be a number");
      return false;
    }
    ev.time = ej.value("time", 0.f);
    ev.path = ej.contains("path") && ej["path"].is_string() ? ej["path"].get<std::string>()
                                                            : std::string();
    SceneObject* target = ev.path.empty() ? holder : holder->Find(ev.path);
    if (!target) {
      Fault(where, what + ": no object " + Quoted(ev.path) + " below the animator");
      return false;
    }
    if (!ReadCall(ej, target, where, what + " event", &ev.type, &ev.method, &ev.arg)) return false;
    *lastTime = std::max(*lastTime, ev.time);
    clip->events.push_back(std::move(ev));
    return true;
  }

  // Must come after SetFields, which sets both the defaultClip field and the clips it is compared
  // with.
  void CheckAnimators() {
    for (auto& a : animators_) {
      const std::string& d = a.animator->defaultClip;
      if (d.empty()) continue;
      bool found = false;
      for (auto& c : a.animator->clips)
        if (c.name == d) found = true;
      if (!found) Fault(a.where, "Animator.defaultClip " + Quoted(d) + " is not one of its clips");
    }
  }

 private:
  // Borrows its JSON node, unlike the pending entries for fields, buttons and animators, which
  // keep a copy.
  struct PendingNode {
    const json* node;
    SceneObject* parent;
    std::string parentPath;
  };
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    std::string type;
    json value;
    std::string where;
  };

  Engine& engine_;
  Scene& scene_;
  std::string file_, prefabsDir_, clipsDir_;
  const std::map<std::string, Generator>& generators_;
  // Lives as long as one build, so a prefab file is read again by the next load.
  std::map<std::string, json> prefabCache_;
  std::vector<std::string> prefabChain_;  // prefabs being expanded, outermost first
  std::vector<PendingNode> todo_;         // objects still to make, the next one last

 public:
  std::string at_;  // the object being read, for a fault no check foresaw
  std::vector<PendingField> fields_;
  std::vector<PendingButton> buttons_;
  std::vector<PendingAnimator> animators_;
};

}  // namespace

ScreenLoader::ScreenLoader(std::string screensDir, std::string prefabsDir)
    : screensDir_(std::move(screensDir)), prefabsDir_(std::move(prefabsDir)) {}

// A second generator of the same name replaces the first. Factory and AsyncFactory work on a copy
// of the loader, so generators must be added before they are called.
void ScreenLoader::AddGenerator(const std::string& name, Generator g) {
  generators_[name] = std::move(g);
}

bool ScreenLoader::ReadJsoncFile(const std::string& path, nlohmann::json* out, std::string* error) {
  return ReadJsonFile(path, out, error);
}

bool ScreenLoader::ParseJsonc(const std::string& text, nlohmann::json* out, std::string* error) {
  return ParseJsonText(text, out, error);
}

namespace {

// A screen file read and expanded (prefabs and generators into plain nodes), its objects not
// yet made: the part of a build that touches no engine state.
struct Expanded {
  // Declared before `build`, which refers to it, and so destroyed after it.
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Build> build;
  json nodes;
  std::vector<std::string> faults;  // of the parse, before there is a build
};

// "paths": {"name": [[x, y], [x, y, z], ...]}: world points, at least one per path.
void ReadPaths(Build& b, const json& paths, Scene* scene) {
  if (!paths.is_object()) {
    b.Fault("", "\"paths\" must map names to lists of points");
    return;
  }
  for (auto& [name, points] : paths.items()) {
    const std::string where = "paths/" + name;
    if (!points.is_array() || points.empty()) {
      b.Fault(where, "expected a non-empty list of points");
      continue;
    }
    std::vector<Vec3> out;
    for (auto& p : points) {
      const bool ok = p.is_array() && (p.size() == 2 || p.size() == 3) &&
                      std::all_of(p.begin(), p.end(), [](const json& n) {
                        return n.is_number() && std::isfinite(n.get<double>()) &&
                               std::abs(n.get<double>()) < 1e7;
                      });
      // One bad point discards the whole path, so no path is stored with points missing from it.
      if (!ok) {
        b.Fault(where, "a point is [x, y] or [x, y, z] in finite numbers");
        out.clear();
        break;
      }
      // A point of two numbers gets z = 0.
      out.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0});
    }
    if (!out.empty()) scene->paths[name] = std::move(out);
  }
}

Expanded ExpandScene(Engine& engine, const std::string& name, const std::string& text,
                     const std::string& label, const std::string& prefabsDir,
                     const std::string& clipsDir, const std::map<std::string, Generator>& gens) {
  Expanded x;
  json doc;
  std::string err;
  if (!ScreenLoader::ParseJsonc(text, &doc, &err)) {
    // There is no Build yet to take the fault, so it goes into the result's own list; a null build
    // then tells the caller that parsing failed.
    x.faults.push_back(label + ": " + err);
    return x;
  }
  x.scene = std::make_unique<Scene>(engine, name);
  x.build = std::make_unique<Build>(engine, *x.scene, label, prefabsDir, clipsDir, gens);
  Build& b = *x.build;
  if (!doc.is_object() || !doc.contains("objects")) {
    b.Fault("", "expected {\"objects\": [...]}");
    return x;
  }
  for (auto& [k, v] : doc.items()) {
    (void)v;
    if (k != "objects" && k != "paths") b.Fault("", "unknown key " + Quoted(k));
  }
  if (doc.contains("paths")) ReadPaths(b, doc["paths"], x.scene.get());
  // A value of a type no check foresaw is a fault of this file, never an abort.
  try {
    // Roots have an empty parent path and depth 0.
    x.nodes = b.ExpandList(doc["objects"], "", 0);
  } catch (const std::exception& e) {
    b.Fault(b.at_, "unexpected value: " + JsonFault(e));
  }
  return x;
}

std::unique_ptr<Scene> FinishScene(Expanded& x, std::vector<std::string>* faults) {
  for (auto& f : x.faults) faults->push_back(f);
  if (!x.build) return nullptr;
  Build& b = *x.build;
  // A tree with faults has nodes missing, and building it would add misleading faults about
  // objects that were dropped.
  if (b.faults.empty()) {
    try {
      // The order matters: all objects must exist before fields refer to them, and the clips must
      // be read before the default clip is checked.
      b.BuildList(x.nodes, nullptr, "");
      b.SetFields();
      b.CheckAnimators();
    } catch (const std::exception& e) {
      b.Fault(b.at_, "unexpected value: " + JsonFault(e));
    }
  }
  for (auto& f : b.faults) faults->push_back(f);
  // A single fault is enough to give up the scene; a partly built one is not handed out.
  if (!b.faults.empty()) return nullptr;
  return std::move(x.scene);
}

std::unique_ptr<Scene> BuildScene(Engine& engine, const std::string& name, const std::string& text,
                                  const std::string& label, const std::string& prefabsDir,
                                  const std::string& clipsDir,
                                  const std::map<std::string, Generator>& gens,
                                  std::vector<std::string>* faults) {
  Expanded x = ExpandScene(engine, name, text, label, prefabsDir, clipsDir, gens);
  return FinishScene(x, faults);
}

std::string ClipsDir(const std::string& screensDir) {
  // The clips folder lies beside the screens folder: "data/screens" gives "data/clips". With a
  // slash at the end, parent_path would strip just the slash, so the path must come without one.
  return (std::filesystem::path(screensDir).parent_path() / "clips").string();
}

std::string Summary(const std::vector<std::string>& faults) {
  if (faults.empty()) return {};
  // Three faults give the first one followed by "(and 2 more)".
  std::string s = faults[0];
  if (faults.size() > 1) s += " (and " + std::to_string(faults.size() - 1) + " more)";
  return s;
}

}  // namespace

std::unique_ptr<Scene> ScreenLoader::LoadFromText(Engine& engine, const std::string& name,
                                                  const std::string& text,
                                                  const std::string& fileLabel,
                                                  std::string* error) {
  // Held for the whole build, so generators do not run for two builds at once, not even with an
  // expansion on another thread.
  std::lock_guard lock(*buildMu_);
  std::vector<std::string> faults;
  auto scene = BuildScene(engine, name, text, fileLabel, prefabsDir_, ClipsDir(screensDir_),
                          generators_, &faults);
  if (!scene && error) *error = Summary(faults);
  return scene;
}

std::unique_ptr<Scene> ScreenLoader::Load(Engine& engine, const std::string& name,
                                          std::string* error) {
  std::string label = "screens/" + name + ".json";
  std::string text;
  if (!ReadFile((std::filesystem::path(screensDir_) / (name + ".json")).string(), &text)) {
    if (error) *error = label + ": no such screen file";
    return nullptr;
  }
  return LoadFromText(engine, name, text, label, error);
}

bool ScreenLoader::Check(Engine& engine, const std::string& name,
                         std::vector<std::string>* faults) {
  std::string label = "screens/" + name + ".json";
  std::string text;
  if (!ReadFile((std::filesystem::path(screensDir_) / (name + ".json")).string(), &text)) {
    faults->push_back(label + ": no such screen file");
    return false;
  }
  // The caller may pass a list that already holds faults, for example of other screens, so the
  // result is judged by whether it has grown.
  size_t before = faults->size();
  std::lock_guard lock(*buildMu_);
  auto scene = BuildScene(engine, name, text, label, prefabsDir_, ClipsDir(screensDir_),
                          generators_, faults);
  // Faults only a component can see in what its fields point at (pictures that must match).
  if (scene) {
    std::vector<std::string> own;
    // The scene is built just for this check and dropped at the end. Components report without the
    // file name, which is added below.
    scene->ForEachObject([&](SceneObject& o) {
      for (const auto& c : o.components()) c->CheckContent(&own);
    });
    for (auto& f : own) faults->push_back(label + ": " + f);
  }
  return scene != nullptr && faults->size() == before;
}

namespace {

// The expansion runs on a thread of its own from the moment the load is asked for; builds of
// one loader take turns (the game's generators keep caches of their own).
// The browser build has one thread: there the expansion runs when the screen is finished.
#ifdef __EMSCRIPTEN__
constexpr std::launch kExpandPolicy = std::launch::deferred;
#else
constexpr std::launch kExpandPolicy = std::launch::async;
#endif

// Objects made per frame of an asynchronous build: on the dress-up screens (some 1,800 objects
// and 6,000 fields) 200 objects cost 0.6-1.1 ms on a desktop, their fields 4-7 ms together. A
// count, not a time, keeps headless runs the same everywhere.
constexpr size_t kObjectsPerStep = 600;

// A load spread over frames. The file is read and expanded through the future; objects, then
// fields, are made by Step on the caller's thread. Step moves stage_ from Expanding through
// Building and Fields to Done, and a fault leads straight to Done. Finish hands over the scene, or
// the faults.
class LoaderJob final : public SceneJob {
 public:
  LoaderJob(std::shared_ptr<const ScreenLoader> loader, Engine& engine, std::string name,
            std::shared_ptr<std::mutex> mu, std::string screensDir, std::string prefabsDir)
      : name_(std::move(name)), release_(loader->releaser()), wait_(loader->waitForExpansion()) {
    const std::string label = "screens/" + name_ + ".json";
    const std::string file = (std::filesystem::path(screensDir) / (name_ + ".json")).string();
    // The task holds its own copies, among them a shared pointer that keeps the loader and its
    // generators alive while it runs. The engine is held by reference.
    expanded_ = std::async(kExpandPolicy, [loader, &engine, mu, label, file, prefabsDir, screensDir,
                                           name = name_] {
      std::lock_guard lock(*mu);
      std::string text;
      if (!ReadFile(file, &text)) {
        Expanded x;
        x.faults.push_back(label + ": no such screen file");
        return x;
      }
      return ExpandScene(engine, name, text, label, prefabsDir, ClipsDir(screensDir),
                         loader->generators());
    });
    mu_ = std::move(mu);
  }
  ~LoaderJob() override {
    // The future is still valid when Step never took the result. Waiting here matters because the
    // task uses the engine by reference; an exception is dropped, as nobody wants the result any
    // more.
    if (expanded_.valid()) {
      try {
        x_ = expanded_.get();
      } catch (const std::exception&) {
      }
    }
    // A load replaced or cancelled midway: its objects go now, never woken, the tree off the loop.
    x_.scene.reset();
    Release();
  }

  // Returns true once there is nothing left to do. A call that completes a stage may go on into
  // the next, so a small screen can pass through all of them at once.
  bool Step() override {
    if (stage_ == Stage::Expanding) {
      // (A deferred expansion, in the browser, runs here.)
      if (!wait_ && expanded_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return false;
      // get() throws again what the task threw; it becomes a fault of this screen.
      try {
        x_ = expanded_.get();
      } catch (const std::exception& e) {
        x_ = Expanded{};
        x_.faults.push_back("screens/" + name_ + ".json: " + e.what());
      }
      // A missing file or a parse fault leaves no build, so the null test comes first.
      stage_ = x_.build && x_.build->faults.empty() ? Stage::Building : Stage::Done;
      if (stage_ == Stage::Building) x_.build->PushList(x_.nodes, nullptr, "");
    }
    if (stage_ == Stage::Building) {
      Build& b = *x_.build;
      const size_t before = b.made;
      bool left = true;
      try {
        // A fault ends the building early, since the scene will be dropped anyway.
        left = !b.BuildSome(kObjectsPerStep) && b.faults.empty();
      } catch (const std::exception& e) {
        b.Fault(b.at_, "unexpected value: " + JsonFault(e));
        left = false;
      }
      if (left) return false;
      // A small screen is done in the frame it always was; a large one sets its fields next.
      stage_ = b.faults.empty() ? Stage::Fields : Stage::Done;
      // If this call made more than 300 objects, the fields wait for the next one. A screen of 250
      // objects finishes in one call; one of 1,800 takes three calls of 600 and a fourth for its
      // fields.
      if (stage_ == Stage::Fields && b.made - before > kObjectsPerStep / 2) return false;
    }
    if (stage_ == Stage::Fields) {
      Build& b = *x_.build;
      // Field values can run generators, which must not overlap with the expansion of another load
      // on its own thread.
      std::lock_guard lock(*mu_);
      try {
        b.SetFields();
        b.CheckAnimators();
      } catch (const std::exception& e) {
        b.Fault(b.at_, "unexpected value: " + JsonFault(e));
      }
      stage_ = Stage::Done;
    }
    return true;
  }

  std::unique_ptr<Scene> Finish(std::string* error) override {
    // Makes Step block until the expansion is there, so the loop below ends without spinning on a
    // result that is not ready.
    wait_ = true;
    while (!Step()) {
    }
    // Faults from before there was a build and those of the build are kept in two lists; the scene
    // is given out only if both are empty.
    std::vector<std::string> faults = x_.faults;
    if (x_.build)
      for (auto& f : x_.build->faults) faults.push_back(f);
    std::unique_ptr<Scene> scene;
    if (faults.empty())
      scene = std::move(x_.scene);
    else if (error)
      *error = Summary(faults);
    x_.scene.reset();
    Release();
    return scene;
  }

 private:
  enum class Stage { Expanding, Building, Fields, Done };

  // The expanded tree and the build's notes are freed off the main loop when a releaser is set.
  void Release() {
    // Finish and the destructor both call this; the second call finds nothing left and returns.
    if (!x_.build && x_.nodes.is_null()) return;
    // The pair can be moved but not copied. Holding it through a shared pointer makes the lambda
    // copyable, and without a releaser it is freed at the end of this function.
    auto garbage = std::make_shared<std::pair<std::unique_ptr<Build>, json>>(std::move(x_.build),
                                                                             std::move(x_.nodes));
    x_.nodes = json();
    if (release_)
      release_([garbage = std::move(garbage)]() mutable { garbage.reset(); });
  }

  std::string name_;
  ScreenLoader::Releaser release_;
  // While false, Step returns at once if the expansion is still running; true makes it wait.
  bool wait_;
  std::shared_ptr<std::mutex> mu_;
  std::future<Expanded> expanded_;
  Expanded x_;
  Stage stage_ = Stage::Expanding;
};

}  // namespace

AsyncSceneFactory ScreenLoader::AsyncFactory() {
  // The copy shares buildMu_ with this loader, so loads through either still take turns.
  auto self = std::make_shared<const ScreenLoader>(*this);
  return [self](Engine& engine, const std::string& name) -> std::unique_ptr<SceneJob> {
    return std::make_unique<LoaderJob>(self, engine, name, self->buildMu_, self->screensDir_,
                                       self->prefabsDir_);
  };
}

SceneFactory ScreenLoader::Factory() {
  // A copy: the factory stays valid whatever happens to this loader.
  auto self = std::make_shared<ScreenLoader>(*this);
  return [self](Engine& engine, const std::string& name, std::string* error) {
    return self->Load(engine, name, error);
  };
}

}  // namespace eng
