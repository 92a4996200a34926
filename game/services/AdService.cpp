/*
 * Gives the game a single entry point for ads and outbound pages, and holds their configuration.
 * Awake keeps the first instance, makes it persistent and reads the configured values; Start then
 * sends the retention report. ShowInterstitial records its placement, passes a few local checks
 * and goes on to the mediator only from the connectivity probe's answer. The banner and
 * rewarded-video calls look up the mediator each time and do nothing when there is none, while the
 * offer calls go to the rewarded interstitial service.
 */
#include "services/AdService.h"

#include <exception>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"
#include "services/AdMediator.h"
#include "services/AnalyticsService.h"
#include "services/ConnectivityProbe.h"
#include "services/ConsentService.h"
#include "services/RewardedInterstitialService.h"

namespace modique {

eng::InstanceSlot<AdService> AdService::instance;

namespace {
// Runs `fn` and turns whatever it throws into a log line that begins with `what`. A
// std::runtime_error("x") under "Offer close action" is logged as "Offer close action failed: x".
void Guarded(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    eng::LogLine(what, " failed: ", e.what());
  } catch (...) {
    eng::LogLine(what, " failed: unknown error");
  }
}
}  // namespace

void AdService::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();  // the first service object stays for the whole run
    return;
  }
  instance = this;
  // Detached before being marked persistent, so that its life is not tied to a parent object.
  if (object()->parent()) object()->SetParent(nullptr, true);
  object()->MarkPersistent();

  const eng::Engine& e = engine();
  // Each field is assigned the result of the lookup even when it already holds a value, unlike in
  // the mediator's Awake, which looks up only empty ones.
  auto text = [&e](const char* key, std::string& slot) { slot = config::Text(e, key, slot); };
  text("storePage", storePage);
  text("developerPage", developerPage);
  text("privacyPolicy", privacyPolicy);
  text("shareText", shareText);
  text("moreGames", moreGames);
  text("catalogueUrl", catalogueUrl);
  text("mediationAppKey", mediationAppKey);
  text("prebidAppKey", prebidAppKey);
  text("bannerSlot", bannerSlot);
  text("interstitialSlot", interstitialSlot);
  text("rewardedSlot", rewardedSlot);
  text("rewardedInterstitialUnit", rewardedInterstitialUnit);
  text("rewardedInterstitialTestUnit", rewardedInterstitialTestUnit);
  text("appOpenFirstUnit", appOpenFirstUnit);
  text("appOpenForegroundUnit", appOpenForegroundUnit);
  text("pingAddress", pingAddress);
  skipFirstAd = config::Bool(e, "skipFirstAd", skipFirstAd);
  showAdsDefault = config::Bool(e, "remote.showAds", showAdsDefault);
}

// The retention report goes out once per launch, when the service object starts.
void AdService::Start() {
  // A duplicate turned away in Awake must not send a second report.
  if (instance.get() != this) return;
  if (auto* analytics = AnalyticsService::Get()) analytics->SendRetentionReport();
}

// Asked by ShowRewardedInterstitial; the banner, interstitial and rewarded-video calls leave the
// consent check to the mediator.
bool AdService::Allowed() const { return ConsentService::CanRequestAdsNow(); }

// ---- interstitials ----

void AdService::ShowInterstitial(Adspref placement) {
  // Recorded ahead of the checks, so it names the last placement asked for, even when no ad
  // followed.
  currentPlacement = placement;
  if (family::FamilySafeOn(engine())) {
    eng::LogLine("Family-safe mode: no interstitial");
    return;
  }
  if (!engine().phone().NetworkReachable()) return;
  auto* probe = ConnectivityProbe::instance.get();
  if (!probe) {
    eng::LogLine("AdService: no connectivity probe");
    return;
  }
  // The answer may come after this service is gone, so the callback captures the engine and not
  // `this`. The engine has to outlive the probe's request.
  eng::Engine* e = &engine();
  // A probe still busy with an earlier request drops this one: no answer comes.
  probe->Check([e](bool online) {
    // Reported once the probe has answered, online or not; a request stopped by the checks above
    // is not reported.
    if (auto* analytics = AnalyticsService::Get())
      analytics->ReportAdEvent(AdType::Interstitial, AdAction::Request);
    // Guarded whatever the answer: an error out of the ad call must not end the game.
    const bool showAds =
        e->phone().RemoteBool("showAds", config::Bool(*e, "remote.showAds", false));
    Guarded(online && showAds ? "ShowInterstitialDirect" : "ShowInterstitialDirect (unchecked)",
            [] {
              // The mediator is looked up when the answer comes, not when the probe starts, since
              // it may have gone in between.
              if (auto* m = AdMediator::Get()) m->ShowInterstitialDirect();
            });
  });
}

// Skips the probe, the recorded placement and the analytics report; the mediator still applies its
// own consent and family-safe checks.
void AdService::ShowInterstitialDirect() {
  if (auto* m = AdMediator::Get()) m->ShowInterstitialDirect();
}

// ---- banner ----

void AdService::ShowBanner() {
  if (auto* m = AdMediator::Get()) m->ShowBanner();
}

void AdService::HideBanner() {
  if (auto* m = AdMediator::Get()) m->HideBanner();
}

void AdService::DestroyBanner() {
  if (auto* m = AdMediator::Get()) m->DestroyBanner();
}

// ---- rewarded ----

void AdService::ShowRewarded(IRewardCallBack* callback) {
  // With no mediator the callback is dropped uncalled, just as for a video that is not available.
  if (auto* m = AdMediator::Get()) m->ShowRewarded(callback);
}

