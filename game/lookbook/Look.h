#pragma once
// A saved look: what each wardrobe category shows (item number, 0 for none), the skin tone,
// the painted make-up's shades and the background. Stored as versioned JSON records and
// shared as short look codes; both read every version written before.

#include <array>
#include <string>

namespace modique {

// The code packs slots in this order: new slots go at the end, never in between.
enum LookSlot : int {
  kLookDress,
  kLookSkirt,
  kLookTop,
  kLookMaxi,
  kLookFrock,
  kLookGloves,
  kLookShrug,
  kLookHair,
  kLookNecklace,
  kLookBracelet,
  kLookEarrings,
  kLookCrown,
  kLookShoes,
  kLookBag,
  kLookBouquet,
  kLookBlush,
  kLookEyeShade,
  kLookLips,
  kLookLens,
  kLookSkinTone,
  kLookBlushShade,
  kLookLipsShade,
  kLookBrowShade,
  kLookLashShade,
  kLookBackground,
  kLookSlots
};

// Record and code name of each slot.
const char* LookSlotName(int slot);

inline constexpr int kLookVersion = 1;
inline constexpr int kLookMaxValue = 36 * 36 - 1;  // two code characters a slot
inline constexpr size_t kLookCodeMax = 120;

struct Look {
  std::array<int, kLookSlots> slots{};
  std::string date;  // "YYYY-MM-DDTHH:MM:SS", records only

  int& operator[](int s) { return slots[static_cast<size_t>(s)]; }
  int operator[](int s) const { return slots[static_cast<size_t>(s)]; }
  // Same clothes, make-up and background; the date does not count.
  bool SameAs(const Look& o) const { return slots == o.slots; }
};

// {"version":1,"date":"...","look":{"Dress":3,...}}
std::string LookToRecord(const Look& look);
// False with *why for text that is not a record of a known version or holds a bad value.
bool LookFromRecord(const std::string& text, Look* out, std::string* why);

// "MQ1-" then two base-36 characters a slot and a two-character check.
std::string LookToCode(const Look& look);
// False with *why (shown to the player) for anything but a code of a known version.
bool LookFromCode(const std::string& code, Look* out, std::string* why);

}  // namespace modique
