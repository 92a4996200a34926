/*
 * Turns a Look into a JSON record or a short code, and back. Records store slots by name and carry
 * the date; codes store them by position, without the date, and end in a check. Both readers fill
 * a local Look and copy it to the caller only when the whole text has passed, so a refusal leaves
 * *out as it was.
 */
#include "lookbook/Look.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace modique {

namespace {

// Must follow the order of LookSlot. The names are also the JSON keys, so after a rename older
// records would read as 0 in that slot.
constexpr std::array<const char*, kLookSlots> kNames = {
    "Dress",     "Skirt",     "Top",       "Maxi",      "Frock", "Gloves",   "Shrug",
    "Hair",      "Necklace",  "Bracelet",  "Earrings",  "Crown", "Shoes",    "Bag",
    "Bouquet",   "Blush",     "EyeShade",  "Lips",      "Lens",  "SkinTone", "BlushShade",
    "LipsShade", "BrowShade", "LashShade", "Background"};

// Slots each version of the code carries; a later version only appends.
constexpr int SlotsOfVersion(int version) { return version == 1 ? kLookSlots : -1; }

constexpr const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// Needs v from 0 to 1295, or the index leaves kDigits. 40 is 1 * 36 + 4 and gives "14"; 1295 gives
// "ZZ".
void PutPair(std::string* s, int v) {
  s->push_back(kDigits[v / 36]);
  s->push_back(kDigits[v % 36]);
}

// A typo in a shared code must not open another look.
int Check(const std::string& body) {
  // Unsigned, so overflow wraps in a defined way. Letters count as capitals, so a code typed in
  // small letters still matches. The body "A" gives 7 * 31 + 65 = 282, written "7U".
  unsigned h = 7;
  for (char c : body) h = h * 31 + static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return static_cast<int>(h % (36 * 36));
}

}  // namespace

const char* LookSlotName(int slot) {
  return slot >= 0 && slot < kLookSlots ? kNames[static_cast<size_t>(slot)] : "";
}

std::string LookToRecord(const Look& look) {
  nlohmann::json slots = nlohmann::json::object();
  for (int s = 0; s < kLookSlots; ++s) slots[kNames[static_cast<size_t>(s)]] = look[s];
  nlohmann::json j = {{"version", kLookVersion}, {"date", look.date}, {"look", slots}};
  return j.dump();
}

bool LookFromRecord(const std::string& text, Look* out, std::string* why) {
  // The false turns exceptions off: bad text comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *why = "not JSON";
    return false;
  }
  const auto v = j.find("version");
  if (v == j.end() || !v->is_number_integer() || v->get<int>() < 1 ||
      v->get<int>() > kLookVersion) {
    *why = "unknown version";
    return false;
  }
  const auto l = j.find("look");
  if (l == j.end() || !l->is_object()) {
    *why = "no look";
    return false;
  }
  Look look;
  for (int s = 0; s < kLookSlots; ++s) {
    const auto it = l->find(kNames[static_cast<size_t>(s)]);
    if (it == l->end()) continue;  // a slot added after the record was written
    // Compared as long long, so a number too big for int is refused and not cut down to one that
    // fits.
    if (!it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > kLookMaxValue) {
      *why = std::string("bad value for ") + kNames[static_cast<size_t>(s)];
      return false;
    }
    look[s] = it->get<int>();
  }
  if (const auto d = j.find("date"); d != j.end() && d->is_string())
    look.date = d->get<std::string>();
  *out = look;
  return true;
}

std::string LookToCode(const Look& look) {
  std::string body = "MQ" + std::to_string(kLookVersion) + "-";
  // Keeps PutPair within its range: 2000 is written as 1295.
  for (int s = 0; s < kLookSlots; ++s) PutPair(&body, std::clamp(look[s], 0, kLookMaxValue));
  PutPair(&body, Check(body));
  return body;
}

bool LookFromCode(const std::string& raw, Look* out, std::string* why) {
  std::string code;
  for (char c : raw)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') code.push_back(c);
  *why = "That is not a look code";
  // The lower bound also makes the reads of code[0] and code[1] valid.
  if (code.size() > kLookCodeMax || code.size() < 5) return false;
  if ((code[0] != 'M' && code[0] != 'm') || (code[1] != 'Q' && code[1] != 'q')) return false;
  const size_t dash = code.find('-');
  // Leaves one to four version digits, so the sum below cannot overflow.
  if (dash == std::string::npos || dash < 3 || dash > 6) return false;
  int version = 0;
  for (size_t i = 2; i < dash; ++i) {
    if (code[i] < '0' || code[i] > '9') return false;
    version = version * 10 + (code[i] - '0');
  }
  const int slots = SlotsOfVersion(version);
  if (slots < 0) {
    *why = "This look code needs a newer version of the game";
    return false;
  }
  // Version 1 has 25 slots, so 4 + 50 + 2 = 56 characters. The exact length also guarantees that
  // the loop below reads whole pairs.
  if (code.size() != dash + 1 + static_cast<size_t>(slots) * 2 + 2) return false;
  std::vector<int> values;
  for (size_t i = dash + 1; i < code.size(); i += 2) {
    const int hi = DigitValue(code[i]), lo = DigitValue(code[i + 1]);
    if (hi < 0 || lo < 0) return false;
    values.push_back(hi * 36 + lo);
  }
  if (values.back() != Check(code.substr(0, code.size() - 2))) {
    *why = "That look code has a typo";
    return false;
  }
  Look look;
  // Two base-36 digits cannot exceed kLookMaxValue, so no range test is needed.
  for (int s = 0; s < slots; ++s) look[s] = values[static_cast<size_t>(s)];
  *out = look;
  why->clear();
  return true;
}

}  // namespace modique
