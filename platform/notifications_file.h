#pragma once
// notifications.json: the local notifications still waiting, written by the game itself.

#include <string>

#include <nlohmann/json.hpp>

namespace plat {

// Parses the file's text and checks every entry of "pending" field by field ("id" whole number,
// "title", "body", "icon", "smallIcon", "largeIcon" and "data" texts, "due" a whole number of
// milliseconds). False with *why naming the entry and the field; *doc is then unusable.
bool ParseNotificationsText(const std::string& text, nlohmann::json* doc, std::string* why);

}  // namespace plat
