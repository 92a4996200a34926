/*
 * Expands "{...}" placeholders in a pattern with a single number, padding with zeros when the
 * specifier asks for it.
 */
#include "core/NumberFormat.h"

#include <cstdlib>

namespace modique {

namespace {
std::string Digits(long long value, size_t minDigits) {
  // Negating as unsigned also works for the lowest long long, whose positive value doesn't fit.
  // The sign is not counted as a digit: -5 with two digits gives "-05".
  unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
  std::string d = std::to_string(mag);
  if (d.size() < minDigits) d.insert(0, minDigits - d.size(), '0');
  return value < 0 ? "-" + d : d;
}
}  // namespace

std::string FormatNumber(const std::string& pattern, long long value) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces must be tested before a single "{", or "{{" would open a placeholder.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t close = pattern.find('}', i);
      if (close == std::string::npos) {
        out += pattern.substr(i);
        break;
      }
      std::string spec = pattern.substr(i + 1, close - i - 1);
      size_t colon = spec.find(':');
      std::string fmt = colon == std::string::npos ? "" : spec.substr(colon + 1);
      // "{0:00}" with 7 has fmt "00" and gives "07". The index before the colon is ignored.
      bool zeros = !fmt.empty() && fmt.find_first_not_of('0') == std::string::npos;
      out += Digits(value, zeros ? fmt.size() : 1);
      i = close + 1;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace modique
