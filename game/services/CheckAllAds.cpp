/*
 * Forwards a bound button call to the ad service's direct interstitial request, and does nothing
 * without a service.
 */
#include "services/CheckAllAds.h"

#include "engine/scene/registry.h"
#include "services/AdService.h"

namespace modique {

void CheckAllAds::ShowInterstitial() {
  if (auto* ads = AdService::Get()) ads->ShowInterstitialDirect();
}

void CheckAllAds::Register() {
  eng::Register<CheckAllAds>("CheckAllAds")
      .Method("ShowInterstitial", &CheckAllAds::ShowInterstitial);
}

}  // namespace modique
