#pragma once
// The "lockSlots" screen-file generator: the parallel arrays of a lock controller (item buttons,
// their lock overlays, their icons) for the locked items of one or more item grids, read from
// the catalogue, so a lock's arrays always match the grids the catalogue builds.
//
//   {"generate": "lockSlots", "field": "buttons" | "overlays" | "icons",
//    "locks": ["coins", "timed"],            // lock kinds taken (default: every locked item)
//    "from": [{"category": "dress", "path": "Canvas/Scroller/LongDressGrid/Content"}, ...]}

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class ScreenLoader;
}

namespace modique {

struct Catalogue;

bool ExpandLockSlots(const Catalogue& catalogue, const nlohmann::json& node, nlohmann::json* out,
                     std::string* error);

void InstallLocksGenerators(eng::ScreenLoader& loader, const std::string& contentDir);

}  // namespace modique
