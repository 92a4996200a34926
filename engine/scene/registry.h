#pragma once
// The component registry: every component type registers once its type name, its fields and
// its bindable methods, under the names the screen files and scripts use.
//
//   eng::Register<Wardrobe>("Wardrobe")
//       .Field("Dress", &Wardrobe::Dress)                    // SceneObject*
//       .Field("DressGlow", &Wardrobe::DressGlow)            // std::vector<SceneObject*>
//       .Field("minute", &Wardrobe::match, &Match::minute)   // a member struct's field, flat
//       .Method("DressChange", &Wardrobe::DressChange)       // void(int)
//       .Method("DeleteDress", &Wardrobe::DeleteDress);      // void()
//
// Registration usually happens in a function the program calls once at start-up
// (see RegisterEngineTypes and the game's RegisterGameTypes).

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/math.h"
#include "engine/scene/scene.h"

namespace eng {

enum class FieldKind {
  Object,
  ObjectArray,
  Picture,
  PictureArray,
  Sound,
  SoundArray,
  Int,
  IntArray,
  Float,
  FloatArray,
  Bool,
  Text,
  TextArray,
  Color,
  Vec2,
  Vec3,
  Enum
};

// A field's value as scripts read it.
using FieldValue = std::variant<std::monostate, bool, int, float, std::string, SceneObject*>;

// An argument of a bound method: none, int, float, text or object.
using MethodArg = std::variant<std::monostate, int, float, std::string, SceneObject*>;
enum class ArgKind { None, Int, Float, Text, Object };

// Resolves object paths while a screen file is loading.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Returns null and records a fault naming `path` when it does not resolve.
  virtual SceneObject* Resolve(const std::string& path) = 0;
  virtual bool PictureExists(const std::string& path) = 0;
  virtual bool SoundExists(const std::string& path) = 0;
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::vector<std::string> enumNames;  // for Enum: names in value order
  // Sets the field from JSON; returns an error text (empty when fine).
  std::function<std::string(Component&, const nlohmann::json&, RefResolver&)> set;
  // Reads the field for scripts (arrays: the entry at `index`, or the size when index < 0).
  std::function<FieldValue(const Component&, int index)> get;
  // For Object / ObjectArray fields: every reference slot, for remapping deep copies.
  std::function<void(Component&, const std::function<void(SceneObject*&)>&)> forEachRef;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  const TypeInfo* base = nullptr;  // fields and methods of the base are found too

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
  bool IsA(const TypeInfo* other) const;
  void Stamp(Component& c) const { c.type_ = this; }
};

// A class-wide field or a field of a plain object (GameManager.ScenetoLoad), readable by scripts.
struct StaticFieldInfo {
  std::string type, name;
  std::function<FieldValue()> get;
};

class Registry {
 public:
  static Registry& Get();
  void AddStatic(const std::string& type, const std::string& field,
                 std::function<FieldValue()> get);
  const StaticFieldInfo* FindStatic(const std::string& type, const std::string& field) const;
  TypeInfo& Add(std::string name);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* FindByCppType(const std::type_info& t) const;
  void BindCppType(const std::type_info& t, const TypeInfo* info);
  std::vector<const TypeInfo*> All() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>> types_;
  std::map<const std::type_info*, const TypeInfo*> byCpp_;
  std::map<std::string, StaticFieldInfo> statics_;  // "Type.field"
};

