/*
 * Forwards a call named "ShowBanner" to AdMediator and does nothing when no mediator exists.
 */
#include "services/ShowBannerOnButton.h"

#include "engine/scene/registry.h"
#include "services/AdMediator.h"

namespace modique {

// Goes to AdMediator directly, whereas TestAdCalls asks AdService.
void ShowBannerOnButton::ShowBanner() {
  if (auto* m = AdMediator::Get()) m->ShowBanner();
}

void ShowBannerOnButton::Register() {
  eng::Register<ShowBannerOnButton>("ShowBannerOnButton")
      .Method("ShowBanner", &ShowBannerOnButton::ShowBanner);
}

}  // namespace modique
