#pragma once
// The one reader for every JSON file the game reads (screens, prefabs, clips, the catalogue, the
// configuration, the notifications file). It never throws: a parse fault, a nesting deeper than
// kMaxJsonDepth (refused before the parser recurses) or a number out of range comes back as a
// message with its line and column.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

inline constexpr int kMaxJsonDepth = 256;

// JSON with // and /* */ comments and trailing commas allowed when `comments` is set.
bool ParseJsonText(std::string_view text, nlohmann::json* out, std::string* error,
                   bool comments = true);
// Reads and parses a file; *error is "<path>: cannot be read" or "<path>: <why>".
bool ReadJsonFile(const std::string& path, nlohmann::json* out, std::string* error,
                  bool comments = true);

// The reason of a JSON library exception without its "[json.exception.type_error.302] " prefix.
std::string JsonFault(const std::exception& e);

// Whole numbers that fit the type (1.0 counts; 1.5, 1e300 and 5e9 for an int do not).
bool JsonToInt(const nlohmann::json& j, int* out);
bool JsonToInt64(const nlohmann::json& j, int64_t* out);
// Any number that a float holds (1e300 does not).
bool JsonToFloat(const nlohmann::json& j, float* out);

}  // namespace eng
