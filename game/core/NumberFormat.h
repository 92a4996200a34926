#pragma once
// Composite number formats as the screen texts write them: "{0}", "{0:00}" (at least two
// digits), "Level {0}", "{0:000}". Unknown specifiers print the plain number.

#include <string>

namespace modique {

std::string FormatNumber(const std::string& pattern, long long value);

}  // namespace modique
