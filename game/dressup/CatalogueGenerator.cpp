#include "dressup/CatalogueGenerator.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/loader.h"

namespace modique {

namespace fs = std::filesystem;

namespace {

bool ReadJsonFile(const fs::path& p, nlohmann::json* out, std::string* error) {
  std::ifstream in(p);
  if (!in) {
    *error = p.string() + ": cannot read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string why;
  if (!eng::ScreenLoader::ParseJsonc(ss.str(), out, &why)) {
    *error = p.string() + ": " + why;
    return false;
  }
  return true;
}

// The category's item list from catalogue/wardrobe.json.
bool Category(const std::string& contentDir, const std::string& id, nlohmann::json* items,
              std::string* error) {
  nlohmann::json wardrobe;
  if (!ReadJsonFile(fs::path(contentDir) / "catalogue" / "wardrobe.json", &wardrobe, error))
    return false;
  for (const auto& c : wardrobe.value("categories", nlohmann::json::array()))
    if (c.value("id", "") == id) {
      *items = c.value("items", nlohmann::json::array());
      return true;
    }
  *error = "catalogue: no category \"" + id + "\"";
  return false;
}

bool Prefab(const std::string& contentDir, const std::string& name, nlohmann::json* out,
            std::string* error) {
  return ReadJsonFile(fs::path(contentDir) / "prefabs" / (name + ".json"), out, error);
}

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

std::string ButtonName(const std::string& category, int n) {
  return category + "Btn" + std::to_string(n);
}

}  // namespace

std::string SelectMethodFor(const std::string& category) {
  static const std::map<std::string, std::string> kSelect = {
      {"dress", "DressChange"},        {"skirt", "SkirtChange"},
      {"top", "TopChange"},            {"maxi", "MexiChange"},
      {"frock", "ShortDressesChange"}, {"gloves", "GlovesChange"},
      {"shrug", "ShrugChange"},        {"hair", "HairChange"},
      {"necklace", "NecklaceChange"},  {"bracelet", "BracletChange"},
      {"earrings", "EaringChange"},    {"skin", "SkinToneChange"},
      {"blush", "BlushChange"},        {"eyeshade", "EyeChange"},
      {"lips", "LipsStickChange"},     {"lens", "EyeLansFun"},
      {"crown", "CrownChange"},        {"shoes", "ShoesChange"},
      {"bags", "BagsChange"},          {"bouquet", "BouqeutChange"},
      {"paint_blush", "BlushOnPaint"}, {"paint_lips", "LipsPaintFunt"},
      {"paint_eyebrow", "EyebowFun"},  {"paint_eyelash", "Eyelashesfun"},
  };
  auto it = kSelect.find(category);
  return it == kSelect.end() ? std::string() : it->second;
}

bool ExpandCatalogue(const std::string& contentDir, const nlohmann::json& node,
                     nlohmann::json* out, std::string* error) {
  const std::string category = node.value("category", "");
  const std::string method = SelectMethodFor(category);
  if (method.empty()) {
    *error = "catalogue generator: unknown category \"" + category + "\"";
    return false;
  }
  nlohmann::json items;
  if (!Category(contentDir, category, &items, error)) return false;
  const int skip = node.value("skip", 0);  // leading items the grid leaves out
  const int limit = node.value("count", -1);

  if (node.contains("field")) {
    const std::string field = node["field"].get<std::string>();
    const std::string path = node.value("path", "");
    if ((field == "glows" || field == "buttons") && path.empty()) {
      *error = "catalogue generator: \"" + field + "\" needs \"path\"";
      return false;
    }
    *out = nlohmann::json::array();
    int n = 0;
    for (const auto& it : items) {
      ++n;
      if (n <= skip) continue;
      if (limit >= 0 && n > skip + limit) break;
      if (field == "pictures") out->push_back(it.value("picture", ""));
      else if (field == "icons") out->push_back(it.value("icon", ""));
      else if (field == "keys") out->push_back(it.value("key", ""));
      else if (field == "glows") out->push_back(path + "/" + ButtonName(category, n) + "/Glow");
      else if (field == "buttons") out->push_back(path + "/" + ButtonName(category, n));
      else {
        *error = "catalogue generator: unknown field kind \"" + field + "\"";
        return false;
      }
    }
    return true;
  }

  nlohmann::json button, lock;
  if (!Prefab(contentDir, node.value("prefab", "ItemButton"), &button, error)) return false;
  if (!Prefab(contentDir, node.value("lockPrefab", "ItemLock"), &lock, error)) return false;
  const std::string target = node.value("target", "Canvas");
  const bool ad = node.value("ad", true);
  const std::string lockCall = node.value("lockCall", "");

  *out = nlohmann::json::array();
  int n = 0;
  for (const auto& it : items) {
    ++n;
    if (n <= skip) continue;
    if (limit >= 0 && n > skip + limit) break;
    nlohmann::json b = button;
    b["name"] = ButtonName(category, n);
    if (nlohmann::json* icon = ChildOf(b, "Icon"))
      if (nlohmann::json* img = ComponentOf(*icon, "Image")) (*img)["picture"] = it.value("icon", "");
    nlohmann::json* btn = ComponentOf(b, "Button");
    if (!btn) {
      *error = "catalogue generator: prefab of " + category + " items has no Button";
      return false;
    }
    nlohmann::json clicks = nlohmann::json::array();
    clicks.push_back({{"target", target}, {"call", "DressUp." + method}, {"arg", n}});
    if (ad) clicks.push_back({{"target", target}, {"call", "DressUp.CallAdAfterFive"}});
    (*btn)["onClick"] = clicks;
    const std::string kind = it.value("lock", "free");
    if (kind != "free") {
      (*btn)["interactable"] = false;
      nlohmann::json l = lock;
      l["name"] = it.value("key", "");
      if (!lockCall.empty() && kind == "coins")
        if (nlohmann::json* lb = ComponentOf(l, "Button"))
          (*lb)["onClick"] = nlohmann::json::array(
              {{{"call", lockCall}, {"arg", it.value("price", 0)}}});
      if (nlohmann::json* price = ChildOf(l, "Price"))
        if (nlohmann::json* t = ComponentOf(*price, "Text"))
          (*t)["text"] = kind == "coins" ? std::to_string(it.value("price", 0)) : "";
      if (!b.contains("children")) b["children"] = nlohmann::json::array();
      b["children"].push_back(l);
    }
    out->push_back(b);
  }
  return true;
}

bool ExpandNames(const std::string& contentDir, const nlohmann::json& node, nlohmann::json* out,
                 std::string* error) {
  nlohmann::json names;
  if (!ReadJsonFile(fs::path(contentDir) / "catalogue" / "names.json", &names, error)) return false;
  const std::string list = node.value("list", "");
  if (!names.contains(list) || !names[list].is_array()) {
    *error = "names generator: no list \"" + list + "\" in catalogue/names.json";
    return false;
  }
  const int count = node.value("count", static_cast<int>(names[list].size()));
  *out = nlohmann::json::array();
  for (const auto& n : names[list]) {
    if (static_cast<int>(out->size()) >= count) break;
    out->push_back(n);
  }
  return true;
}

bool ExpandStickers(const std::string& contentDir, const nlohmann::json& node,
                    nlohmann::json* out, std::string* error) {
  const std::string mood = node.value("mood", "");
  const fs::path dir = fs::path(contentDir) / "pictures" / "stickers" / mood;
  std::vector<std::vector<std::string>> anims;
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
    if (node.contains("path")) {
      out->push_back(node["path"].get<std::string>() + "/" + name);
    } else {
      out->push_back({{"name", name},
                      {"components", nlohmann::json::array({{{"type", "Emoji"}, {"sprites", anims[a]}}})}});
    }
  }
  return true;
}

}  // namespace modique