namespace detail {
std::string SetFromJson(SceneObject*& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<SceneObject*>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(Picture& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<Picture>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(Sound& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<Sound>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(int& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<int>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(float& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<float>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(bool& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::string& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(std::vector<std::string>& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(Color& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(Vec2& slot, const nlohmann::json& j, RefResolver& r);
std::string SetFromJson(Vec3& slot, const nlohmann::json& j, RefResolver& r);

FieldValue ToFieldValue(const SceneObject* v);
FieldValue ToFieldValue(const Picture& v);
FieldValue ToFieldValue(const Sound& v);
FieldValue ToFieldValue(int v);
FieldValue ToFieldValue(float v);
FieldValue ToFieldValue(bool v);
FieldValue ToFieldValue(const std::string& v);
FieldValue ToFieldValue(const Color& v);  // "#rrggbbaa"
FieldValue ToFieldValue(const Vec2& v);   // "(x, y)"
FieldValue ToFieldValue(const Vec3& v);   // "(x, y, z)"

template <class V>
struct KindOf;
template <>
struct KindOf<SceneObject*> {
  static constexpr FieldKind k = FieldKind::Object;
};
template <>
struct KindOf<std::vector<SceneObject*>> {
  static constexpr FieldKind k = FieldKind::ObjectArray;
};
template <>
struct KindOf<Picture> {
  static constexpr FieldKind k = FieldKind::Picture;
};
template <>
struct KindOf<std::vector<Picture>> {
  static constexpr FieldKind k = FieldKind::PictureArray;
};
template <>
struct KindOf<Sound> {
  static constexpr FieldKind k = FieldKind::Sound;
};
template <>
struct KindOf<std::vector<Sound>> {
  static constexpr FieldKind k = FieldKind::SoundArray;
};
template <>
struct KindOf<int> {
  static constexpr FieldKind k = FieldKind::Int;
};
template <>
struct KindOf<std::vector<int>> {
  static constexpr FieldKind k = FieldKind::IntArray;
};
template <>
struct KindOf<float> {
  static constexpr FieldKind k = FieldKind::Float;
};
template <>
struct KindOf<std::vector<float>> {
  static constexpr FieldKind k = FieldKind::FloatArray;
};
template <>
struct KindOf<bool> {
  static constexpr FieldKind k = FieldKind::Bool;
};
template <>
struct KindOf<std::string> {
  static constexpr FieldKind k = FieldKind::Text;
};
template <>
struct KindOf<std::vector<std::string>> {
  static constexpr FieldKind k = FieldKind::TextArray;
};
template <>
struct KindOf<Color> {
  static constexpr FieldKind k = FieldKind::Color;
};
template <>
struct KindOf<Vec2> {
  static constexpr FieldKind k = FieldKind::Vec2;
};
template <>
struct KindOf<Vec3> {
  static constexpr FieldKind k = FieldKind::Vec3;
};

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  TypeBuilder& Base() {
    info_.base = Registry::Get().FindByCppType(typeid(B));
    return *this;
  }

  template <class V>
  TypeBuilder& Field(const std::string& name, V T::*member) {
    return FieldAt<V>(name, [member](T& t) -> V& { return t.*member; });
  }

  // A field kept in a member struct of the component, registered under its flat name, so a
  // controller can group its state by concern while screen files and scripts stay unchanged:
  //   .Field("minute", &DressUp::match, &DressUpMatch::minute)
  template <class S, class V>
  TypeBuilder& Field(const std::string& name, S T::*group, V S::*member) {
    return FieldAt<V>(name, [group, member](T& t) -> V& { return (t.*group).*member; });
  }

  // An enum stored as an int-like member, written in screen files by name or number.
  template <class E>
  TypeBuilder& EnumField(const std::string& name, E T::*member, std::vector<std::string> names) {
    return EnumAt<E>(
        name, [member](T& t) -> E& { return t.*member; }, std::move(names));
  }
  template <class S, class E>
  TypeBuilder& EnumField(const std::string& name, S T::*group, E S::*member,
                         std::vector<std::string> names) {
    return EnumAt<E>(
        name, [group, member](T& t) -> E& { return (t.*group).*member; }, std::move(names));
  }

  // The general form: `at` returns the field's storage inside a component of type T.
  template <class V, class At>
  TypeBuilder& FieldAt(const std::string& name, At at) {
    FieldInfo f;
    f.name = name;
    f.kind = detail::KindOf<V>::k;
    f.set = [at](Component& c, const nlohmann::json& j, RefResolver& r) {
      return detail::SetFromJson(at(static_cast<T&>(c)), j, r);
    };
    f.get = [at](const Component& c, int index) -> FieldValue {
      const V& v = at(const_cast<T&>(static_cast<const T&>(c)));
      if constexpr (detail::IsVector<V>::value) {
        if (index < 0) return static_cast<int>(v.size());
        if (index >= static_cast<int>(v.size())) return std::monostate{};
        if constexpr (std::is_same_v<V, std::vector<bool>>)
          return static_cast<bool>(v[index]);
        else
          return detail::ToFieldValue(v[index]);
      } else {
        return detail::ToFieldValue(v);
      }
    };
    if constexpr (std::is_same_v<V, SceneObject*>) {
      f.forEachRef = [at](Component& c, const std::function<void(SceneObject*&)>& fn) {
        fn(at(static_cast<T&>(c)));
      };
    } else if constexpr (std::is_same_v<V, std::vector<SceneObject*>>) {
      f.forEachRef = [at](Component& c, const std::function<void(SceneObject*&)>& fn) {
        for (auto& p : at(static_cast<T&>(c))) fn(p);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class E, class At>
  TypeBuilder& EnumAt(const std::string& name, At at, std::vector<std::string> names) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Enum;
    f.enumNames = names;
    f.set = [at, names](Component& c, const nlohmann::json& j, RefResolver&) -> std::string {
      if (j.is_number_integer()) {
        const bool fits = j.is_number_unsigned()
                              ? j.get<uint64_t>() <= INT_MAX
                              : j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
        if (!fits) return "enum value out of range";
        at(static_cast<T&>(c)) = static_cast<E>(j.get<int>());
        return {};
      }
      if (j.is_string())
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i] == j.get<std::string>()) {
            at(static_cast<T&>(c)) = static_cast<E>(i);
            return {};
          }
      return "expected one of the enum names";
    };
    f.get = [at, names](const Component& c, int) -> FieldValue {
      int v = static_cast<int>(at(const_cast<T&>(static_cast<const T&>(c))));
      if (v >= 0 && v < static_cast<int>(names.size())) return names[v];
      return v;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& Method(const std::string& name, void (T::*m)()) {
    info_.methods.push_back(
        {name, ArgKind::None, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); }});
    return *this;
  }
  TypeBuilder& Method(const std::string& name, void (T::*m)(int)) {
    info_.methods.push_back({name, ArgKind::Int, [m](Component& c, const MethodArg& a) {
                               (static_cast<T&>(c).*m)(ArgInt(a));
                             }});
    return *this;
  }
  TypeBuilder& Method(const std::string& name, void (T::*m)(float)) {
    info_.methods.push_back({name, ArgKind::Float, [m](Component& c, const MethodArg& a) {
                               (static_cast<T&>(c).*m)(ArgFloat(a));
                             }});
    return *this;
  }
  TypeBuilder& Method(const std::string& name, void (T::*m)(const std::string&)) {
    info_.methods.push_back({name, ArgKind::Text, [m](Component& c, const MethodArg& a) {
                               const std::string* s = std::get_if<std::string>(&a);
                               (static_cast<T&>(c).*m)(s ? *s : std::string());
                             }});
    return *this;
  }
  TypeBuilder& Method(const std::string& name, void (T::*m)(SceneObject*)) {
    info_.methods.push_back({name, ArgKind::Object, [m](Component& c, const MethodArg& a) {
                               SceneObject* const* o = std::get_if<SceneObject*>(&a);
                               (static_cast<T&>(c).*m)(o ? *o : nullptr);
                             }});
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  static int ArgInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
  }
  static float ArgFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0;
  }
  TypeInfo& info_;
};

// Registers T (default-constructible and copy-constructible) under `name`. Calling it again
// for the same name returns the existing entry's builder with the fields cleared.
template <class T>
TypeBuilder<T> Register(const std::string& name) {
  TypeInfo& info = Registry::Get().Add(name);
  info.create = [] { return std::unique_ptr<Component>(new T()); };
  info.clone = [](const Component& c) {
    return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
  };
  Registry::Get().BindCppType(typeid(T), &info);
  return TypeBuilder<T>(info);
}

// Registers the engine's built-in component types.
void RegisterEngineTypes();

}  // namespace eng
