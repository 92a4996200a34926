/*
 * Gathers the self-registration of the two feedback types into one call for RegisterDressupTypes.
 */
#include "dressup/register_feedback.h"

#include "dressup/BgCountLabel.h"
#include "dressup/WornPulse.h"

namespace modique {

void RegisterDressupFeedback() {
  WornPulse::Register();
  BgCountLabel::Register();
}

}  // namespace modique
