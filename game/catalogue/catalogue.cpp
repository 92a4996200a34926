/*
 * Loads the wardrobe, events, names and panel texts from four JSON files, and separately checks
 * those files against the pictures, sounds and fonts on disk. Loading is strict: the typed readers
 * stop at the first bad value, and one error string describes it. Checking reads the raw JSON
 * again instead of a loaded Catalogue, so it can carry on past a bad entry and append a line per
 * fault. In the check, item keys are collected before event keys in one shared map, because the
 * two must not collide. Both entry points turn a thrown exception into a message and a false
 * result.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/loader/json_reader.h"
#include "engine/loader/loader.h"

namespace modique {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Relative to the content directory. The same strings open the fault messages, so changing one
// changes both the file that is read and the name reported.
const char* kWardrobe = "catalogue/wardrobe.json";
const char* kEvents = "catalogue/events.json";
const char* kNames = "catalogue/names.json";
const char* kTexts = "catalogue/texts.json";

// Returns false with *error set when the file can't be read. If the message starts with the full
// path, that prefix is swapped for `rel`; a message of another form is passed on untouched.
bool ReadJson(const std::string& contentDir, const char* rel, json* out, std::string* error) {
  const std::string full = (fs::path(contentDir) / rel).string();
  if (eng::ScreenLoader::ReadJsoncFile(full, out, error)) return true;
  // Faults name the file as the content knows it, not the machine's full path.
  if (error->rfind(full, 0) == 0) *error = rel + error->substr(full.size());
  return false;
}

// Typed field readers: a wrong type is an error naming the entry, never an exception.
bool Str(const json& o, const char* name, std::string* out, bool required, const std::string& where,
         std::string* error) {
  // An absent optional field succeeds and leaves *out alone, so the caller's initial value acts as
  // the default. The object test comes first so that an entry which is not an object counts as
  // having no fields.
  if (!o.is_object() || !o.contains(name)) {
    if (required) *error = where + ": missing \"" + name + "\"";
    return !required;
  }
  if (!o[name].is_string()) {
    *error = where + ": \"" + name + "\" is not a text";
    return false;
  }
  *out = o[name].get<std::string>();
  return true;
}

// There is no required form: an absent field succeeds and keeps the value already in *out, which
// for items and events is the 0 from the struct.
bool Int(const json& o, const char* name, int* out, const std::string& where, std::string* error) {
  if (!o.contains(name)) return true;
  // The integer test comes before the conversion, so 1.5 is refused as a wrong type and is not
  // rounded.
  if (!o[name].is_number_integer() || !eng::JsonToInt(o[name], out)) {
    *error = where + ": \"" + name + "\" is not a whole number in range";
    return false;
  }
  return true;
}

// Appends to *out without clearing it, and entries read before a bad one stay there. Callers pass
// lists of a local object that is dropped on failure.
bool StrList(const json& o, const char* name, std::vector<std::string>* out,
             const std::string& where, std::string* error) {
  if (!o.contains(name)) return true;
  if (!o[name].is_array()) {
    *error = where + ": \"" + name + "\" is not a list";
    return false;
  }
  for (const auto& v : o[name]) {
    if (!v.is_string()) {
      *error = where + ": \"" + name + "\" holds a non-text entry";
      return false;
    }
    out->push_back(v.get<std::string>());
  }
  return true;
}

// Fills c->categories in file order, which matters because items are later looked up by position.
// It stops at the first fault; a category is added only after its whole item list has parsed.
bool ParseWardrobe(const json& doc, Catalogue* c, std::string* error) {
  const std::string file = kWardrobe;
  if (!doc.is_object() || !doc.contains("categories") || !doc["categories"].is_array()) {
    *error = file + ": missing \"categories\" list";
    return false;
  }
  for (const auto& cj : doc["categories"]) {
    CatalogueCategory cat;
    if (!Str(cj, "id", &cat.id, true, file + ": category", error)) return false;
    const std::string where = file + ": " + cat.id;
    if (!Str(cj, "title", &cat.title, false, where, error)) return false;
    if (!Str(cj, "layer", &cat.layer, false, where, error)) return false;
    if (!cj.contains("items") || !cj["items"].is_array()) {
      *error = where + ": missing \"items\" list";
      return false;
    }
    // Counts from 1 to match Catalogue::Item, and names an item whose key can't be read: the third
    // item of "dress" is reported as "dress/item 3". Once the key is known, the label switches to
    // it.
    int n = 0;
    for (const auto& ij : cj["items"]) {
      ++n;
      CatalogueItem it;
      std::string at = where + "/item " + std::to_string(n);
      if (!Str(ij, "key", &it.key, true, at, error)) return false;
      at = where + "/" + it.key;
      // An item without a "lock" field keeps this text and so parses as LockKind::Free.
      std::string lock = "free";
      if (!Str(ij, "picture", &it.picture, true, at, error) ||
          !Str(ij, "icon", &it.icon, true, at, error) ||
          !Str(ij, "lock", &lock, false, at, error) || !Int(ij, "price", &it.price, at, error) ||
          !Int(ij, "hours", &it.hours, at, error) || !Int(ij, "reward", &it.reward, at, error))
        return false;
      // Only the kind's name is tested here. Whether a coin lock has a price or a timed lock has
      // hours is left to CheckCatalogue.
      if (!ParseLockKind(lock, &it.lock)) {
        *error = at + ": unknown lock kind \"" + lock + "\"";
        return false;
      }
      cat.items.push_back(std::move(it));
    }
    c->categories.push_back(std::move(cat));
  }
  return true;
}

// Reads one of the two event lists into *out. An absent list is accepted and leaves *out empty,
// whereas CheckCatalogue reports it as a fault.
bool ParseEventList(const json& doc, const char* list, std::vector<CatalogueEvent>* out,
                    std::string* error) {
  const std::string file = kEvents;
  if (!doc.contains(list)) return true;
  if (!doc[list].is_array()) {
    *error = file + ": \"" + list + "\" is not a list";
    return false;
  }
  int n = 0;
  for (const auto& ej : doc[list]) {
    ++n;
    CatalogueEvent e;
    std::string at = file + ": " + list + "/event " + std::to_string(n);
    if (!Str(ej, "key", &e.key, true, at, error)) return false;
    at = file + ": " + list + "/" + e.key;
    if (!Str(ej, "title", &e.title, false, at, error) ||
        !Str(ej, "screen", &e.screen, true, at, error) ||
        !Str(ej, "text", &e.text, false, at, error) || !Int(ej, "price", &e.price, at, error) ||
        !Int(ej, "background", &e.background, at, error) ||
        !StrList(ej, "required", &e.required, at, error))
      return false;
    out->push_back(std::move(e));
  }
  return true;
}

// The error_code overload makes a missing or unreadable path come back as false instead of
// throwing, which would end the whole check.
bool HasFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// `path` is relative to pictures/ and has no extension. The empty test is needed because an empty
// path would otherwise look for a file called ".png".
bool HasPicture(const std::string& contentDir, const std::string& path) {
  return !path.empty() && HasFile(fs::path(contentDir) / "pictures" / (path + ".png"));
}

// Either format is enough, so a sound present only as .ogg passes.
bool HasSound(const std::string& contentDir, const std::string& name) {
  const fs::path dir = fs::path(contentDir) / "sounds";
  return HasFile(dir / (name + ".wav")) || HasFile(dir / (name + ".ogg"));
}

// Pictures and sounds the game loads by fixed path rather than through the catalogue.
std::vector<std::string> FixedPictures() {
  std::vector<std::string> p = {"figure/DefaultDress",
                                "figure/DefaultBlouse",
                                "figure/OldHair",
                                "figure/DefaultEye",
                                "figure/DefaultLips",
                                "figure/LensDefault",
                                "figure/BlushBase",
                                "figure/eyebrowBase",
                                "figure/eyelashBase",
                                "bag/On",
                                "bag/Off",
                                "logo/figure",
                                "logo/word"};
  // The back pictures exist for certain numbers only, hence explicit lists here and full ranges
  // below. A new back picture has to be added by hand to be checked.
  for (int n : {3, 8, 10, 12, 13}) p.push_back("dress/back" + std::to_string(n));
  for (int n : {4, 6, 7, 8, 9, 11, 12}) p.push_back("maxi/back" + std::to_string(n));
  for (int n = 1; n <= 16; ++n) p.push_back("bag/" + std::to_string(n));
  for (int n = 1; n <= 16; ++n) p.push_back("photos/" + std::to_string(n));
  for (int n = 1; n <= 14; ++n) {
    p.push_back("opponents/" + std::to_string(n));
    p.push_back("opponents/round/" + std::to_string(n));
    p.push_back("flags/" + std::to_string(n));
  }
  for (int n = 1; n <= 7; ++n) p.push_back("ranks/" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) p.push_back("medals/" + std::to_string(n));
  return p;
}

// Names without folder or extension, as HasSound expects. The numbered groups count from 1, so
// "click" covers click1 to click4.
std::vector<std::string> FixedSounds() {
  std::vector<std::string> s = {"shutter",       "coins",      "confetti",   "celebration", "close",
                                "tool_selected", "tool_paint", "music_menu", "music_game"};
  for (int n = 1; n <= 4; ++n) s.push_back("click" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) s.push_back("task" + std::to_string(n));
  for (int n = 1; n <= 10; ++n) s.push_back("praise" + std::to_string(n));
  return s;
}

}  // namespace

// Matching is exact and case-sensitive. On an unknown text *out is not written, so a caller must
// test the result before using it.
bool ParseLockKind(const std::string& text, LockKind* out) {
  if (text == "free")
    *out = LockKind::Free;
  else if (text == "coins")
    *out = LockKind::Coins;
  else if (text == "timed")
    *out = LockKind::Timed;
  else if (text == "video")
    *out = LockKind::Video;
  else if (text == "gift")
    *out = LockKind::Gift;
  else
    return false;
  return true;
}

// The inverse of ParseLockKind; a new kind needs a case in both. The return after the switch
// covers a value outside the enum.
const char* LockKindName(LockKind kind) {
  switch (kind) {
    case LockKind::Free:
      return "free";
    case LockKind::Coins:
      return "coins";
    case LockKind::Timed:
      return "timed";
    case LockKind::Video:
      return "video";
    case LockKind::Gift:
      return "gift";
  }
  return "free";
}

// Built once on first use and shared, so the reference stays valid between calls. The check uses
// it both ways: an id outside the list is a fault, and so is a listed id the wardrobe lacks.
const std::vector<std::string>& CatalogueCategoryIds() {
  static const std::vector<std::string> ids = {
      "dress", "skirt",    "top",         "maxi",       "frock",         "gloves",
      "shrug", "hair",     "necklace",    "bracelet",   "earrings",      "skin",
      "blush", "eyeshade", "lips",        "lens",       "crown",         "shoes",
      "bags",  "bouquet",  "paint_blush", "paint_lips", "paint_eyebrow", "paint_eyelash"};
  return ids;
}

// Wraps LoadChecked so that a JSON or filesystem exception becomes an ordinary failure with a
// message.
bool Catalogue::Load(const std::string& contentDir, std::string* error) {
  // A value of a type no check foresaw refuses the catalogue, never aborts the game.
  try {
    return LoadChecked(contentDir, error);
  } catch (const std::exception& ex) {
    *error = "catalogue: unexpected value: " + eng::JsonFault(ex);
    return false;
  }
}

bool Catalogue::LoadChecked(const std::string& contentDir, std::string* error) {
  // Everything is parsed into this local and moved into *this as the last step, so a failure
  // halfway never exposes a partly read catalogue.
  Catalogue c;
  json w, e, n, t;
  if (!ReadJson(contentDir, kWardrobe, &w, error) || !ParseWardrobe(w, &c, error)) return false;
  if (!ReadJson(contentDir, kEvents, &e, error)) return false;
  // ParseEventList looks its lists up by name and accepts an absent one, so without this test a
  // file holding, say, an array would load as having no events.
  if (!e.is_object()) {
    *error = std::string(kEvents) + ": not an object";
    return false;
  }
  if (!ParseEventList(e, "freeMode", &c.freeModeEvents, error) ||
      !ParseEventList(e, "competition", &c.competitionEvents, error))
    return false;
  if (!ReadJson(contentDir, kNames, &n, error)) return false;
  const std::string nf = kNames;
  if (!n.is_object()) {
    *error = nf + ": not an object";
    return false;
  }
  // All four lists are optional here; their length and uniqueness are matters for
  // CatalogueCheck::Names.
  if (!StrList(n, "rivals", &c.rivals, nf, error) ||
      !StrList(n, "opponents", &c.opponents, nf, error) ||
      !StrList(n, "displayNames", &c.displayNames, nf, error) ||
      !StrList(n, "countries", &c.countries, nf, error))
    return false;
  if (!ReadJson(contentDir, kTexts, &t, error)) return false;
  if (!t.is_object()) {
    *error = std::string(kTexts) + ": not an object";
    return false;
  }
  // This file is a flat object of id to text, so each member becomes one entry and a nested object
  // or number is refused.
  for (auto it = t.begin(); it != t.end(); ++it) {
    if (!it.value().is_string()) {
      *error = std::string(kTexts) + ": " + it.key() + ": not a text";
      return false;
    }
    c.texts[it.key()] = it.value().get<std::string>();
  }
  *this = std::move(c);
  return true;
}

// Linear search returning the first match, or null. The pointer leads into `categories`, so it
// dangles once the catalogue is loaded again or that vector changes.
const CatalogueCategory* Catalogue::Find(const std::string& categoryId) const {
  for (const auto& c : categories)
    if (c.id == categoryId) return &c;
  return nullptr;
}

// Numbers run from 1 to items.size(): with 5 items, 1 gives items[0], while 0 and 6 give null. An
// unknown category gives null too. The pointer has the same lifetime as one from Find.
const CatalogueItem* Catalogue::Item(const std::string& categoryId, int number) const {
  const CatalogueCategory* c = Find(categoryId);
  if (!c || number < 1 || number > static_cast<int>(c->items.size())) return nullptr;
  return &c->items[number - 1];
}

// Returns a copy. An id present with an empty text yields that empty text, not the fallback.
std::string Catalogue::Text(const std::string& id, const std::string& fallback) const {
  auto it = texts.find(id);
  return it == texts.end() ? fallback : it->second;
}

namespace {
// Declared ahead because CheckCatalogue calls it before its definition, which follows the
// CatalogueCheck type it needs.
bool CheckCatalogueFiles(const std::string& contentDir, std::vector<std::string>* faults);
}

// Faults go straight into the caller's vector, so those found before an exception are kept and the
// exception adds one more line.
bool CheckCatalogue(const std::string& contentDir, std::vector<std::string>* faults) {
  try {
    return CheckCatalogueFiles(contentDir, faults);
  } catch (const std::exception& e) {
    faults->push_back("catalogue: unexpected value: " + eng::JsonFault(e));
    return false;
  }
}

namespace {

// The catalogue's files checked one by one and leniently, so that one bad entry does not hide
// the others.
struct CatalogueCheck {
  const std::string& contentDir;
  std::vector<std::string>* faults;
  std::map<std::string, std::string> keys;  // item and event keys -> where first seen

  void Fault(const std::string& s) { faults->push_back(s); }
  void Wardrobe();
  void WardrobeItem(const json& ij, const std::string& id, const std::string& where, int n);
  void Events();
  void EventEntry(const json& ej, const char* list, int n);
  void Names();
  void Texts();
  void FixedFiles();
};

// Reports on every category it can identify, then looks for missing ones, then runs Events. An
// unreadable file or missing list returns early, and the events are then not checked.
void CatalogueCheck::Wardrobe() {
  json w;
  std::string error;
  if (!ReadJson(contentDir, kWardrobe, &w, &error)) {
    Fault(error);
    return;
  }
  if (!w.is_object() || !w.contains("categories") || !w["categories"].is_array()) {
    Fault(std::string(kWardrobe) + ": missing \"categories\" list");
    return;
  }
  const std::string file = kWardrobe;
  const auto& known = CatalogueCategoryIds();
  std::set<std::string> ids;
  int ci = 0;
  for (const auto& cj : w["categories"]) {
    ++ci;
    std::string id = cj.is_object() && cj.contains("id") && cj["id"].is_string()
                         ? cj["id"].get<std::string>()
                         : "";
    // Without an id there is no name to report under, so the category is given by position and its
    // items are skipped.
    if (id.empty()) {
      Fault(file + ": category " + std::to_string(ci) + ": missing \"id\"");
      continue;
    }
    const std::string where = file + ": " + id;
    // A duplicate or unknown id is reported but its items are still checked, so their faults show
    // up in the same run.
    if (!ids.insert(id).second) Fault(where + ": duplicate category id");
    if (std::find(known.begin(), known.end(), id) == known.end())
      Fault(where + ": unknown category id");
    // Stricter than loading, which accepts an empty item list.
    if (!cj.contains("items") || !cj["items"].is_array() || cj["items"].empty()) {
      Fault(where + ": no items");
      continue;
    }
    int n = 0;
    for (const auto& ij : cj["items"]) WardrobeItem(ij, id, where, ++n);
  }
  for (const auto& id : known)
    if (!ids.count(id)) Fault(file + ": category \"" + id + "\" missing");
  // Event keys share the item keys' space, so the events are checked after a readable wardrobe.
  Events();
}

// `n` is the item's 1-based position, used as its label when the key is missing and as the tone
// number for skins. Missing or bad pictures don't stop the later tests, but a bad lock kind does.
void CatalogueCheck::WardrobeItem(const json& ij, const std::string& id, const std::string& where,
                                  int n) {
  std::string key = ij.is_object() && ij.contains("key") && ij["key"].is_string()
                        ? ij["key"].get<std::string>()
                        : "";
  const std::string at = where + "/" + (key.empty() ? "item " + std::to_string(n) : key);
  if (key.empty()) {
    Fault(at + ": missing \"key\"");
  } else {
    // emplace keeps the first entry when the key exists, so it->second still names the earlier
    // place, for example "dress item 2", and a third use reports that same place.
    auto [it, fresh] = keys.emplace(key, id + " item " + std::to_string(n));
    if (!fresh) Fault(at + ": duplicate key (also " + it->second + ")");
  }
  for (const char* field : {"picture", "icon"}) {
    if (!ij.is_object() || !ij.contains(field) || !ij[field].is_string()) {
      Fault(at + ": missing \"" + field + "\"");
      continue;
    }
    const std::string p = ij[field].get<std::string>();
    if (!HasPicture(contentDir, p))
      Fault(at + ": " + field + " \"" + p + "\" missing (pictures/" + p + ".png)");
  }
  std::string lock = "free";
  if (ij.is_object() && ij.contains("lock")) {
    // "?" is no lock kind, so a lock that is not a text falls into the bad-kind fault below.
    lock = ij["lock"].is_string() ? ij["lock"].get<std::string>() : "?";
  }
  LockKind kind;
  if (!ParseLockKind(lock, &kind)) {
    Fault(at + ": bad lock kind \"" + lock + "\" (free, coins, timed, video or gift)");
    // The rules below depend on the kind, so the item is left here; its price, hours and hand
    // pictures are not looked at.
    return;
  }
  int price = 0, hours = 0;
  if (ij.contains("price") &&
      (!ij["price"].is_number_integer() || !eng::JsonToInt(ij["price"], &price)))
    Fault(at + ": price is not a whole number in range");
  if (ij.contains("hours") &&
      (!ij["hours"].is_number_integer() || !eng::JsonToInt(ij["hours"], &hours)))
    Fault(at + ": hours is not a whole number in range");
  // Applies to each kind of lock. A coin lock with price -5 gets this line and the next one, one
  // with price 0 only the next.
  if (price < 0) Fault(at + ": negative price");
  if (kind == LockKind::Coins && price <= 0) Fault(at + ": coin lock without a price");
  if (kind == LockKind::Timed && hours <= 0) Fault(at + ": timed lock without \"hours\"");
  if (kind == LockKind::Gift) {
    // Starts at 0, outside 1 to 3, so an absent or non-integer reward ends in the same fault as a
    // wrong number.
    int reward = 0;
    if (ij.contains("reward") && ij["reward"].is_number_integer())
      eng::JsonToInt(ij["reward"], &reward);
    if (reward < 1 || reward > 3) Fault(at + ": gift lock without a \"reward\" of 1, 2 or 3");
  }
  // Tones are tied to list position, not to keys: item 2 needs hands/ch2, handleft/ch2,
  // frontRight/2 and frontLeft/2. Reordering the skin items therefore pairs them with other hands.
  if (id == "skin") {
    // the dress-up screen loads the hand layers by tone number
    const std::string t = std::to_string(n);
    for (const std::string& hp :
         {"hands/ch" + t, "handleft/ch" + t, "frontRight/" + t, "frontLeft/" + t})
      if (!HasPicture(contentDir, hp)) Fault(at + ": hand picture \"" + hp + "\" missing");
  }
}

// Must run after the wardrobe items are in `keys`, or a key shared by an item and an event would
// go unnoticed. A missing list is reported without hiding the other.
void CatalogueCheck::Events() {
  json e;
  std::string error;
  if (!ReadJson(contentDir, kEvents, &e, &error)) {
    Fault(error);
    return;
  }
  for (const char* list : {"freeMode", "competition"}) {
    if (!e.is_object() || !e.contains(list) || !e[list].is_array()) {
      Fault(std::string(kEvents) + ": missing \"" + list + "\" list");
      continue;
    }
    int n = 0;
    for (const auto& ej : e[list]) EventEntry(ej, list, ++n);
  }
}

// Checks one event in list `list` at 1-based position `n`. Unlike WardrobeItem it has no early
// return, so one event can produce several faults.
void CatalogueCheck::EventEntry(const json& ej, const char* list, int n) {
  const auto& known = CatalogueCategoryIds();
  std::string key = ej.is_object() && ej.contains("key") && ej["key"].is_string()
                        ? ej["key"].get<std::string>()
                        : "";
  const std::string at =
      std::string(kEvents) + ": " + list + "/" + (key.empty() ? "event " + std::to_string(n) : key);
  if (key.empty()) {
    Fault(at + ": missing \"key\"");
  } else {
    auto [it, fresh] = keys.emplace(key, std::string(list) + " event " + std::to_string(n));
    if (!fresh) Fault(at + ": duplicate key (also " + it->second + ")");
  }
  if (!ej.contains("screen") || !ej["screen"].is_string() ||
      ej["screen"].get<std::string>().empty())
    Fault(at + ": missing \"screen\"");
  int price = 0;
  if (ej.contains("price") &&
      (!ej["price"].is_number_integer() || !eng::JsonToInt(ej["price"], &price) || price < 0))
    Fault(at + ": bad price");
  if (ej.contains("background")) {
    // -1 marks a value that can't be read as an int, and is set again in case a failed conversion
    // changed it. 0 means no background and needs no file; 4 needs pictures/bag/4.png; a negative
    // number is reported as "bag/?".
    int b = -1;
    if (!ej["background"].is_number_integer() || !eng::JsonToInt(ej["background"], &b)) b = -1;
    if (b < 0 || (b > 0 && !HasPicture(contentDir, "bag/" + std::to_string(b))))
      Fault(at + ": background picture \"bag/" + (b < 0 ? std::string("?") : std::to_string(b)) +
            "\" missing");
  }
  if (ej.contains("required") && ej["required"].is_array())
    for (const auto& r : ej["required"])
      if (!r.is_string() ||
          std::find(known.begin(), known.end(), r.get<std::string>()) == known.end())
        Fault(at + ": required category " + r.dump() + " unknown");
}

// Checks three name lists for type, blanks, repeats and length. A missing list is reported and the
// next one is still checked.
void CatalogueCheck::Names() {
  json n;
  std::string error;
  if (!ReadJson(contentDir, kNames, &n, &error)) {
    Fault(error);
    return;
  }
  // `min` is the exact length when `exact` is set and the lower bound otherwise: 30 rivals or 32
  // are both a fault, while 20 opponents pass and 13 do not.
  struct Need {
    const char* list;
    size_t min;
    bool exact;
  };
  for (Need need :
       {Need{"rivals", 31, true}, Need{"opponents", 14, false}, Need{"displayNames", 15, false}}) {
    const std::string at = std::string(kNames) + ": " + need.list;
    if (!n.is_object() || !n.contains(need.list) || !n[need.list].is_array()) {
      Fault(at + ": missing");
      continue;
    }
    const auto& l = n[need.list];
    std::set<std::string> seen;
    for (const auto& v : l) {
      if (!v.is_string() || v.get<std::string>().empty())
        Fault(at + ": empty or non-text name");
      else if (!seen.insert(v.get<std::string>()).second)
        Fault(at + ": duplicate name \"" + v.get<std::string>() + "\"");
    }
    // Counts entries as written, including blank and repeated ones, so those faults don't also
    // cause a length fault.
    if (need.exact ? l.size() != need.min : l.size() < need.min)
      Fault(at + ": " + std::to_string(l.size()) + " names, " + (need.exact ? "" : "at least ") +
            std::to_string(need.min) + " expected");
  }
}

// Tests only that each value is a text; it does not know which ids the screens ask for.
void CatalogueCheck::Texts() {
  json t;
  std::string error;
  if (!ReadJson(contentDir, kTexts, &t, &error)) {
    Fault(error);
  } else if (!t.is_object()) {
    Fault(std::string(kTexts) + ": not an object");
  } else {
    for (auto it = t.begin(); it != t.end(); ++it)
      if (!it.value().is_string()) Fault(std::string(kTexts) + ": " + it.key() + ": not a text");
  }
}

// Covers files that no catalogue entry names, so it runs even when the JSON files are unreadable.
// The sound fault mentions .wav, though .ogg would satisfy it too.
void CatalogueCheck::FixedFiles() {
  for (const auto& p : FixedPictures())
    if (!HasPicture(contentDir, p)) Fault("pictures/" + p + ".png: missing");
  for (const auto& s : FixedSounds())
    if (!HasSound(contentDir, s)) Fault("sounds/" + s + ".wav: missing");
  for (const char* f : {"fonts/main.ttf", "fonts/bold.ttf"})
    if (!HasFile(fs::path(contentDir) / f)) Fault(std::string(f) + ": missing");
}

bool CheckCatalogueFiles(const std::string& contentDir, std::vector<std::string>* faults) {
  // The caller may pass a vector that already holds lines; comparing sizes makes the result depend
  // on this run's faults alone.
  const size_t before = faults->size();
  CatalogueCheck check{contentDir, faults, {}};
  check.Wardrobe();
  check.Names();
  check.Texts();
  check.FixedFiles();
  return faults->size() == before;
}

}  // namespace

}  // namespace modique
