/*
 * Drives ad calls by hand from registered methods and shows the stored score. The interstitial
 * methods differ only in the Adspref they pass to one helper. Capture and cross-promotion run
 * through two static function slots that other code fills; an empty slot only leaves a log line.
 * AddReward changes the score in the store and then redraws the label from it.
 */
#include "services/TestAdCalls.h"

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"

namespace modique {

// Returns a reference so that the owner can assign the function. The slot is shared by all
// instances and stays empty until filled.
std::function<void(eng::Component&)>& TestAdCalls::CaptureAndShare() {
  static std::function<void(eng::Component&)> fn;
  return fn;
}

std::function<void(eng::Component&)>& TestAdCalls::ShowCrossPromotion() {
  static std::function<void(eng::Component&)> fn;
  return fn;
}

namespace {
// The single route to AdService for all five interstitial buttons; without a service the press
// does nothing.
void Interstitial(Adspref p) {
  if (auto* ads = AdService::Get()) ads->ShowInterstitial(p);
}
}  // namespace

void TestAdCalls::Start() { RefreshScore(); }

void TestAdCalls::RefreshScore() {
  // Covers both an unset scoreText and an object without a Text. A score not yet stored shows as
  // 0.
  if (auto* t = scoreText ? scoreText->GetComponent<eng::Text>() : nullptr)
    t->text = std::to_string(engine().store().ReadInt(keys::Score, 0));
}

void TestAdCalls::ShowBanner() {
  eng::LogLine("Calling Banner");
  if (auto* ads = AdService::Get()) {
    ads->ShowBanner();
    // The toast appears only when a service took the call, while the log line above is written
    // either way.
    engine().phone().Toast("Calling banner ");
  }
}

void TestAdCalls::ShowCrossPromotionPanel() {
  if (auto& fn = ShowCrossPromotion())
    fn(*this);
  else
    eng::LogLine("TestAdCalls: no cross-promotion panel");
}

void TestAdCalls::ShowStaticAd() { Interstitial(Adspref::JustStatic); }
void TestAdCalls::ShowPauseAd() { Interstitial(Adspref::GamePause); }
void TestAdCalls::ShowGameEndAd() { Interstitial(Adspref::GameEnd); }
void TestAdCalls::ShowSelectionAd() { Interstitial(Adspref::Selection); }
// Menu is the placement used here; there is no separate one for video.
void TestAdCalls::ShowVideoAd() { Interstitial(Adspref::Menu); }

void TestAdCalls::AddReward() {
  // Written before the refresh, because RefreshScore reads the store: a score of 200 becomes 500
  // and the label then shows 500.
  AddToCounter(engine().store(), keys::Score, 300);
  RefreshScore();
}

void TestAdCalls::CaptureShare() {
  if (auto& fn = CaptureAndShare())
    fn(*this);
  else
    eng::LogLine("TestAdCalls: no capture");
}

// The method names are the strings by which buttons and scripts find these calls, so renaming one
// breaks whatever refers to it.
void TestAdCalls::Register() {
  eng::Register<TestAdCalls>("TestAdCalls")
      .Field("scoreText", &TestAdCalls::scoreText)
      .Method("ShowBanner", &TestAdCalls::ShowBanner)
      .Method("ShowCrossPromotionPanel", &TestAdCalls::ShowCrossPromotionPanel)
      .Method("ShowStaticAd", &TestAdCalls::ShowStaticAd)
      .Method("ShowPauseAd", &TestAdCalls::ShowPauseAd)
      .Method("ShowGameEndAd", &TestAdCalls::ShowGameEndAd)
      .Method("ShowSelectionAd", &TestAdCalls::ShowSelectionAd)
      .Method("ShowVideoAd", &TestAdCalls::ShowVideoAd)
      .Method("AddReward", &TestAdCalls::AddReward)
      .Method("CaptureShare", &TestAdCalls::CaptureShare);
}

}  // namespace modique
