/*
 * Expands generator nodes of screen files into JSON arrays: item buttons or parallel value lists
 * from the wardrobe, name lists, and sticker objects or their paths. The Expand functions share a
 * DressupContent, which reads the catalogue and prefabs on first use and keeps them for later
 * nodes. ExpandCatalogue settles the category first, then either fills a value list and returns,
 * or copies a button prefab per item and patches the icon, click calls and lock overlay into the
 * copy.
 */
#include "dressup/CatalogueGenerator.h"

#include <filesystem>
#include <map>

#include "engine/loader/loader.h"

namespace modique {

namespace fs = std::filesystem;

namespace {

bool ReadJsonFile(const fs::path& p, nlohmann::json* out, std::string* error) {
  return eng::ScreenLoader::ReadJsoncFile(p.string(), out, error);
}

// The result points into `node` itself, so writing through it edits the caller's JSON. It must not
// be kept once the components array changes size.
nlohmann::json* ComponentOf(nlohmann::json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (auto& c : node["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

nlohmann::json* ChildOf(nlohmann::json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (auto& c : node["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// The grid and the path arrays both take their names from here, so item 3 of "dress" is
// "dressBtn3" in each and the paths find their buttons.
std::string ButtonName(const std::string& category, int n) {
  return category + "Btn" + std::to_string(n);
}

}  // namespace

// The member is set only after a successful load, so a failed load leaves nothing half-read behind
// and the next call tries again.
const Catalogue* DressupContent::catalogue(std::string* error) {
  if (!catalogue_) {
    auto c = std::make_unique<Catalogue>();
    if (!c->Load(dir_, error)) return nullptr;
    catalogue_ = std::move(c);
  }
  return catalogue_.get();
}

// Hands out a copy of the cached JSON, so a caller can edit its button freely without changing
// what the next grid receives.
bool DressupContent::Prefab(const std::string& name, nlohmann::json* out, std::string* error) {
  auto it = prefabs_.find(name);
  if (it == prefabs_.end()) {
    nlohmann::json j;
    if (!ReadJsonFile(fs::path(dir_) / "prefabs" / (name + ".json"), &j, error)) return false;
    it = prefabs_.emplace(name, std::move(j)).first;
  }
  *out = it->second;
  return true;
}

std::string SelectMethodFor(const std::string& category) {
  static const std::map<std::string, std::string> kSelect = {
      {"dress", "DressChange"},
      {"skirt", "SkirtChange"},
      {"top", "TopChange"},
      {"maxi", "MexiChange"},
      {"frock", "ShortDressesChange"},
      {"gloves", "GlovesChange"},
      {"shrug", "ShrugChange"},
      {"hair", "HairChange"},
      {"necklace", "NecklaceChange"},
      {"bracelet", "BracletChange"},
      {"earrings", "EaringChange"},
      {"skin", "SkinToneChange"},
      {"blush", "BlushChange"},
      {"eyeshade", "EyeChange"},
      {"lips", "LipsStickChange"},
      {"lens", "EyeLansFun"},
      {"crown", "CrownChange"},
      {"shoes", "ShoesChange"},
      {"bags", "BagsChange"},
      {"bouquet", "BouqeutChange"},
      {"paint_blush", "BlushOnPaint"},
      {"paint_lips", "LipsPaintFunt"},
      {"paint_eyebrow", "EyebowFun"},
      {"paint_eyelash", "Eyelashesfun"},
  };
  auto it = kSelect.find(category);
  // An unlisted category gives an empty string, which ExpandCatalogue turns into its "unknown
  // category" error; a new category therefore needs an entry in this table as well as in the
  // catalogue.
  return it == kSelect.end() ? std::string() : it->second;
}

// *out may hold a partial array after a false return, so it is meaningful only on success.
bool ExpandCatalogue(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                     std::string* error) {
  const std::string category = node.value("category", "");
  const std::string method = SelectMethodFor(category);
  if (method.empty()) {
    *error = "catalogue generator: unknown category \"" + category + "\"";
    return false;
  }
  const Catalogue* cat = content.catalogue(error);
  if (!cat) return false;
  const CatalogueCategory* found = cat->Find(category);
  if (!found) {
    *error = "catalogue: no category \"" + category + "\"";
    return false;
  }
  const std::vector<CatalogueItem>& items = found->items;
  const int skip = node.value("skip", 0);  // leading items the grid leaves out
  // A negative count means no limit; 0 gives an empty array.
  const int limit = node.value("count", -1);

  if (node.contains("field")) {
    const std::string field = node["field"].get<std::string>();
    const std::string path = node.value("path", "");
    // These two kinds are object paths, which can't be built without the grid's parent; the other
    // kinds come straight from the item.
    if ((field == "glows" || field == "buttons") && path.empty()) {
      *error = "catalogue generator: \"" + field + "\" needs \"path\"";
      return false;
    }
    *out = nlohmann::json::array();
    int n = 0;
    for (const auto& it : items) {
      ++n;
      if (n <= skip) continue;
      // n counts catalogue positions, not output entries: skip 2 with count 3 emits items 3, 4 and
      // 5 and stops at 6. The button loop below uses the same test, so equal skip and count keep
      // the arrays parallel to the grid.
      if (limit >= 0 && n > skip + limit) break;
      if (field == "pictures")
        out->push_back(it.picture);
      else if (field == "icons")
        out->push_back(it.icon);
      else if (field == "keys")
        out->push_back(it.key);
      else if (field == "glows")
        out->push_back(path + "/" + ButtonName(category, n) + "/Glow");
      else if (field == "buttons")
        out->push_back(path + "/" + ButtonName(category, n));
      else {
        *error = "catalogue generator: unknown field kind \"" + field + "\"";
        return false;
      }
    }
    return true;
  }

  nlohmann::json button, lock;
  if (!content.Prefab(node.value("prefab", "ItemButton"), &button, error)) return false;
  if (!content.Prefab(node.value("lockPrefab", "ItemLock"), &lock, error)) return false;
  const std::string target = node.value("target", "Canvas");
  const std::string lockCall = node.value("lockCall", "");
  const std::string lockTarget = node.value("lockTarget", "");  // default: the overlay itself
  // Video and timed locks may carry an overlay of their own (a video badge, a timer's lock).
  nlohmann::json videoLock = lock, timedLock = lock, giftLock;
  // Loaded for every grid, so this prefab must be readable even where no item is a gift.
  if (!content.Prefab(node.value("giftLockPrefab", "ItemLockGift"), &giftLock, error)) return false;
  if (node.contains("videoLockPrefab") &&
      !content.Prefab(node["videoLockPrefab"].get<std::string>(), &videoLock, error))
    return false;
  if (node.contains("timedLockPrefab") &&
      !content.Prefab(node["timedLockPrefab"].get<std::string>(), &timedLock, error))
    return false;

  *out = nlohmann::json::array();
  int n = 0;
  for (const auto& it : items) {
    ++n;
    if (n <= skip) continue;
    if (limit >= 0 && n > skip + limit) break;
    // Every item starts from a fresh copy, so one item's icon, calls and lock never carry over to
    // the next.
    nlohmann::json b = button;
    b["name"] = ButtonName(category, n);
    if (nlohmann::json* icon = ChildOf(b, "Icon"))
      if (nlohmann::json* img = ComponentOf(*icon, "Image")) (*img)["picture"] = it.icon;
    nlohmann::json* btn = ComponentOf(b, "Button");
    if (!btn) {
      *error = "catalogue generator: prefab of " + category + " items has no Button";
      return false;
    }
    nlohmann::json clicks = nlohmann::json::array();
    // The argument is the 1-based catalogue number, also after a skip: with skip 2 the first
    // button passes 3.
    clicks.push_back({{"target", target}, {"call", "DressUp." + method}, {"arg", n}});
    // A second call after the select, e.g. the design of a paint shade: {"call", "target",
    // "argOffset"} with the item number plus the offset as its argument.
    if (node.contains("also") && node["also"].is_object()) {
      const nlohmann::json& also = node["also"];
      // With an argOffset of 10, item 3 passes 3 to the select call and 13 to this one. The select
      // stays first in the list.
      clicks.push_back({{"target", also.value("target", target)},
                        {"call", also.value("call", "")},
                        {"arg", n + also.value("argOffset", 0)}});
    }
    (*btn)["onClick"] = clicks;
    // A locked item's own button starts disabled, and the overlay is added as its child under the
    // unlock key.
    if (it.lock != LockKind::Free) {
      (*btn)["interactable"] = false;
      // Coin locks, and kinds not named here, take the plain overlay; video and timed ones start
      // as copies of it and differ only when their own prefab was given.
      nlohmann::json l = it.lock == LockKind::Video   ? videoLock
                         : it.lock == LockKind::Timed ? timedLock
                         : it.lock == LockKind::Gift  ? giftLock
                                                      : lock;
      l["name"] = it.key;
      if (it.lock == LockKind::Gift)
        if (nlohmann::json* gl = ComponentOf(l, "ShadeSetLock")) (*gl)["reward"] = it.reward;
      // Only coin locks have a price to pass. Other kinds, and coin locks without a lockCall, keep
      // whatever onClick their prefab defines.
      if (!lockCall.empty() && it.lock == LockKind::Coins)
        if (nlohmann::json* lb = ComponentOf(l, "Button")) {
          nlohmann::json call = {{"call", lockCall}, {"arg", it.price}};
          if (!lockTarget.empty()) call["target"] = lockTarget;
          (*lb)["onClick"] = nlohmann::json::array({call});
        }
      // A coin price of 250 shows as "250"; for other kinds the prefab's sample text is blanked.
      if (nlohmann::json* price = ChildOf(l, "Price"))
        if (nlohmann::json* t = ComponentOf(*price, "Text"))
          (*t)["text"] = it.lock == LockKind::Coins ? std::to_string(it.price) : "";
      if (!b.contains("children")) b["children"] = nlohmann::json::array();
      b["children"].push_back(l);
    }
    out->push_back(b);
  }
  return true;
}

bool ExpandNames(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                 std::string* error) {
  const Catalogue* cat = content.catalogue(error);
  if (!cat) return false;
  const std::string list = node.value("list", "");
  const std::vector<std::string>* names = list == "displayNames" ? &cat->displayNames
                                          : list == "rivals"     ? &cat->rivals
                                          : list == "opponents"  ? &cat->opponents
                                          : list == "countries"  ? &cat->countries
                                                                 : nullptr;
  if (!names) {
    *error = "names generator: no list \"" + list + "\" in catalogue/names.json";
    return false;
  }
  // Without a count the whole list is taken, and a count beyond its length simply ends at the last
  // name.
  const int count = node.value("count", static_cast<int>(names->size()));
  *out = nlohmann::json::array();
  for (const auto& n : *names) {
    if (static_cast<int>(out->size()) >= count) break;
    out->push_back(n);
  }
  return true;
}

bool ExpandStickers(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                    std::string* error) {
  const std::string mood = node.value("mood", "");
  const fs::path dir = fs::path(content.dir()) / "pictures" / "stickers" / mood;
  std::vector<std::vector<std::string>> anims;
  // Folders and frames are numbered from 1 without gaps: the first missing frame ends an
  // animation, and the first folder lacking frame 1 ends the set. With 1/1.png, 1/2.png and
  // 3/1.png on disk, only animation 1 with two frames is found.
  for (int a = 1;; ++a) {
    std::vector<std::string> frames;
    for (int f = 1;; ++f) {
      if (!fs::exists(dir / std::to_string(a) / (std::to_string(f) + ".png"))) break;
      frames.push_back("stickers/" + mood + "/" + std::to_string(a) + "/" + std::to_string(f));
    }
    if (frames.empty()) break;
    anims.push_back(std::move(frames));
  }
  if (anims.empty()) {
    *error = "stickers generator: no animations under " + dir.string();
    return false;
  }
  *out = nlohmann::json::array();
  for (size_t a = 0; a < anims.size(); ++a) {
    const std::string name = mood + std::to_string(a + 1);
    // Both forms name animations from the same scan, so paths and objects agree: mood "happy"
    // under "Canvas/Box" gives "Canvas/Box/happy1" for the object "happy1".
    if (node.contains("path")) {
      out->push_back(node["path"].get<std::string>() + "/" + name);
    } else {
      out->push_back(
          {{"name", name},
           {"components", nlohmann::json::array({{{"type", "Emoji"}, {"sprites", anims[a]}}})}});
    }
  }
  return true;
}

}  // namespace modique
