/*
 * Loads and shows banner, interstitial and rewarded ads through the LocalAdNetwork on the same
 * object. Awake fills empty keys from configuration and finds the network; Update then polls for
 * consent and runs Initialise once, which subscribes to the network's reports before asking for
 * the first loads. A show request displays an ad that is ready, or else runs a delayed pre-bid
 * whose bid goes to the network ahead of a load. The caller of a rewarded video waits in a single
 * shared slot, which OnRewarded empties when the payout is reported.
 */
#include "services/AdMediator.h"

#include "core/Config.h"
#include "core/Counters.h"
#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"
#include "services/ConsentService.h"
#include "services/LocalAdNetwork.h"

namespace modique {

eng::InstanceSlot<AdMediator> AdMediator::instance;

namespace {
// The one callback waiting for a video to pay out. A component that goes away before the payout
// is forgotten, so a late reward never reaches a destroyed screen.
struct PendingReward {
  IRewardCallBack* callback = nullptr;
  const eng::Component* owner = nullptr;
};
// The slot is built on first use, and the initialiser of `registered` runs just once, so the
// clearer is hooked a single time however often this is called.
PendingReward& pending() {
  static PendingReward p;
  static const bool registered = [] {
    // Matching is by owner. A callback that is not a component has a null owner and is left in
    // place here, so it must stay alive until the payout, a newer request or ResetRunState.
    eng::detail::RegisterSlotClearer([](const eng::Component* c) {
      if (pending().owner && pending().owner == c) pending() = PendingReward{};
    });
    return true;
  }();
  (void)registered;
  return p;
}

const char* KindName(PrebidRequest::Kind k) {
  switch (k) {
    case PrebidRequest::Kind::Banner:
      return "banner";
    case PrebidRequest::Kind::Interstitial:
      return "interstitial";
    case PrebidRequest::Kind::Rewarded:
      return "rewarded";
  }
  return "banner";
}
}  // namespace

bool AdMediator::ConsentAllows() { return ConsentService::CanRequestAdsNow(); }

void AdMediator::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();  // the first one serves the whole run
    return;
  }
  instance = this;
  const eng::Engine& e = engine();
  auto text = [&e](const char* key, std::string& slot) {
    // Only empty fields are filled, so a value already set on the component wins over the
    // configuration.
    if (slot.empty()) slot = config::Text(e, key);
  };
  text("mediationAppKey", mediationAppKey);
  text("prebidAppKey", prebidAppKey);
  text("bannerSlot", bannerSlot);
  text("interstitialSlot", interstitialSlot);
  text("rewardedSlot", rewardedSlot);
  prebidSeconds = static_cast<float>(config::Number(e, "prebidSeconds", prebidSeconds));
  // Without a network net_ stays null: Update then never initialises, and the show, hide and
  // destroy calls return early.
  net_ = object()->GetComponent<LocalAdNetwork>();
  if (!net_) eng::LogLine("AdMediator: no ad network on ", object()->name);
  engine().phone().SetSleepPrevention(true);
}

// Consent is cleared and asked again at every launch, so it is rarely known on the first frame:
// the start waits for the first frame it allows ads instead of giving up for the run.
void AdMediator::Update() {
  if (!initialised && net_ && ConsentAllows()) Initialise();
}

void AdMediator::Initialise() {
  // Raised before anything else so that Update cannot start a second time, and so that
  // fillRestored, which tests it, already passes during the loads below.
  initialised = true;
  eng::LogLine("Pre-bid initialised with app key ", prebidAppKey);
  eng::LogLine("Mediation app key ", mediationAppKey);
  eng::LogLine("Mediation initialised: ", mediationAppKey, " (", bannerSlot, ", ", interstitialSlot,
               ", ", rewardedSlot, ")");
  // The handlers must be in place before the loads, or a load report could find nobody listening.
  Subscribe();
  // A smart (screen-wide) banner at the top, shown once it loads; the first interstitial and the
  // mediation service's own rewarded stock.
  wantBanner_ = true;
  net_->LoadBanner();
  net_->LoadInterstitial();
  net_->LoadRewarded();
}

