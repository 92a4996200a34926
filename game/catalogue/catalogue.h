#pragma once
// The content catalogue (content/catalogue): wardrobe categories and items, events, names and
// panel texts. The format is described in docs/content.md.

#include <map>
#include <string>
#include <vector>

namespace modique {

enum class LockKind { Free, Coins, Timed, Video, Gift };

// "free", "coins", "timed", "video", "gift"; false for anything else.
bool ParseLockKind(const std::string& text, LockKind* out);
const char* LockKindName(LockKind kind);

struct CatalogueItem {
  std::string key;      // unlock key = object name of the lock overlay
  std::string picture;  // layer picture (rig canvas)
  std::string icon;     // button icon
  int price = 0;
  LockKind lock = LockKind::Free;
  int hours = 0;   // timed locks only
  int reward = 0;  // gift locks only: the gift-track reward (1..3) that opens it
};

struct CatalogueCategory {
  std::string id, title, layer;
  std::vector<CatalogueItem> items;  // item number = index + 1
};

struct CatalogueEvent {
  std::string key, title, screen, text;
  int price = 0;
  int background = 0;  // "bag/<n>", 0 = none
  std::vector<std::string> required;
};

struct Catalogue {
  std::vector<CatalogueCategory> categories;
  std::vector<CatalogueEvent> freeModeEvents, competitionEvents;
  std::vector<std::string> rivals, opponents, displayNames, countries;
  std::map<std::string, std::string> texts;

  // Reads <contentDir>/catalogue/*.json. On failure returns false, *error names the file and
  // the entry, and the catalogue is left empty.
  bool Load(const std::string& contentDir, std::string* error);

 private:
  bool LoadChecked(const std::string& contentDir, std::string* error);

 public:
  const CatalogueCategory* Find(const std::string& categoryId) const;
  // Item `number` (1-based) of a category, or null.
  const CatalogueItem* Item(const std::string& categoryId, int number) const;
  // The panel text with this id, or `fallback`.
  std::string Text(const std::string& id, const std::string& fallback = "") const;
};

// The category ids of the wardrobe, in the order of docs/content.md.
const std::vector<std::string>& CatalogueCategoryIds();

// Checks the catalogue against the built content: every picture, icon and sound it names (and
// the pictures and sounds the game expects by fixed path) exists, keys are unique, lock kinds
// and prices make sense, name lists are complete. Appends one line per fault naming the file
// and the entry; returns true when there is none.
bool CheckCatalogue(const std::string& contentDir, std::vector<std::string>* faults);

}  // namespace modique
