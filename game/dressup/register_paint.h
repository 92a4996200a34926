#pragma once
// Registration of painted make-up: the DressUp fields and methods it owns, and its components.

#include "dressup/DressUp.h"
#include "engine/scene/registry.h"

namespace modique {

void RegisterDressUpPaint(eng::TypeBuilder<DressUp>& t);
void RegisterPaintTypes();
// A relaunch starts with the red pen of width 8 in colour mode.
void ResetPaintState();

}  // namespace modique
