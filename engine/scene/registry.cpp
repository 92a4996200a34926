// The component registry and the conversions between screen-file values and fields.

#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/loader/json_reader.h"
#include "engine/store/log.h"

namespace eng {

// ---- TypeInfo ----

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  // Searches from the most derived type down to its bases, so a field there hides a base field of
  // the same name. The pointer returned goes stale when the type is registered again, as Add
  // clears the list.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

// Compares TypeInfo addresses, which works because a name keeps one TypeInfo for good. A type
// counts as being itself.
bool TypeInfo::IsA(const TypeInfo* other) const {
  if (!other) return false;
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

// ---- Registry ----

Registry& Registry::Get() {
  static Registry* registry = new Registry();  // never freed: used during static destruction
  return *registry;
}

void Registry::AddStatic(const std::string& type, const std::string& field,
                         std::function<FieldValue()> get) {
  // Type and field form one key, such as "Shop.coins". Adding the same pair again replaces the
  // getter.
  StaticFieldInfo& s = statics_[type + "." + field];
  s.type = type;
  s.name = field;
  s.get = std::move(get);
}

const StaticFieldInfo* Registry::FindStatic(const std::string& type,
                                            const std::string& field) const {
  auto it = statics_.find(type + "." + field);
  return it == statics_.end() ? nullptr : &it->second;
}

TypeInfo& Registry::Add(std::string name) {
  auto& slot = types_[name];
  // A name registered again keeps its TypeInfo object, so pointers to it held in byCpp_ or as
  // another type's base stay valid. The old fields and methods are cleared, or they would be
  // listed twice.
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    slot->name = std::move(name);
  } else {
    slot->fields.clear();
    slot->methods.clear();
  }
  return *slot;
}

const TypeInfo* Registry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::FindByCppType(const std::type_info& t) const {
  // The map is keyed by the address of the type_info, and one type may have several such objects,
  // for instance across shared libraries. When the address misses, the loop compares the types
  // themselves.
  auto it = byCpp_.find(&t);
  if (it != byCpp_.end()) return it->second;
  for (auto& [k, v] : byCpp_)
    if (*k == t) return v;
  return nullptr;
}

void Registry::BindCppType(const std::type_info& t, const TypeInfo* info) {
  // A name taken over by another class: the old class must not be built or set as the new one.
  for (auto it = byCpp_.begin(); it != byCpp_.end();) {
    // If class A held the name "X" and class B now takes it, both would lead to the same TypeInfo,
    // so A's entry is dropped. The same class bound again passes untouched.
    if (it->second == info && *it->first != t) {
      LogLine("component type \"", info->name, "\" registered again for another class");
      it = byCpp_.erase(it);
    } else {
      ++it;
    }
  }
  byCpp_[&t] = info;
}

std::vector<const TypeInfo*> Registry::All() const {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : types_) out.push_back(t.get());
  return out;
}

// ---- values ----