bool AdService::IsRewardedAvailable() const {
  auto* m = AdMediator::Get();
  return m && m->IsRewardedAvailable();
}

bool AdService::HasPendingReward() const {
  auto* m = AdMediator::Get();
  return m && m->HasPendingReward();
}

void AdService::ShowRewardedOffer(std::function<void()> closeAction) {
  // The offer starts a video by itself; family-safe mode plays one only when asked for.
  if (family::FamilySafeOn(engine())) {
    eng::LogLine("Family-safe mode: no rewarded offer");
    // Posted rather than run here, so the caller returns before its close action starts. It is
    // guarded because no caller is left to catch an exception, and tested first because calling an
    // empty std::function throws.
    if (closeAction)
      engine().Post([fn = std::move(closeAction)] { Guarded("Offer close action", fn); });
    return;
  }
  if (auto* s = RewardedInterstitialService::Get()) {
    s->ShowRewardedOffer(std::move(closeAction));
    // Has to return here: closeAction has been moved from and must not be used below.
    return;
  }
  eng::LogLine("Show offer");
  eng::LogLine("AdService: no rewarded interstitial service");
  // No offer can open, yet a screen waiting for the close still gets its action, so it can carry
  // on.
  if (closeAction)
    engine().Post([fn = std::move(closeAction)] { Guarded("Offer close action", fn); });
}

// Without consent no ad is asked for, an accepted offer included.
void AdService::ShowRewardedInterstitial(std::function<void()> rewardAction) {
  // The reward action is discarded without being run, so nothing is granted.
  if (!Allowed()) return;
  if (auto* s = RewardedInterstitialService::Get())
    s->ShowRewardedInterstitial(std::move(rewardAction));
}

// ---- outbound addresses ----

void AdService::OpenAddress(const std::string& url, const char* what) {
  // The empty test comes first, so the phone is never asked to open an empty address. A refusal by
  // the phone ends in the same line: "More games address unavailable", for instance.
  if (url.empty() || !engine().phone().OpenUrl(url)) eng::LogLine(what, " address unavailable");
}
void AdService::OpenStorePage() { OpenAddress(storePage, "Store page"); }
void AdService::OpenDeveloperPage() { OpenAddress(developerPage, "Developer page"); }
void AdService::OpenPrivacyPolicy() { OpenAddress(privacyPolicy, "Privacy policy"); }
void AdService::OpenMoreGames() { OpenAddress(moreGames, "More games"); }

// Works without a live service, because both resets are static.
void AdService::ResetRunState() {
  AdMediator::ResetRunState();
  RewardedInterstitialService::ResetRunState();
}

// Two entries bind wrappers under the plain name: "ShowInterstitial" takes an int and casts it, so
// 5 means Ingame, and "ShowRewardedOffer" passes no close action. The placement names follow the
// numeric order of Adspref, so a new enumerator needs its name at the same position.
void AdService::Register() {
  eng::Register<AdService>("AdService")
      .Field("storePage", &AdService::storePage)
      .Field("developerPage", &AdService::developerPage)
      .Field("privacyPolicy", &AdService::privacyPolicy)
      .Field("shareText", &AdService::shareText)
      .Field("moreGames", &AdService::moreGames)
      .Field("catalogueUrl", &AdService::catalogueUrl)
      .Field("skipFirstAd", &AdService::skipFirstAd)
      .Field("showAdsDefault", &AdService::showAdsDefault)
      .Field("mediationAppKey", &AdService::mediationAppKey)
      .Field("prebidAppKey", &AdService::prebidAppKey)
      .Field("bannerSlot", &AdService::bannerSlot)
      .Field("interstitialSlot", &AdService::interstitialSlot)
      .Field("rewardedSlot", &AdService::rewardedSlot)
      .Field("rewardedInterstitialUnit", &AdService::rewardedInterstitialUnit)
      .Field("rewardedInterstitialTestUnit", &AdService::rewardedInterstitialTestUnit)
      .Field("appOpenFirstUnit", &AdService::appOpenFirstUnit)
      .Field("appOpenForegroundUnit", &AdService::appOpenForegroundUnit)
      .Field("pingAddress", &AdService::pingAddress)
      .EnumField("currentPlacement", &AdService::currentPlacement,
                 {"Menu", "Selection", "GameEnd", "GamePause", "JustStatic", "Ingame"})
      .Method("ShowInterstitial", &AdService::ShowInterstitialAt)
      .Method("ShowInterstitialDirect", &AdService::ShowInterstitialDirect)
      .Method("ShowBanner", &AdService::ShowBanner)
      .Method("HideBanner", &AdService::HideBanner)
      .Method("DestroyBanner", &AdService::DestroyBanner)
      .Method("ShowRewardedOffer", &AdService::ShowRewardedOfferBound)
      .Method("OpenStorePage", &AdService::OpenStorePage)
      .Method("OpenDeveloperPage", &AdService::OpenDeveloperPage)
      .Method("OpenPrivacyPolicy", &AdService::OpenPrivacyPolicy)
      .Method("OpenMoreGames", &AdService::OpenMoreGames);
  // The instance is tested first, so the query answers false instead of dereferencing null when no
  // service is live.
  eng::Registry::Get().AddStatic("AdService", "IsRewardedAvailable", [] {
    return eng::FieldValue(AdService::Get() && AdService::Get()->IsRewardedAvailable());
  });
}

}  // namespace modique