void AdMediator::Subscribe() {
  // The handlers hold a raw `this`, so they are valid only while this mediator lives.
  auto& l = net_->listener;
  // The returned closure keeps just the pointer, so `line` has to outlive it; the string literals
  // passed below do.
  auto log = [](const char* line) { return [line] { eng::LogLine(line); }; };
  // Banner.
  l.bannerLoaded = [this] {
    eng::LogLine("Banner loaded");
    bannerLoaded = true;
    // HideBanner may have cleared the wish while the load was running; the banner then stays
    // loaded but hidden until ShowBanner.
    if (wantBanner_) net_->DisplayBanner();
  };
  l.bannerFailed = [](const std::string& err) { eng::LogLine("Banner failed to load: ", err); };
  l.bannerClicked = log("Banner clicked");
  l.bannerPresented = log("Banner screen presented");
  l.bannerDismissed = log("Banner screen dismissed");
  l.bannerLeftApplication = log("Banner left application");
  // Interstitial.
  l.interstitialLoaded = log("Interstitial ready");
  // A failed load is only logged, not retried here, which avoids a tight loop of failures. The
  // next load comes from fillRestored or a new show request.
  l.interstitialFailed = [](const std::string& err) {
    eng::LogLine("Interstitial load failed: ", err);
  };
  l.interstitialOpened = log("Interstitial opened");
  l.interstitialShown = log("Interstitial shown");
  l.interstitialShowFailed = [this](const std::string& err) {
    eng::LogLine("Interstitial show failed: ", err);
    // Consent is asked again at each reload because the answer may have changed since the start.
    if (ConsentAllows()) net_->LoadInterstitial();
  };
  l.interstitialClicked = log("Interstitial clicked");
  l.interstitialClosed = [this] {
    eng::LogLine("Interstitial closed");
    if (ConsentAllows()) net_->LoadInterstitial();
  };
  // Rewarded video.
  l.rewardedShown = [this] {
    eng::LogLine("Rewarded video opened");
    // The next video loads while this one plays, so a newer request can take the reward.
    if (ConsentAllows()) net_->LoadRewarded();
  };
  l.rewardedClosed = [this] {
    eng::LogLine("Rewarded video closed");
    if (ConsentAllows()) net_->LoadRewarded();  // keep one in stock
  };
  l.rewardedStarted = log("Rewarded video started");
  l.rewardedEnded = log("Rewarded video ended");
  l.rewardEarned = [this] { OnRewarded(); };
  l.rewardedShowFailed = [](const std::string& err) {
    eng::LogLine("Rewarded video show failed: ", err);
  };
  // The flag only records the report; IsRewardedAvailable asks the network itself.
  l.rewardedAvailability = [this](bool available) {
    rewardedAvailable = available;
    eng::LogLine("Rewarded video availability: ", available ? "True" : "False");
  };
  l.fillRestored = [this] {
    if (initialised && ConsentAllows()) {
      net_->LoadInterstitial();
      net_->LoadRewarded();
    }
  };
}

void AdMediator::OnApplicationFocus(bool hasFocus) {
  if (!initialised || !ConsentAllows()) return;
  eng::LogLine("Mediation paused: ", hasFocus ? "False" : "True");
}

// ---- pre-bid ----

void AdMediator::StartPrebid(PrebidRequest request,
                             std::function<void(bool, const std::string&)> done) {
  switch (request.kind) {
    case PrebidRequest::Kind::Banner:
      lastBannerRequest = request;
      break;
    case PrebidRequest::Kind::Interstitial:
      lastInterstitialRequest = request;
      break;
    case PrebidRequest::Kind::Rewarded:
      lastRewardedRequest = request;
      break;
  }
  eng::LogLine("Pre-bid ", KindName(request.kind), " request ", request.width, "x", request.height,
               " for ", request.slot);
  // The request is moved away last, after it has been copied to its last-request field and logged;
  // reading it after this line would find it emptied.
  StartCoroutine(RunPrebid(std::move(request), std::move(done)));
}

// Both parameters are taken by value so that the coroutine owns them across the wait; references
// would dangle once StartPrebid returned. The string given to `done` is the bid on success and the
// reason on failure: a 320 by 50 request for slot "top" yields "bid:top:320x50".
eng::Routine AdMediator::RunPrebid(PrebidRequest request,
                                   std::function<void(bool, const std::string&)> done) {
  co_await eng::WaitRealtime(prebidSeconds);
  if (!engine().phone().NetworkReachable())
    done(false, "No network");
  else if (!LocalAdNetwork::Fill())
    done(false, "No bid");
  else
    done(true, eng::Str("bid:", request.slot, ":", request.width, "x", request.height));
}

// ---- interstitial ----

void AdMediator::ShowInterstitialDirect() {
  if (!ConsentAllows() || !net_) return;
  if (family::FamilySafeOn(engine())) {
    eng::LogLine("Family-safe mode: no interstitial");
    return;
  }
  eng::LogLine("show insterstial");
  if (net_->InterstitialReady()) {
    net_->ShowInterstitial();
    return;
  }
  // Not shown now: the one loaded here waits for the next request.
  StartPrebid({PrebidRequest::Kind::Interstitial, interstitialSlot, 0, 0},
              [this](bool ok, const std::string& bid) {
                if (ok) {
                  net_->SetNetworkData("interstitial", bid);
                } else {
                  eng::LogLine("onFailedWithError interstitial:", bid);
                }
                // The load goes ahead whether or not a bid came, so a failed pre-bid costs only
                // the bid data.
                net_->LoadInterstitial();
              });
}