namespace detail {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Converts into a separate vector and moves it in only when every entry succeeded, so a bad entry
// leaves the slot as it was. For ints, [1, 2, "x"] gives "entry 2: expected a whole number".
template <class T, class F>
std::string SetArray(std::vector<T>& slot, const nlohmann::json& j, F&& one) {
  if (!j.is_array()) return "expected an array";
  std::vector<T> out(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    std::string err = one(out[i], j[i]);
    if (!err.empty()) return "entry " + std::to_string(i) + ": " + err;
  }
  slot = std::move(out);
  return {};
}

// Reads two hex digits at `at`; the caller must have checked that they exist. "7f" gives 7 * 16 +
// 15 = 127. On a bad digit `out` is left alone.
bool Hex(const std::string& s, size_t at, int* out) {
  int v = 0;
  for (size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    v *= 16;
    if (c >= '0' && c <= '9')
      v += c - '0';
    else if (c >= 'a' && c <= 'f')
      v += c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      v += c - 'A' + 10;
    else
      return false;
  }
  *out = v;
  return true;
}

// Default stream formatting keeps six significant digits: 2.5 stays "2.5", but 1234567 becomes
// "1.23457e+06".
std::string Num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

// As in the other overloads, an empty result means success and any other text is the error. Null
// clears the reference; a path that does not resolve leaves the slot unchanged.
std::string SetFromJson(SceneObject*& slot, const nlohmann::json& j, RefResolver& r) {
  if (j.is_null()) {
    slot = nullptr;
    return {};
  }
  if (!j.is_string()) return "expected an object path";
  SceneObject* o = r.Resolve(j.get<std::string>());
  if (!o) return "no object at " + Quoted(j.get<std::string>());
  slot = o;
  return {};
}

std::string SetFromJson(std::vector<SceneObject*>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j,
                  [&r](SceneObject*& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(Picture& slot, const nlohmann::json& j, RefResolver& r) {
  if (j.is_null()) {
    slot = {};
    return {};
  }
  if (!j.is_string()) return "expected a picture path";
  std::string p = j.get<std::string>();
  // An empty path skips the existence check and, like null, leaves the field with no picture.
  if (!p.empty() && !r.PictureExists(p)) return "no picture " + Quoted(p);
  slot.path = p;
  return {};
}

std::string SetFromJson(std::vector<Picture>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j,
                  [&r](Picture& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(Sound& slot, const nlohmann::json& j, RefResolver& r) {
  if (j.is_null()) {
    slot = {};
    return {};
  }
  if (!j.is_string()) return "expected a sound path";
  std::string p = j.get<std::string>();
  if (!p.empty() && !r.SoundExists(p)) return "no sound " + Quoted(p);
  slot.path = p;
  return {};
}

std::string SetFromJson(std::vector<Sound>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j,
                  [&r](Sound& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(int& slot, const nlohmann::json& j, RefResolver&) {
  if (JsonToInt(j, &slot)) return {};
  // The conversion has already failed; this only picks the message. 3000000000 is whole but too
  // wide for a 32-bit int, so it is out of range, while 2.5 is not whole at all.
  int64_t wide = 0;
  if (JsonToInt64(j, &wide) ||
      (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()))
    return "whole number out of range";
  return "expected a whole number";
}

std::string SetFromJson(std::vector<int>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j, [&r](int& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(float& slot, const nlohmann::json& j, RefResolver&) {
  if (!j.is_number()) return "expected a number";
  if (!JsonToFloat(j, &slot)) return "number out of range";
  return {};
}

std::string SetFromJson(std::vector<float>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j,
                  [&r](float& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(bool& slot, const nlohmann::json& j, RefResolver&) {
  // Strict: 0, 1 and "true" are refused.
  if (!j.is_boolean()) return "expected true or false";
  slot = j.get<bool>();
  return {};
}

std::string SetFromJson(std::string& slot, const nlohmann::json& j, RefResolver&) {
  if (!j.is_string()) return "expected a text";
  slot = j.get<std::string>();
  return {};
}

std::string SetFromJson(std::vector<std::string>& slot, const nlohmann::json& j, RefResolver& r) {
  return SetArray(slot, j,
                  [&r](std::string& s, const nlohmann::json& e) { return SetFromJson(s, e, r); });
}

std::string SetFromJson(Color& slot, const nlohmann::json& j, RefResolver&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    int c[4] = {0, 0, 0, 255};
    // The length is checked first, so reading s[0] and the digit pairs stays within the string.
    if (s.size() != 7 && s.size() != 9) return "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if (s[0] != '#') return "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    // Seven characters give three pairs and alpha keeps its 255; nine give four. "#ff8000" becomes
    // 255, 128, 0, 255.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i)
      if (!Hex(s, 1 + i * 2, &c[i])) return "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    slot = Color::Rgba255(c[0], c[1], c[2], c[3]);
    return {};
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return "expected a colour [r, g, b, a] in 0..255";
      // Array channels run to 255, not 1, so [1, 1, 1] is nearly black. Fractions round to the
      // nearest whole: 127.5 becomes 128.
      double v = j[i].get<double>();
      if (v < 0 || v > 255) return "colour channel out of 0..255";
      c[i] = static_cast<int>(std::lround(v));
    }
    slot = Color::Rgba255(c[0], c[1], c[2], c[3]);
    return {};
  }
  return "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
}

std::string SetFromJson(Vec2& slot, const nlohmann::json& j, RefResolver&) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expected a vector [x, y]";
  float v[2];
  for (size_t i = 0; i < 2; ++i)
    if (!JsonToFloat(j[i], &v[i])) return "expected a vector [x, y] of numbers in range";
  // A third number is accepted and dropped, so a three-part vector can also fill a flat field.
  if (j.size() > 2 && !j[2].is_number()) return "expected a vector [x, y]";
  slot = {v[0], v[1]};
  return {};
}

std::string SetFromJson(Vec3& slot, const nlohmann::json& j, RefResolver&) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return "expected a vector [x, y] or [x, y, z]";
  // With two entries z stays 0.
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < j.size(); ++i)
    if (!JsonToFloat(j[i], &v[i]))
      return "expected a vector [x, y] or [x, y, z] of numbers in range";
  slot = {v[0], v[1], v[2]};
  return {};
}

// FieldValue holds a non-const object pointer, hence the cast.
FieldValue ToFieldValue(const SceneObject* v) { return const_cast<SceneObject*>(v); }
FieldValue ToFieldValue(const Picture& v) { return v.path; }
FieldValue ToFieldValue(const Sound& v) { return v.path; }
FieldValue ToFieldValue(int v) { return v; }
FieldValue ToFieldValue(float v) { return v; }
FieldValue ToFieldValue(bool v) { return v; }
FieldValue ToFieldValue(const std::string& v) { return v; }

FieldValue ToFieldValue(const Color& v) {
  // Clamping keeps each channel to two hex digits, so the text is nine characters and fits the
  // buffer. 0.5 gives 127.5, rounded to 128 and written "80". SetFromJson for Color accepts this
  // form.
  auto ch = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", ch(v.r), ch(v.g), ch(v.b), ch(v.a));
  return std::string(buf);
}

// This text form is for reading out; SetFromJson for vectors takes an array and would refuse it.
FieldValue ToFieldValue(const Vec2& v) { return "(" + Num(v.x) + ", " + Num(v.y) + ")"; }

FieldValue ToFieldValue(const Vec3& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}

}  // namespace detail
}  // namespace eng
