// Registration of the services subsystem's component types.
#include "game.h"

namespace modique {

void RegisterServicesTypes() {}
void ResetServicesState() {}


}  // namespace modique
