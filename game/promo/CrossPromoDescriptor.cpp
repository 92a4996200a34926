/*
 * Turns the catalogue text into a list of promoted apps. ParseDescriptor fills a local descriptor
 * and moves it to the caller only at the very end, so a failure leaves *out as it was. A
 * structural fault rejects the whole text, while an entry that is the game itself or has an
 * unusable id is merely skipped.
 */
#include "promo/CrossPromoDescriptor.h"

#include <nlohmann/json.hpp>

#include "engine/loader/json_reader.h"
#include "engine/store/log.h"

namespace modique::promo {

bool SafeStoreId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // Explicit ranges do not depend on the locale and reject bytes above 127, which may be
    // negative as char.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

namespace {

bool ReadText(const nlohmann::json& app, const char* key, size_t index, std::string* out,
              std::string* error) {
  auto it = app.find(key);
  if (it == app.end() || !it->is_string()) {
    *error = eng::Str("app ", index, ": \"", key, "\" is missing or not a text");
    return false;
  }
  *out = it->get<std::string>();
  return true;
}

}  // namespace

bool ParseDescriptor(std::string_view text, const std::string& ownId, CrossPromoDescriptor* out,
                     std::string* error, std::vector<std::string>* dropped) {
  nlohmann::json doc;
  if (!eng::ParseJsonText(text, &doc, error, /*comments=*/false)) return false;
  if (!doc.is_object()) {
    *error = "the descriptor is not an object";
    return false;
  }
  CrossPromoDescriptor d;
  auto version = doc.find(kVersionKey);
  if (version == doc.end() || !eng::JsonToInt(*version, &d.Version) || d.Version < 0) {
    *error = "\"Version\" is missing, not a whole number, negative or too large";
    return false;
  }
  const std::string listKey = std::string(kAppsListKey) + kAndroidSuffix;
  auto list = doc.find(listKey);
  if (list == doc.end() || !list->is_array()) {
    *error = "\"" + listKey + "\" is missing or not a list";
    return false;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& app = (*list)[i];
    if (!app.is_object()) {
      *error = eng::Str("app ", i, " is not an object");
      return false;
    }
    AppItem item;
    if (!ReadText(app, "AppTitle", i, &item.AppTitle, error) ||
        !ReadText(app, "IconUrl", i, &item.IconUrl, error) ||
        !ReadText(app, "Id", i, &item.Id, error))
      return false;
    // Compared before the id check, so the game's own entry adds no line to *dropped.
    if (item.Id == ownId) continue;
    if (!SafeStoreId(item.Id)) {
      if (dropped) dropped->push_back(eng::Str("app ", i, " dropped: unsafe id \"", item.Id, "\""));
      continue;
    }
    d.Items.push_back(std::move(item));
  }
  // Counted after the skips: five entries with the game's own among them give 4, and icon numbers
  // run 0 to 3 by position in Items, not in the JSON list.
  d.AppsCount = static_cast<int>(d.Items.size());
  *out = std::move(d);
  return true;
}

}  // namespace modique::promo
