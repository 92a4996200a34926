/*
 * Each enable starts the four-second wait for the button and requests the interstitial at once,
 * without waiting for it.
 */
#include "dressup/Congo.h"

#include "engine/time/tween.h"
#include "services/AdService.h"

namespace modique {

void Congo::OnEnable() {
  StartCoroutine(ContinueLater());
  if (auto* ads = AdService::Get()) ads->ShowInterstitial(Adspref::GameEnd);
}

eng::Routine Congo::ContinueLater() {
  co_await eng::Wait(4);
  if (Continue) eng::Tweens::Scale(Continue, 0.85172f, 0.2f);
}

}  // namespace modique
