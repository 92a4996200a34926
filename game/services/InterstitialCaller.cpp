/*
 * Requests an interstitial for its placement when enabled, unless there is no ad service, the
 * panel is a splash or the service skips the first ad.
 */
#include "services/InterstitialCaller.h"

#include <exception>

#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"

namespace modique {

void InterstitialCaller::OnEnable() {
  AdService* ads = AdService::Get();
  if (!ads || isSplash || ads->skipFirstAd) return;
  try {
    ads->ShowInterstitial(currentPlacement);
  } catch (const std::exception& e) {
    eng::LogLine("InterstitialCaller: ", e.what());
  } catch (...) {
    // Reached for thrown values not derived from std::exception, which have no what() text to log.
    eng::LogLine("InterstitialCaller: unknown error");
  }
}

void InterstitialCaller::Register() {
  eng::Register<InterstitialCaller>("InterstitialCaller")
      .EnumField("currentPlacement", &InterstitialCaller::currentPlacement,
                 {"Menu", "Selection", "GameEnd", "GamePause", "JustStatic", "Ingame"})
      .Field("isSplash", &InterstitialCaller::isSplash);
}

}  // namespace modique
