// Registration of the frontend subsystem's component types.
#include "game.h"

namespace modique {

void RegisterFrontendTypes() {}
void ResetFrontendState() {}
std::string FirstScreen() { return "CMP"; }

}  // namespace modique
