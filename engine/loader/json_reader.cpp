/*
 * Turns JSON text into a value or a message that says where the fault is. ParseJsonText works on a
 * copy of the text: it blanks comments and trailing commas, checks the nesting, then runs the
 * parser. Blanking replaces characters one for one, so a position found in the copy also holds for
 * the file. ReadJsonFile adds the path to the message. The number converters test the range before
 * they narrow a value and report failure by returning false.
 */
#include "engine/loader/json_reader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

using json = nlohmann::json;

void LineColumn(std::string_view s, size_t byte, int* line, int* col) {
  *line = 1;
  *col = 1;
  for (size_t i = 0; i < byte && i < s.size(); ++i) {
    if (s[i] == '\n') {
      ++*line;
      *col = 1;
    } else {
      ++*col;
    }
  }
}

std::string At(std::string_view s, size_t byte) {
  int line, col;
  LineColumn(s, byte, &line, &col);
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Blanks comments (keeping line breaks) and trailing commas, so positions stay true.
bool StripComments(std::string* s, std::string* error) {
  const size_t n = s->size();
  std::string& t = *s;
  bool inString = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = t[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '/' && i + 1 < n && t[i + 1] == '/') {
      while (i < n && t[i] != '\n') t[i++] = ' ';
      --i;
    } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
      size_t j = i + 2;
      while (j + 1 < n && !(t[j] == '*' && t[j + 1] == '/')) ++j;
      if (j + 1 >= n) {
        *error = "bad JSON at " + At(t, i) + ": comment never closed";
        return false;
      }
      for (size_t k = i; k <= j + 1; ++k)
        if (t[k] != '\n') t[k] = ' ';
      i = j + 1;
    }
  }
  inString = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = t[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == ',') {
      size_t j = i + 1;
      while (j < n && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r' || t[j] == '\n')) ++j;
      if (j < n && (t[j] == ']' || t[j] == '}')) t[i] = ' ';
    }
  }
  return true;
}

// The parser recurses once per level: deeper input is refused before it runs.
bool CheckDepth(std::string_view s, std::string* error) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // 256 levels pass and the 257th opening bracket is refused. Brackets inside strings are
      // skipped above.
      if (++depth > kMaxJsonDepth) {
        *error = "bad JSON at " + At(s, i) + ": nested deeper than " +
                 std::to_string(kMaxJsonDepth) + " levels";
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

// Cuts the library's prefix up to "] " and, for a parse error, its own position up to ": ", since
// ParseJsonText puts line and column in front itself.
std::string JsonFault(const std::exception& e) {
  std::string what = e.what();
  if (what.rfind("[json.exception.", 0) == 0) {
    const size_t p = what.find("] ");
    if (p != std::string::npos) what = what.substr(p + 2);
  }
  // "syntax error while parsing value - invalid literal; last read: 'x'": keep the reason.
  if (what.rfind("parse error at line ", 0) == 0) {
    const size_t p = what.find(": ");
    if (p != std::string::npos) what = what.substr(p + 2);
  }
  return what;
}

// When the comment or depth check refuses the text, *out stays as it was; when the parser fails,
// it becomes null.
bool ParseJsonText(std::string_view text, json* out, std::string* error, bool comments) {
  std::string clean(text);
  std::string why;
  if (comments && !StripComments(&clean, &why)) {
    if (error) *error = why;
    return false;
  }
  // Runs on the stripped copy, so brackets inside comments do not count.
  if (!CheckDepth(clean, &why)) {
    if (error) *error = why;
    return false;
  }
  try {
    *out = json::parse(clean);
    return true;
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1 and At from 0.
    if (error)
      *error = "bad JSON at " + At(clean, e.byte > 0 ? e.byte - 1 : 0) + ": " + JsonFault(e);
  } catch (const std::exception& e) {
    // 1e400 and the like: the library names the number, not where it stands.
    if (error) *error = "bad JSON: " + JsonFault(e);
  }
  *out = json();
  return false;
}

bool ReadJsonFile(const std::string& path, json* out, std::string* error, bool comments) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  std::string why;
  if (!ParseJsonText(text.str(), out, &why, comments)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  return true;
}

bool JsonToInt64(const json& j, int64_t* out) {
  if (j.is_number_integer()) {
    // A larger unsigned value would wrap to a negative number in the conversion below.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
      return false;
    *out = j.get<int64_t>();
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 2^63 is the first double past the range.
    if (!std::isfinite(d) || std::floor(d) != d || d < -9223372036854775808.0 ||
        d >= 9223372036854775808.0)
      return false;
    *out = static_cast<int64_t>(d);
    return true;
  }
  return false;
}

bool JsonToInt(const json& j, int* out) {
  int64_t v = 0;
  if (!JsonToInt64(j, &v) || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

bool JsonToFloat(const json& j, float* out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Tested while still a double, because casting a value beyond a float's range is undefined.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  *out = static_cast<float>(d);
  return true;
}

}  // namespace eng
