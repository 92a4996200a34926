// Registration of the core subsystem's component types.
#include "game.h"

namespace modique {

void RegisterCoreTypes() {}
void ResetCoreState() {}


}  // namespace modique
