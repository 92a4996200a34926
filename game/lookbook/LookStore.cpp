/*
 * Keeps looks in numbered keys of the settings store. Saving takes the first free number, reading
 * skips what it cannot parse, and deleting empties the text, which both other functions treat as
 * free.
 */
#include "lookbook/LookStore.h"

#include "core/keys.h"
#include "engine/store/log.h"
#include "engine/store/store.h"

namespace modique {

std::string LookKey(int slot) { return keys::LookbookLookPrefix + std::to_string(slot); }

std::vector<SavedLook> ReadLooks(eng::SettingsStore& store) {
  std::vector<SavedLook> out;
  for (int i = 0; i < kLookbookSize; ++i) {
    const std::string key = LookKey(i);
    const auto kind = store.KindOf(key);
    if (kind == eng::SettingsStore::Kind::Absent) continue;
    // The kind is tested before ReadText, so a value of another type is reported as damaged and
    // not taken for an empty slot.
    if (kind != eng::SettingsStore::Kind::Text) {
      eng::LogLine("Lookbook: record ", key, " is damaged (not text); skipped");
      continue;
    }
    const std::string text = store.ReadText(key);
    if (text.empty()) continue;
    SavedLook s;
    std::string why;
    if (!LookFromRecord(text, &s.look, &why)) {
      eng::LogLine("Lookbook: record ", key, " is damaged (", why, "); skipped");
      continue;
    }
    // The key number travels with the look because skipped slots make it differ from the position
    // in the list.
    s.slot = i;
    out.push_back(s);
  }
  return out;
}

int SaveLookRecord(eng::SettingsStore& store, const Look& look) {
  for (int i = 0; i < kLookbookSize; ++i) {
    const std::string key = LookKey(i);
    // A damaged record keeps its slot: only an absent key or an empty text is free.
    const auto kind = store.KindOf(key);
    if (kind != eng::SettingsStore::Kind::Absent &&
        (kind != eng::SettingsStore::Kind::Text || !store.ReadText(key).empty()))
      continue;
    store.WriteText(key, LookToRecord(look));
    return i;
  }
  return -1;
}

// A slot outside the book is ignored. The picture file is left to the caller.
void DeleteLookRecord(eng::SettingsStore& store, int slot) {
  if (slot >= 0 && slot < kLookbookSize) store.WriteText(LookKey(slot), "");
}

}  // namespace modique
