/*
 * Asks the ad service for the banner whenever the component is enabled; without a service nothing
 * happens.
 */
#include "services/BannerCalling.h"

#include "engine/scene/registry.h"
#include "services/AdService.h"

namespace modique {

void BannerCalling::OnEnable() {
  if (auto* ads = AdService::Get()) ads->ShowBanner();
}

void BannerCalling::Register() { eng::Register<BannerCalling>("BannerCalling"); }

}  // namespace modique
