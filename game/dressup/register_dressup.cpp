// Registration of the dressup subsystem's component types.
#include "game.h"

namespace modique {

void RegisterDressupTypes() {}
void ResetDressupState() {}
void InstallDressupGenerators(eng::ScreenLoader&, const std::string&) {}

}  // namespace modique
