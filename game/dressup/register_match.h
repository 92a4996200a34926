#pragma once
// Registration of the match and judging: their DressUp fields and methods under the flat names
// the screen files use, and the panels' own component types.

#include "dressup/DressUp.h"
#include "engine/scene/registry.h"

namespace modique {

void RegisterDressUpMatch(eng::TypeBuilder<DressUp>& t);
void RegisterMatchTypes();

}  // namespace modique
