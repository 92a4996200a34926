// Registration of the capture subsystem's component types.
#include "game.h"

namespace modique {

void RegisterCaptureTypes() {}
void ResetCaptureState() {}


}  // namespace modique
