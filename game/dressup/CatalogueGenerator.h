#pragma once
// Screen-file generators of the dress-up screens:
//   "catalogue" — item grids and their parallel picture / glow arrays from the wardrobe;
//   "stickers"  — the sticker animations of a mood from the built pictures.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue/catalogue.h"

namespace modique {

// What the generators read, loaded once per screen loader: the catalogue and the prefabs the
// item grids are built from.
class DressupContent {
 public:
  explicit DressupContent(std::string contentDir) : dir_(std::move(contentDir)) {}
  const std::string& dir() const { return dir_; }
  // Null with *error set when the catalogue does not load.
  const Catalogue* catalogue(std::string* error);
  bool Prefab(const std::string& name, nlohmann::json* out, std::string* error);

 private:
  std::string dir_;
  std::unique_ptr<Catalogue> catalogue_;
  std::map<std::string, nlohmann::json> prefabs_;
};

// Expands one {"generate": "catalogue", ...} node. In an object list (no "field"), the items of
// `category` as item buttons built from `prefab` (default "ItemButton"), each holding:
//   Icon   the item icon;  Glow  the selection glow with its first child;
//   <key>  the lock overlay (from `lockPrefab`, default "ItemLock"), named by the unlock key,
//          for items whose lock is not "free"; its button calls `lockCall` on `lockTarget`
//          (default: the overlay) with the price. Video and timed items take their overlay
//          from `videoLockPrefab` / `timedLockPrefab` when given; gift items from
//          `giftLockPrefab` (default "ItemLockGift"), its ShadeSetLock told the reward.
// The button calls `target`'s DressUp select operation with the item number and nothing that
// paces ads: an interstitial never answers an item tap. As a field value ("field": "pictures" |
// "icons" | "glows" | "keys" | "buttons"), the parallel array; "glows" and "buttons" need
// "path", the object path of the grid's content.
bool ExpandCatalogue(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                     std::string* error);

// {"generate": "stickers", "mood": "happy"} in an object list: one object per animation
// ("happy1", ...) carrying an Emoji with its frames; as a field value with "path" (the parent
// of those objects), the array of their paths.
bool ExpandStickers(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                    std::string* error);

// {"generate": "names", "list": "displayNames", "count": 15} as a field value: the first
// `count` names of that list of catalogue/names.json.
bool ExpandNames(DressupContent& content, const nlohmann::json& node, nlohmann::json* out,
                 std::string* error);

// The select operation that a category's item buttons call ("dress" -> "DressChange").
std::string SelectMethodFor(const std::string& category);

}  // namespace modique
