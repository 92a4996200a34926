#pragma once
// Registration of the lookbook's DressUp fields and methods, and of the lookbook panel.

#include "dressup/DressUp.h"
#include "engine/scene/registry.h"

namespace modique {

void RegisterDressUpLookbook(eng::TypeBuilder<DressUp>& t);

}  // namespace modique
