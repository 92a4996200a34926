#pragma once
// A damaged file the game wrote itself is kept under a name that says so, never deleted.

#include <string>

namespace eng {

// Renames `path` to "<path>.damaged-<UTC stamp>[-n]". True with *aside set to the new file
// name (no folder); false with *error when the rename fails.
bool MoveDamagedFileAside(const std::string& path, std::string* aside, std::string* error);

}  // namespace eng
