// Registration of the family-safe and relaxed-timer component types.
#include "family/GrownUpCheck.h"
#include "family/OutboundGate.h"
#include "family/RelaxedResultTag.h"
#include "family/SpendConfirm.h"
#include "game.h"

namespace modique {

void RegisterFamilyTypes() {
  SpendConfirm::Register();
  GrownUpCheck::Register();
  OutboundGate::Register();
  RelaxedResultTag::Register();
}

}  // namespace modique
