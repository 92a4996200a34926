/*
 * Turns one lockSlots node of a screen file into a JSON array with one string per locked catalogue
 * item. InstallLocksGenerators registers the generator, which loads the catalogue on first use;
 * ExpandLockSlots checks the node and then walks the named grids. Items are visited in the same
 * order whatever the field, so arrays from nodes with equal "locks" and "from" line up index by
 * index.
 */
#include "locks/LockSlotsGenerator.h"

#include <mutex>
#include <set>

#include "catalogue/catalogue.h"
#include "engine/loader/loader.h"

namespace modique {

bool ExpandLockSlots(const Catalogue& catalogue, const nlohmann::json& node, nlohmann::json* out,
                     std::string* error) {
  const std::string field = node.value("field", "");
  if (field != "buttons" && field != "overlays" && field != "icons") {
    *error = "lockSlots generator: \"field\" is \"buttons\", \"overlays\" or \"icons\"";
    return false;
  }
  // An empty set takes every locked kind, so an empty "locks" list acts like a missing one.
  std::set<LockKind> kinds;
  if (node.contains("locks")) {
    if (!node["locks"].is_array()) {
      *error = "lockSlots generator: \"locks\" is a list of lock kinds";
      return false;
    }
    for (const auto& k : node["locks"]) {
      LockKind kind;
      if (!k.is_string() || !ParseLockKind(k.get<std::string>(), &kind) || kind == LockKind::Free) {
        *error = "lockSlots generator: bad lock kind " + k.dump();
        return false;
      }
      kinds.insert(kind);
    }
  }
  if (!node.contains("from") || !node["from"].is_array()) {
    *error = "lockSlots generator: \"from\" is a list of {\"category\", \"path\"}";
    return false;
  }
  *out = nlohmann::json::array();
  for (const auto& grid : node["from"]) {
    if (!grid.is_object() || !grid.contains("category") || !grid["category"].is_string() ||
        !grid.contains("path") || !grid["path"].is_string()) {
      *error = "lockSlots generator: each \"from\" entry is {\"category\", \"path\"}";
      return false;
    }
    const std::string category = grid["category"].get<std::string>();
    const std::string path = grid["path"].get<std::string>();
    const CatalogueCategory* found = catalogue.Find(category);
    if (!found) {
      *error = "lockSlots generator: no category \"" + category + "\" in the catalogue";
      return false;
    }
    int n = 0;
    for (const auto& it : found->items) {
      // Counted before the filter, so n is the item's place in the whole category and fits the
      // grid's button names. If item 1 is free and item 2 is locked, the first entry ends in Btn2.
      ++n;
      if (it.lock == LockKind::Free || (!kinds.empty() && !kinds.count(it.lock))) continue;
      // The catalogue grid's names: the button "<category>Btn<n>", its overlay the item's key.
      const std::string button = path + "/" + category + "Btn" + std::to_string(n);
      if (field == "buttons")
        out->push_back(button);
      else if (field == "overlays")
        out->push_back(button + "/" + it.key);
      else
        out->push_back(it.icon);
    }
  }
  return true;
}

void InstallLocksGenerators(eng::ScreenLoader& loader, const std::string& contentDir) {
  struct Cache {
    std::mutex mu;
    std::string dir;
    std::unique_ptr<Catalogue> catalogue;
  };
  // The closure shares ownership of the cache, which therefore outlives this function.
  auto cache = std::make_shared<Cache>();
  cache->dir = contentDir;
  loader.AddGenerator("lockSlots",
                      [cache](const nlohmann::json& node, nlohmann::json* out, std::string* error) {
                        std::lock_guard lock(cache->mu);
                        if (!cache->catalogue) {
                          auto c = std::make_unique<Catalogue>();
                          // The catalogue is kept only after a successful load, so a failed load
                          // is tried again at the next call.
                          if (!c->Load(cache->dir, error)) return false;
                          cache->catalogue = std::move(c);
                        }
                        return ExpandLockSlots(*cache->catalogue, node, out, error);
                      });
}

}  // namespace modique
