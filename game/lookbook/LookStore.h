#pragma once
// The saved looks in the settings store: one record a key, written before the call returns, so
// a kill loses no saved look. A damaged record is skipped with a log line and keeps its slot.

#include <string>
#include <vector>

#include "lookbook/Look.h"

namespace eng {
class SettingsStore;
}

namespace modique {

inline constexpr int kLookbookSize = 60;

struct SavedLook {
  int slot = 0;  // the record's key number
  Look look;
};

std::string LookKey(int slot);
// Readable looks, oldest slot first.
std::vector<SavedLook> ReadLooks(eng::SettingsStore& store);
// The slot written, or -1 when every slot holds a record (the book is full).
int SaveLookRecord(eng::SettingsStore& store, const Look& look);
void DeleteLookRecord(eng::SettingsStore& store, int slot);

}  // namespace modique
