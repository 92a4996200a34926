#include "services/AdService.h"

#include <exception>

#include "core/Config.h"
#include "core/Counters.h"
#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AnalyticsService.h"
#include "services/ConsentService.h"
#include "services/LocalAdNetwork.h"

namespace modique {

eng::InstanceSlot<AdService> AdService::instance;

namespace {
// The one reward waiting for a video to pay out. A component asker that goes away before the
// payout is forgotten, so a late reward never reaches a destroyed screen.
struct PendingReward {
  IRewardCallBack* callback = nullptr;
  const eng::Component* owner = nullptr;
  std::function<void()> action;  // rewarded interstitial
  bool active = false;
};
PendingReward& pending() {
  static PendingReward p;
  static const bool registered = [] {
    eng::detail::RegisterSlotClearer([](const eng::Component* c) {
      PendingReward& pr = pending();
      if (pr.owner && pr.owner == c) pr = PendingReward{};
    });
    return true;
  }();
  (void)registered;
  return p;
}

void Guarded(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    eng::LogLine(what, " failed: ", e.what());
  } catch (...) {
    eng::LogLine(what, " failed");
  }
}
}  // namespace

void AdService::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();  // the first service object stays for the whole run
    return;
  }
  instance = this;
  if (object()->parent()) object()->SetParent(nullptr, true);
  object()->MarkPersistent();

  const eng::Engine& e = engine();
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

  net_ = object()->GetComponent<LocalAdNetwork>();
  if (net_)
    WireNetwork();
  else
    eng::LogLine("AdService: no ad network on ", object()->name);
}

void AdService::OnDestroy() { net_ = nullptr; }

void AdService::WireNetwork() {
  auto& l = net_->listener;
  l.bannerLoaded = [this] {
    if (wantBanner_) net_->DisplayBanner();
  };
  l.bannerFailed = [](const std::string& err) { eng::LogLine("Banner failed to load: ", err); };
  l.interstitialLoaded = [] { eng::LogLine("Interstitial loaded"); };
  l.interstitialFailed = [](const std::string& err) { eng::LogLine("Interstitial failed: ", err); };
  l.interstitialClosed = [this] {
    eng::LogLine("Interstitial closed");
    if (Allowed()) net_->LoadInterstitial();
  };
  l.rewardedLoaded = [] { eng::LogLine("Rewarded video loaded"); };
  l.rewardedFailed = [](const std::string& err) { eng::LogLine("Rewarded video failed: ", err); };
  l.rewardedShown = [this] {
    // A presented rewarded interstitial counts even when closed before its reward.
    if (pending().active && pending().action)
      AddToCounter(store(*this), keys::RewardedAdsCounter, 1);
  };
  l.rewardEarned = [this] { OnRewardEarned(); };
  l.rewardedClosed = [this] {
    eng::LogLine("Rewarded video closed");
    if (Allowed()) net_->LoadRewarded();
  };
  l.fillRestored = [this] {
    if (initialised_ && Allowed()) {
      net_->LoadInterstitial();
      net_->LoadRewarded();
    }
  };
}

bool AdService::Allowed() const { return ConsentService::CanRequestAdsNow(); }

void AdService::Update() {
  if (!initialised_ && net_ && Allowed()) Initialise();
}

void AdService::Initialise() {
  initialised_ = true;
  eng::LogLine("Ads initialised");
  net_->LoadInterstitial();
  net_->LoadRewarded();
}

// ---- interstitials ----

void AdService::ShowInterstitial(Adspref placement) {
  currentPlacement = placement;
  if (!engine().phone().NetworkReachable()) return;
  if (!Allowed()) return;
  if (auto* analytics = AnalyticsService::Get())
    analytics->ReportAdEvent(AdType::Interstitial, AdAction::Request);
  ShowInterstitialDirect();
}

void AdService::ShowInterstitialDirect() {
  if (!Allowed() || !net_) return;
  eng::LogLine("show insterstial");
  if (net_->InterstitialReady())
    net_->ShowInterstitial();
  else
    net_->LoadInterstitial();  // shown at a later request
}

// ---- banner ----

void AdService::ShowBanner() {
  eng::LogLine("In Show Banner");
  if (!Allowed() || !net_) return;
  wantBanner_ = true;
  if (net_->BannerLoaded())
    net_->DisplayBanner();
  else
    net_->LoadBanner();
}

void AdService::HideBanner() {
  eng::LogLine("hide call");
  if (!Allowed() || !net_) return;
  wantBanner_ = false;
  net_->HideBanner();
}

void AdService::DestroyBanner() {
  if (!Allowed() || !net_) return;
  wantBanner_ = false;
  net_->DestroyBanner();
}

// ---- rewarded ----

void AdService::ShowRewarded(IRewardCallBack* callback) {
  if (!Allowed() || !net_) return;
  if (net_->RewardedReady()) {
    PendingReward& p = pending();
    p = PendingReward{};
    p.callback = callback;
    p.owner = dynamic_cast<const eng::Component*>(callback);
    p.active = true;
    net_->ShowRewarded();
  } else {
    net_->LoadRewarded();
    eng::LogLine("No rewarded video available");
  }
}

bool AdService::IsRewardedAvailable() const { return Allowed() && net_ && net_->RewardedReady(); }

bool AdService::HasPendingReward() const { return pending().active; }

void AdService::OnRewardEarned() {
  engine().time().timeScale = 1;
  PendingReward p = pending();
  pending() = PendingReward{};
  if (!p.active) return;
  if (p.action) {
    Guarded("Reward action", p.action);
    return;
  }
  if (p.callback) Guarded("GiveReward", [&p] { p.callback->GiveReward(); });
  AddToCounter(store(*this), keys::RewardedAdsCounter, 1);
}

void AdService::ShowRewardedOffer(std::function<void()> closeAction) {
  eng::LogLine("Show offer");
  // Until the offer panel exists the offer closes at once, paying nothing.
  if (closeAction)
    engine().Post([fn = std::move(closeAction)] { Guarded("Offer close action", fn); });
}

void AdService::ShowRewardedInterstitial(std::function<void()> rewardAction) {
  if (!Allowed() || !net_) return;
  if (net_->RewardedReady()) {
    eng::LogLine("rewardedInterstitialAd is not null");
    PendingReward& p = pending();
    p = PendingReward{};
    p.action = rewardAction ? std::move(rewardAction) : [] {};
    p.active = true;
    net_->ShowRewarded();
  } else {
    eng::LogLine("rewardedInterstitialAd is null");
    net_->LoadRewarded();
  }
}

// ---- outbound addresses ----

void AdService::OpenAddress(const std::string& url, const char* what) {
  if (url.empty() || !engine().phone().OpenUrl(url)) eng::LogLine(what, " address unavailable");
}
void AdService::OpenStorePage() { OpenAddress(storePage, "Store page"); }
void AdService::OpenDeveloperPage() { OpenAddress(developerPage, "Developer page"); }
void AdService::OpenPrivacyPolicy() { OpenAddress(privacyPolicy, "Privacy policy"); }
void AdService::OpenMoreGames() { OpenAddress(moreGames, "More games"); }

void AdService::ResetRunState() { pending() = PendingReward{}; }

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
  eng::Registry::Get().AddStatic("AdService", "IsRewardedAvailable", [] {
    return eng::FieldValue(AdService::Get() && AdService::Get()->IsRewardedAvailable());
  });
}

}  // namespace modique
