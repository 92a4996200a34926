/*
 * Switches one scene object on and off; with a null panel both calls do nothing, and registration
 * exposes the field and both methods by name.
 */
#include "promo/CrossPromoPanel.h"

#include "engine/scene/registry.h"

namespace modique {

void CrossPromoPanel::Awake() { HideCrossPromo(); }

void CrossPromoPanel::ShowCrossPromo() {
  if (panel) panel->SetActive(true);
}

void CrossPromoPanel::HideCrossPromo() {
  if (panel) panel->SetActive(false);
}

void CrossPromoPanel::Register() {
  eng::Register<CrossPromoPanel>("CrossPromoPanel")
      .Field("panel", &CrossPromoPanel::panel)
      .Method("ShowCrossPromo", &CrossPromoPanel::ShowCrossPromo)
      .Method("HideCrossPromo", &CrossPromoPanel::HideCrossPromo);
}

}  // namespace modique