// ---- banner ----

void AdMediator::ShowBanner() {
  eng::LogLine("In Show Banner");
  if (!ConsentAllows() || !net_) return;
  // Set before the load is requested, because the bannerLoaded handler displays the banner only
  // when this is true.
  wantBanner_ = true;
  if (bannerLoaded) {
    net_->DisplayBanner();
    return;
  }
  StartPrebid({PrebidRequest::Kind::Banner, bannerSlot, 320, 50},
              [this](bool ok, const std::string& bid) {
                if (ok) net_->SetNetworkData("banner", bid);
                net_->LoadBanner();  // standard size, at the top
              });
}

void AdMediator::HideBanner() {
  eng::LogLine("hide call");
  if (!ConsentAllows() || !net_) return;
  // Stops a load still under way from displaying itself. bannerLoaded is left alone, so the next
  // ShowBanner displays at once without another pre-bid.
  wantBanner_ = false;
  net_->HideBanner();
}

void AdMediator::DestroyBanner() {
  if (!ConsentAllows() || !net_) return;
  wantBanner_ = false;
  net_->DestroyBanner();
  // The banner is gone, so the next ShowBanner has to go through the pre-bid and load again.
  bannerLoaded = false;
}

// ---- rewarded ----

void AdMediator::ShowRewarded(IRewardCallBack* callback) {
  if (!ConsentAllows() || !net_) return;
  if (net_->RewardedReady()) {
    // Filled before the video starts so that the payout finds its receiver. The cast gives the
    // component to watch for destruction, or null when the callback is no component.
    pending() = PendingReward{callback, dynamic_cast<const eng::Component*>(callback)};
    net_->ShowRewarded();
    return;
  }
  // Nothing is ready, so the callback is not kept: the load started here only serves a later
  // request, which must pass its callback again.
  StartPrebid({PrebidRequest::Kind::Rewarded, rewardedSlot, 320, 480},
              [this](bool ok, const std::string& bid) {
                if (ok)
                  net_->SetNetworkData("rewarded", bid);
                else
                  eng::LogLine("onFailedWithError rewarded:", bid);
                net_->LoadRewarded();
              });
  eng::LogLine("No rewarded video available");
}

bool AdMediator::IsRewardedAvailable() const {
  return ConsentAllows() && net_ && net_->RewardedReady();
}

bool AdMediator::HasPendingReward() const { return pending().callback != nullptr; }

void AdMediator::OnRewarded() {
  // Set before GiveReward, so a time scale chosen by the callback is not overwritten.
  engine().time().timeScale = 1;
  PendingReward p = pending();
  // Emptied before the call: a second report pays nobody, and a callback that requests another
  // video from inside GiveReward keeps its new entry.
  pending() = PendingReward{};
  if (p.callback) {
    // Exceptions end here so that the counter below still rises; it counts payouts, including
    // those with no callback left.
    try {
      p.callback->GiveReward();
    } catch (const std::exception& e) {
      eng::LogLine("GiveReward failed: ", e.what());
    } catch (...) {
      eng::LogLine("GiveReward failed");
    }
  }
  AddToCounter(store(*this), keys::RewardedAdsCounter, 1);
}

void AdMediator::ResetRunState() { pending() = PendingReward{}; }

void AdMediator::Register() {
  eng::Register<AdMediator>("AdMediator")
      .Field("mediationAppKey", &AdMediator::mediationAppKey)
      .Field("prebidAppKey", &AdMediator::prebidAppKey)
      .Field("bannerSlot", &AdMediator::bannerSlot)
      .Field("interstitialSlot", &AdMediator::interstitialSlot)
      .Field("rewardedSlot", &AdMediator::rewardedSlot)
      .Field("prebidSeconds", &AdMediator::prebidSeconds)
      .Field("bannerLoaded", &AdMediator::bannerLoaded)
      .Field("rewardedAvailable", &AdMediator::rewardedAvailable)
      .Field("initialised", &AdMediator::initialised)
      .Method("ShowInterstitialDirect", &AdMediator::ShowInterstitialDirect)
      .Method("ShowBanner", &AdMediator::ShowBanner)
      .Method("HideBanner", &AdMediator::HideBanner)
      .Method("DestroyBanner", &AdMediator::DestroyBanner);
}

}  // namespace modique
