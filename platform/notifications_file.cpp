/*
 * Parses the text, requires an object with a "pending" array, and checks its entries in order,
 * stopping at the first bad one. Absent fields and unknown ones pass, so a reader of the document
 * must still test for a field before using it.
 */
#include "platform/notifications_file.h"

#include "engine/loader/json_reader.h"

namespace plat {

bool ParseNotificationsText(const std::string& text, nlohmann::json* doc, std::string* why) {
  if (!eng::ParseJsonText(text, doc, why, false)) return false;
  if (!doc->is_object() || !doc->contains("pending") || !(*doc)["pending"].is_array()) {
    *why = "expected {\"pending\": [...]}";
    return false;
  }
  int index = 0;
  for (const auto& e : (*doc)["pending"]) {
    const std::string at = "pending[" + std::to_string(index++) + "]";
    if (!e.is_object()) {
      *why = at + ": expected an object";
      return false;
    }
    // Both numbers serve only the range check; the document keeps its own values.
    int id = 0;
    int64_t due = 0;
    if (e.contains("id") && !eng::JsonToInt(e["id"], &id)) {
      *why = at + ": \"id\" is not a whole number in range";
      return false;
    }
    if (e.contains("due") && !eng::JsonToInt64(e["due"], &due)) {
      *why = at + ": \"due\" is not a whole number in range";
      return false;
    }
    for (const char* field : {"title", "body", "icon", "smallIcon", "largeIcon", "data"}) {
      if (e.contains(field) && !e[field].is_string()) {
        *why = at + ": \"" + field + "\" is not a text";
        return false;
      }
    }
  }
  return true;
}

}  // namespace plat
