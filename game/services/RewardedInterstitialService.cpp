/*
 * Loads and shows rewarded interstitials through LocalMobileAds and opens the panel that offers
 * one. Awake settles the single instance and its ad unit, Update waits for consent, then Start_
 * initialises the SDK and its callback preloads an ad. A loaded ad goes into heldAd and through
 * Attach, so its handlers are in place before Play shows it. The presentation count and the reward
 * are posted to the engine's loop instead of running inside the ad's own callbacks.
 */
#include "services/RewardedInterstitialService.h"

#include "core/Config.h"
#include "core/Counters.h"
#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdMediator.h"
#include "services/LocalMobileAds.h"
#include "services/RewardedInterstitialOffer.h"

namespace modique {

eng::InstanceSlot<RewardedInterstitialService> RewardedInterstitialService::instance;

namespace {
// Function-local static, so the slot is built on first use and belongs to no instance: the ad
// outlasts the service object that loaded it, until ResetRunState empties the slot.
std::shared_ptr<RewardedInterstitialAd>& heldAd() {
  static std::shared_ptr<RewardedInterstitialAd> ad;
  return ad;
}
}  // namespace

bool RewardedInterstitialService::HoldsAd() { return heldAd() != nullptr; }
void RewardedInterstitialService::ResetRunState() { heldAd().reset(); }

void RewardedInterstitialService::Awake() {
  // A second copy destroys itself and returns before touching the slot, so the first instance
  // stays in charge.
  if (instance && instance.get() != this) {
    object()->Destroy();
    return;
  }
  instance = this;
  // A unit already set on the component wins; the config text only fills an empty one.
  if (productionUnit.empty()) productionUnit = config::Text(engine(), "rewardedInterstitialUnit");
  if (testUnit.empty()) testUnit = config::Text(engine(), "rewardedInterstitialTestUnit");
#ifdef NDEBUG
  // Builds with NDEBUG use the production unit, others the test unit. Either way this overwrites
  // what the registered unitInUse field held.
  unitInUse = productionUnit;
#else
  unitInUse = testUnit;
#endif
  if (offerTemplate) offerTemplate->SetActive(false);
}

// The service starts the first frame consent allows ads (consent is asked anew every launch).
void RewardedInterstitialService::Update() {
  // The instance test keeps a duplicate turned away in Awake from initialising the SDK a second
  // time.
  if (!started_ && instance.get() == this && AdMediator::ConsentAllows()) Start_();
}

void RewardedInterstitialService::Start_() {
  // Set before the SDK lookup, so Update calls this once only, even when no LocalMobileAds exists
  // yet.
  started_ = true;
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  if (!sdk) return;
  sdk->Initialize([this] { Preload(); });
}

void RewardedInterstitialService::Preload() {
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  if (!sdk) return;
  eng::LogLine("loading  ad");
  sdk->LoadRewardedInterstitial(
      unitInUse, [this](std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error) {
        // A null ad means the load failed. The slot is left as it was, and nothing here schedules
        // another try.
        if (!ad) {
          eng::LogLine(error);
          return;
        }
        eng::LogLine("Rewarded interstitial loaded");
        heldAd() = ad;
        Attach(ad);
      });
}

void RewardedInterstitialService::Attach(const std::shared_ptr<RewardedInterstitialAd>& ad) {
  // The handlers capture the engine pointer and not `this`, so they do not depend on the service
  // still being alive when the ad reports back.
  eng::Engine* e = &engine();
  ad->onFailedToPresent = [](const std::string& error) {
    eng::LogLine("Rewarded interstitial failed to load : ", error);
  };
  // Counted once presented, reward or not: after any presentation the offer never returns.
  ad->onPresented = [e] {
    eng::LogLine("Rewarded interstitial did present");
    // Posted, so the store is written from the engine's loop and not from within the ad's event.
    e->Post([e] { AddToCounter(e->store(), keys::RewardedAdsCounter, 1); });
  };
  ad->onDismissed = [] { eng::LogLine("Rewarded interstitial dismiss"); };
  ad->onPaid = [](long long value) { eng::LogLine("Rewarded interstitial paid event : ", value); };
}

// Shows `ad` and queues the reward when the SDK's callback fires. Without an SDK the reward action
// is dropped; with an empty action the ad still plays and nothing is queued.
void RewardedInterstitialService::Play(const std::shared_ptr<RewardedInterstitialAd>& ad,
                                       std::function<void()> rewardAction) {
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  if (!sdk) return;
  eng::Engine* e = &engine();
  sdk->Show(ad, [e, rewardAction = std::move(rewardAction)] {
    if (!rewardAction) return;
    // The action is copied into the posted job, since the job may run after this callback has
    // ended.
    e->Post([rewardAction] {
      // The action is caller code, so whatever it throws is logged here and does not escape into
      // the engine's loop.
      try {
        rewardAction();
      } catch (const std::exception& ex) {
        eng::LogLine("Reward action failed: ", ex.what());
      } catch (...) {
        eng::LogLine("Reward action failed");
      }
    });
  });
}

void RewardedInterstitialService::ShowRewardedInterstitial(std::function<void()> rewardAction) {
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  if (!sdk) return;
  // The held ad already had its handlers attached when it was loaded, so it goes straight to Play.
  if (heldAd()) {
    eng::LogLine("rewardedInterstitialAd is not null");
    Play(heldAd(), std::move(rewardAction));
    return;
  }
  eng::LogLine("rewardedInterstitialAd is null");
  eng::LogLine("loading and showing ad");
  sdk->LoadRewardedInterstitial(
      unitInUse, [this, rewardAction = std::move(rewardAction)](
                     std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error) {
        // On a failed load `rewardAction` does not run; the caller gets no other signal than the
        // log line.
        if (!ad) {
          eng::LogLine(error);
          return;
        }
        heldAd() = ad;
        Attach(ad);
        Play(ad, rewardAction);
      });
}

void RewardedInterstitialService::ShowRewardedOffer(std::function<void()> closeAction) {
  eng::LogLine("Show offer");
  if (!offerTemplate) {
    eng::LogLine("RewardedInterstitialService: no offer panel template");
    // The close action still runs when no panel can open, so a caller waiting on it to continue is
    // not left hanging. It is posted, as in the branch below, and so does not run inside this
    // call.
    if (closeAction) engine().Post(std::move(closeAction));
    return;
  }
  eng::SceneObject* panel = offerTemplate->Clone(offerTemplate->parent());
  auto* offer = panel ? panel->GetComponent<RewardedInterstitialOffer>() : nullptr;
  if (!offer) {
    eng::LogLine("RewardedInterstitialService: the offer panel has no RewardedInterstitialOffer");
    // A copy without the offer component could not close itself, so it is removed before giving
    // up.
    if (panel) panel->Destroy();
    if (closeAction) engine().Post(std::move(closeAction));
    return;
  }
  panel->name = "RewardedOffer";
  // Awake switched the template off, so the copy is switched on before Open starts its countdown.
  panel->SetActive(true);
  offer->Open(std::move(closeAction));
}

void RewardedInterstitialService::Register() {
  eng::Register<RewardedInterstitialService>("RewardedInterstitialService")
      .Field("offerTemplate", &RewardedInterstitialService::offerTemplate)
      .Field("productionUnit", &RewardedInterstitialService::productionUnit)
      .Field("testUnit", &RewardedInterstitialService::testUnit)
      .Field("unitInUse", &RewardedInterstitialService::unitInUse);
  // Exposes HoldsAd by name as a static value, readable without an instance.
  eng::Registry::Get().AddStatic("RewardedInterstitialService", "holdsAd", [] {
    return eng::FieldValue(RewardedInterstitialService::HoldsAd());
  });
}

}  // namespace modique
