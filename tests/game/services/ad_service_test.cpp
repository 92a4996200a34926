/*
 * Runs the ad services of a launched game against local ad networks and checks who gets paid, what
 * is on screen and what is counted. AdWorld brings the game to the event hub with ads loaded. The
 * tests then ask for ads through AdService or a button, and change conditions with the ads and
 * consent commands or the phone's network switch. Rewards and most ads arrive some frames after
 * the request, so a test steps the engine with Run before it reads callbacks, the store, the log
 * or the ad on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/keys.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/scene/world_commands.h"
#include "services/AdMediator.h"
#include "services/AdService.h"
#include "services/LocalAdNetwork.h"
#include "services/LocalMobileAds.h"
#include "services/RewardedAdButton.h"
#include "services/RewardedInterstitialOffer.h"
#include "services/RewardedInterstitialService.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::AdService;
using modique::Adspref;
using modique::LocalAdNetwork;
namespace keys = modique::keys;

// A screen that grants something for a watched video.
struct Asker : eng::Component, modique::IRewardCallBack {
  int rewards = 0;
  std::thread::id thread;
  // True if the latest reward came while Run was inside Frame, which shows that the main loop
  // delivered it.
  bool insideFrame = false;
  // Points at the AdWorld's inFrame. If it is left null, GiveReward records the call as outside a
  // frame.
  bool* frameFlag = nullptr;
  void GiveReward() override {
    ++rewards;
    thread = std::this_thread::get_id();
    insideFrame = frameFlag && *frameFlag;
  }
};

// Counts the outcomes of a rewarded button. The button's events reach these methods by name, so
// the type has to be registered before an event is raised.
struct RewardSink : eng::Component {
  int granted = 0;
  int failed = 0;
  void Grant() { ++granted; }
  void Failed() { ++failed; }
};

// Launches, reaches the event hub and lets the ads load.
struct AdWorld : World {
  // Raised by Run just around Frame. Frames stepped through the base class's Wait leave it false,
  // so tests that check insideFrame must use Run.
  bool inFrame = false;
  explicit AdWorld(bool consent = true) : World({}, "ads") {
    // A static initialiser runs once per process, so registration is not repeated although every
    // test builds its own AdWorld.
    static bool registered = [] {
      eng::Register<RewardSink>("RewardSink")
          .Method("Grant", &RewardSink::Grant)
          .Method("Failed", &RewardSink::Failed);
      return true;
    }();
    (void)registered;
    // Consent has to be refused before Launch, or the ads would already have started and loaded.
    if (!consent) Command("consent", {"no"});
    // Plain EXPECT is used because a constructor cannot contain the ASSERT macros, which return
    // from the function.
    EXPECT_TRUE(Launch());
    EXPECT_GT(UntilScene("EventSelection", 15), 0);
    // One second is enough for the first loads; tests ask for a rewarded video straight after
    // construction.
    Wait(1);
  }
  // Runs a console command by name. An empty result means success, so any error text fails the
  // test and shows up in its output.
  void Command(const std::string& name, const std::vector<std::string>& args) {
    const eng::WorldCommand* cmd = eng::FindWorldCommand(name);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ((*cmd)(engine.get(), args), "");
  }
  // The active scene owns the asker, so the pointer is good until that scene goes or the object is
  // destroyed.
  Asker* NewAsker() {
    auto* a = engine->activeScene()->CreateRoot("Asker")->AddComponent<Asker>();
    a->frameFlag = &inFrame;
    return a;
  }
  void Run(double seconds) {
    // Time is turned into whole frames of 1/60 s. Adding 0.5 rounds to the nearest count, so
    // Run(1.0 / 60) gives one frame even if the product lands just below 1, and 4.5 s gives 270.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      inFrame = true;
      engine->Frame(1.0 / 60);
      inFrame = false;
    }
  }
  // Both accessors dereference without a check, so they need a launched game.
  AdService& ads() { return *AdService::Get(); }
  LocalAdNetwork& net() { return *LocalAdNetwork::instance.get(); }
};

TEST(AdService, WithoutConsentShowRewardedNeverGivesTheReward) {
  AdWorld w(false);
  Asker* asker = w.NewAsker();
  EXPECT_FALSE(w.ads().IsRewardedAvailable());
  w.ads().ShowRewarded(asker);
  // Longer than a whole video, so a late reward would show up too.
  w.Run(10);
  EXPECT_EQ(asker->rewards, 0);
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 0);
  // Refusal stops more than the showing of ads: the mediator exists but has not been initialised.
  EXPECT_FALSE(modique::AdMediator::Get()->initialised);
}

TEST(AdService, AWatchedVideoGivesTheRewardOnceOnTheMainLoop) {
  AdWorld w;
  Asker* asker = w.NewAsker();
  ASSERT_TRUE(w.ads().IsRewardedAvailable());
  w.ads().ShowRewarded(asker);
  EXPECT_EQ(asker->rewards, 0);  // never inside the caller's call
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::Rewarded);
  // The video is still playing at 4.5 s and has paid by 5.5 s. The two checks bracket its end
  // without depending on the exact frame.
  w.Run(4.5);
  EXPECT_EQ(asker->rewards, 0);
  w.Run(1);
  EXPECT_EQ(asker->rewards, 1);
  EXPECT_EQ(asker->thread, std::this_thread::get_id());
  EXPECT_TRUE(asker->insideFrame);
  // For a rewarded video the counter goes up with the payout; an abandoned one leaves it at 0.
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 1);
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
  // Extra time to catch a second payout or a second count.
  w.Run(10);
  EXPECT_EQ(asker->rewards, 1);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 1);
}

TEST(AdService, AnAbandonedOrClosedVideoGivesNothing) {
  for (const char* how : {"abandon", "close"}) {
    AdWorld w;
    // Abandoning is a viewing mode, so it is set before the video starts. Closing acts on the ad
    // on screen and has to wait until one is there.
    if (std::string(how) == "abandon") w.Command("ads", {"watch", "abandon"});
    Asker* asker = w.NewAsker();
    w.ads().ShowRewarded(asker);
    w.Run(0.5);
    if (std::string(how) == "close") w.Command("ads", {"close"});
    w.Run(10);
    EXPECT_EQ(asker->rewards, 0) << how;
    EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 0) << how;
    EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None) << how;
  }
}

TEST(AdService, AnAskerDestroyedBeforeThePayoutIsNotCalled) {
  AdWorld w;
  Asker* asker = w.NewAsker();
  w.ads().ShowRewarded(asker);
  w.Run(1);
  // The asker is gone from here on, so the test must not read its fields and checks the service's
  // state instead.
  asker->object()->Destroy();
  w.Run(6);  // the video ends and pays out into nothing
  // The pending reward is cleared even though nobody was left to receive it.
  EXPECT_FALSE(w.ads().HasPendingReward());
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
}

TEST(AdService, NoFillMeansNoVideoAndNoCallUntilAdsComeBack) {
  AdWorld w;
  w.Command("ads", {"fill", "no"});
  Asker* asker = w.NewAsker();
  // The video that loaded at launch no longer counts once fill is off.
  EXPECT_FALSE(w.ads().IsRewardedAvailable());
  w.ads().ShowRewarded(asker);
  w.Run(8);
  EXPECT_EQ(asker->rewards, 0);
  EXPECT_TRUE(w.Logged("No rewarded video available"));
  w.Command("ads", {"fill", "yes"});
  // Gives the new load time to finish.
  w.Run(1);
  EXPECT_TRUE(w.ads().IsRewardedAvailable());
  w.ads().ShowRewarded(asker);
  w.Run(6);
  // Exactly one reward: the request refused earlier was dropped, not kept for when ads returned.
  EXPECT_EQ(asker->rewards, 1);
}

TEST(AdService, AnInterstitialRequestDoesNotHoldBackAScreenChange) {
  AdWorld w;
  w.ads().ShowInterstitial(Adspref::Ingame);
  w.engine->LoadScene("MainMenu");
  // A single frame must complete the scene change while the interstitial is still waiting for its
  // connectivity check.
  w.Run(1.0 / 60);
  EXPECT_EQ(w.engine->activeSceneName(), "MainMenu");
  // The placement is recorded by the call itself, before any ad is on screen.
  EXPECT_EQ(w.ads().currentPlacement, Adspref::Ingame);
  w.Run(0.2);  // the connectivity probe answers
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::Interstitial);
  EXPECT_TRUE(w.Logged("Ads : {\"Interstitial\":\"Request\"}"));
  EXPECT_TRUE(w.net().CloseAd());
  w.Run(1);
  EXPECT_TRUE(w.net().InterstitialReady());  // the next one is requested after a close
}

TEST(AdService, ASecondInterstitialWhileTheCheckRunsIsDropped) {
  AdWorld w;
  w.ads().ShowInterstitial(Adspref::GameEnd);
  w.ads().ShowInterstitial(Adspref::Ingame);
  w.Run(0.5);
  // Two calls lead to one request and one show, because the second finds a check already running.
  EXPECT_EQ(w.CountLogged("Ads : {\"Interstitial\":\"Request\"}"), 1);
  EXPECT_EQ(w.CountLogged("show insterstial"), 1);
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::Interstitial);
  EXPECT_EQ(w.ads().currentPlacement, Adspref::Ingame);  // recorded all the same
}

TEST(AdService, NothingIsShownWithoutNetworkOrConsent) {
  {
    AdWorld w;
    // The network goes after the ads have loaded, so the interstitial is held back by the
    // connectivity check and not by a missing ad.
    w.phone.network = false;
    w.ads().ShowInterstitial(Adspref::GameEnd);
    w.Run(1);
    EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
    EXPECT_EQ(w.ads().currentPlacement, Adspref::GameEnd);
  }
  {
    AdWorld w(false);
    // The checked path, the direct path and the banner are all tried, since each has to respect
    // consent by itself.
    w.ads().ShowInterstitial(Adspref::GameEnd);
    w.ads().ShowInterstitialDirect();
    w.ads().ShowBanner();
    w.Run(2);
    EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
    EXPECT_FALSE(w.net().BannerShown());
  }
}

TEST(AdService, ConsentWithdrawnMidRunStopsEveryAdRequest) {
  AdWorld w;
  ASSERT_TRUE(w.ads().IsRewardedAvailable());
  // Ads were loaded while consent held. Withdrawing it must make them unavailable at once, with no
  // frame in between.
  w.Command("consent", {"no"});
  EXPECT_FALSE(w.ads().IsRewardedAvailable());
  Asker* asker = w.NewAsker();
  int actions = 0;
  w.ads().ShowRewarded(asker);
  w.ads().ShowRewardedInterstitial([&] { ++actions; });
  w.ads().ShowInterstitial(Adspref::Selection);
  w.ads().ShowInterstitialDirect();
  // A refused request leaves nothing waiting, so restoring consent later could not pay it out.
  EXPECT_FALSE(w.ads().HasPendingReward());
  w.Run(7);
  EXPECT_EQ(w.net().onScreen(), LocalAdNetwork::OnScreen::None);
  EXPECT_EQ(asker->rewards, 0);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 0);
  EXPECT_EQ(w.ads().currentPlacement, Adspref::Selection);  // recorded all the same
}

TEST(AdService, TheBannerLoadsOnceAndIsShownAndHidden) {
  AdWorld w;
  // The start banner loaded (the splash hid it); showing it again needs no load.
  EXPECT_TRUE(modique::AdMediator::Get()->bannerLoaded);
  w.ads().ShowBanner();
  EXPECT_TRUE(w.net().BannerShown());
  // Hiding keeps the banner loaded, while destroying it below drops both the network's banner and
  // the mediator's flag.
  w.ads().HideBanner();
  EXPECT_FALSE(w.net().BannerShown());
  EXPECT_TRUE(w.net().BannerLoaded());
  w.ads().ShowBanner();
  EXPECT_TRUE(w.net().BannerShown());  // no new load
  // The missing log line proves that the second showing reused the loaded banner.
  EXPECT_FALSE(w.Logged("Pre-bid banner request"));
  w.ads().DestroyBanner();
  EXPECT_FALSE(w.net().BannerLoaded());
  EXPECT_FALSE(modique::AdMediator::Get()->bannerLoaded);
  w.ads().ShowBanner();
  // After a destroy, showing starts a new load. The banner is absent right after the call and
  // appears by itself once the load ends, within 0.6 s here.
  EXPECT_FALSE(w.net().BannerShown());
  EXPECT_TRUE(w.Logged("Pre-bid banner request 320x50"));
  w.Run(0.6);
  EXPECT_TRUE(w.net().BannerShown());
}

TEST(AdService, TheServiceObjectSurvivesScreenChangesAndCarriesTheConfiguration) {
  AdWorld w;
  AdService* ads = AdService::Get();
  w.engine->LoadScene("MainMenu");
  w.Run(0.1);
  // Comparing addresses shows that this is the same object and not a new one with equal settings.
  EXPECT_EQ(AdService::Get(), ads);
  EXPECT_TRUE(ads->object()->persistent());
  EXPECT_FALSE(ads->storePage.empty());
  EXPECT_FALSE(ads->privacyPolicy.empty());
  EXPECT_FALSE(ads->catalogueUrl.empty());
  EXPECT_FALSE(ads->bannerSlot.empty());
  // A second copy of the service object removes itself.
  ASSERT_TRUE(w.engine->LoadSceneNow("Consent"));
  // Frames are needed for the extra copy to remove itself; the count of one below confirms it.
  w.Run(0.1);
  EXPECT_EQ(AdService::Get(), ads);
  EXPECT_EQ(w.engine->FindComponents("AdService").size(), 1u);
}

TEST(AdService, TheRewardedInterstitialRunsItsActionAndCountsThePresentation) {
  AdWorld w;
  ASSERT_TRUE(modique::RewardedInterstitialService::HoldsAd());  // preloaded at start
  int rewarded = 0;
  w.ads().ShowRewardedInterstitial([&] { ++rewarded; });
  EXPECT_TRUE(w.Logged("rewardedInterstitialAd is not null"));
  w.Run(0.2);
  // Here the counter goes up when the ad is presented, well before the reward. A rewarded video
  // counts at payout instead.
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 1);
  EXPECT_EQ(rewarded, 0);
  w.Run(5);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 1);
  EXPECT_TRUE(w.Logged("Rewarded interstitial paid event : "));
  // The held ad is kept and shown again; closed early it still counts, and pays nothing.
  w.ads().ShowRewardedInterstitial([&] { ++rewarded; });
  w.Run(0.5);
  // Rewarded interstitials belong to LocalMobileAds, so they are closed there and not through the
  // network returned by net().
  EXPECT_TRUE(modique::LocalMobileAds::instance->CloseAd());
  w.Run(6);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 2);
}

TEST(AdService, TheOfferPausesCountsDownAndClosesOnce) {
  AdWorld w;
  int closed = 0;
  w.ads().ShowRewardedOffer([&] { ++closed; });
  // The pause takes effect inside the call, before any frame runs.
  EXPECT_EQ(w.engine->time().timeScale, 0);
  eng::SceneObject* timer = w.engine->FindPath("Services/RewardedOffer/Card/Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetComponent<eng::Text>()->text, "Video starting in 5s...");
  // The countdown keeps going although game time is stopped. The extra 0.05 s keeps the check
  // clear of the tick: two seconds gone leave 5 - 2 = 3.
  w.Run(2.05);
  EXPECT_EQ(timer->GetComponent<eng::Text>()->text, "Video starting in 3s...");
  auto* offer = w.engine->FindPath("Services/RewardedOffer")
                    ->GetComponent<modique::RewardedInterstitialOffer>();
  offer->Decline();
  offer->Decline();  // a second press does nothing
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w.engine->time().timeScale, 1);
  // Longer than the full countdown, so a declined offer that still accepted itself would show in
  // the counter below.
  w.Run(6);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w.engine->FindPath("Services/RewardedOffer"), nullptr);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 0);
  w.ads().ShowRewardedOffer(nullptr);  // an empty close action is fine
  // Five seconds of countdown plus time for the ad to be presented, which is the moment that
  // counts.
  w.Run(6.5);
  EXPECT_EQ(w.engine->time().timeScale, 1);
  EXPECT_EQ(w.store->ReadInt(keys::RewardedAdsCounter), 1);  // accepted by itself
}

TEST(AdService, AnOfferWithNoCountdownAcceptsAtOnceAndResumesTheGame) {
  AdWorld w;
  auto* service = modique::RewardedInterstitialService::Get();
  ASSERT_NE(service, nullptr);
  // Offers take their settings from this template, so the length has to be changed here before the
  // offer is shown.
  auto* offer = service->offerTemplate->GetComponent<modique::RewardedInterstitialOffer>();
  offer->countdownLength = 0;
  w.ads().ShowRewardedOffer(nullptr);
  w.Run(0.1);
  EXPECT_EQ(w.engine->time().timeScale, 1);
  EXPECT_EQ(w.engine->FindPath("Services/RewardedOffer"), nullptr);
  EXPECT_TRUE(w.Logged("rewardedInterstitialAd is not null"));
  // Puts the template back to the five seconds that the countdown test expects.
  offer->countdownLength = 5;
}

// Builds a rewarded button bound to a sink on the event hub.
modique::RewardedAdButton* AddButton(World& w, RewardSink** sink) {
  auto* root = w.engine->activeScene()->CreateRoot("Reward");
  *sink = root->AddComponent<RewardSink>();
  auto* b = root->AddChild("Watch")->AddComponent<modique::RewardedAdButton>();
  // Targets are written as object:component.method and found by name, so the root must be called
  // Reward and RewardSink must be registered, which AdWorld does.
  b->OnWatchVideoSuccess = {"Reward:RewardSink.Grant"};
  b->OnWatchVideoFailed = {"Reward:RewardSink.Failed"};
  return b;
}

TEST(RewardedAdButton, OfflineShowsTheToastAndRaisesFailedOnly) {
  AdWorld w;
  RewardSink* sink = nullptr;
  auto* button = AddButton(w, &sink);
  w.phone.network = false;
  button->CallRewardedVideo();
  // Runs past the length of a video, so a grant that came in addition to the failure would be
  // seen.
  w.Run(8);
  EXPECT_EQ(sink->failed, 1);
  EXPECT_EQ(sink->granted, 0);
  // Stops the test on an empty list before the first toast is read.
  ASSERT_EQ(w.phone.toasts.size(), 1u);
  EXPECT_EQ(w.phone.toasts[0], "No, Network Available");
}

TEST(RewardedAdButton, AWatchedVideoRaisesSuccessOnce) {
  AdWorld w;
  RewardSink* sink = nullptr;
  auto* button = AddButton(w, &sink);
  int listened = 0;
  // Success reaches both the named event and the listeners added in code, once each.
  button->successListeners.push_back([&] { ++listened; });
  button->CallRewardedVideo();
  w.Run(8);
  EXPECT_EQ(sink->granted, 1);
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(sink->failed, 0);
  EXPECT_TRUE(w.Logged("Set rewarded here for index 0"));
  EXPECT_TRUE(w.Logged("Ads : {\"Rewarded\":\"Request\"}"));
}

TEST(RewardedAdButton, AnUnavailableVideoRaisesNothing) {
  AdWorld w;
  // No fill differs from being offline: the button raises neither event, so a screen waiting for
  // an answer gets none.
  w.Command("ads", {"fill", "no"});
  RewardSink* sink = nullptr;
  auto* button = AddButton(w, &sink);
  button->CallRewardedVideo();
  w.Run(8);
  EXPECT_EQ(sink->granted, 0);
  EXPECT_EQ(sink->failed, 0);
}

TEST(AdsCommand, RejectsUnknownWordsAndClosingWithNothingOnScreen) {
  AdWorld w;
  const eng::WorldCommand* ads = eng::FindWorldCommand("ads");
  ASSERT_NE(ads, nullptr);
  EXPECT_NE((*ads)(w.engine.get(), {"fill", "maybe"}), "");
  EXPECT_NE((*ads)(w.engine.get(), {}), "");
  EXPECT_NE((*ads)(w.engine.get(), {"close"}), "");
  // Without an engine, closing is refused with an error text, while the viewing mode below can
  // still be set.
  EXPECT_NE((*ads)(nullptr, {"close"}), "");
  EXPECT_EQ((*ads)(nullptr, {"watch", "full"}), "");
}

}  // namespace

namespace {

TEST(AdsCommand, LatencyDelaysEveryLaterLoad) {
  AdWorld w;
  // The video loaded at launch is not affected by this. Turning fill off and on again discards it
  // and forces a new load that does take 2 s.
  w.Command("ads", {"latency", "2"});
  w.Command("ads", {"fill", "no"});
  w.Command("ads", {"fill", "yes"});  // ads come back: the loads start now and take 2 s
  w.Run(1.5);
  EXPECT_FALSE(w.ads().IsRewardedAvailable());
  // 1.5 s was too short for the load; 2.5 s in total is enough.
  w.Run(1);
  EXPECT_TRUE(w.ads().IsRewardedAvailable());
  const eng::WorldCommand* ads = eng::FindWorldCommand("ads");
  // Text that is not a number and negative delays are both refused with an error.
  EXPECT_NE((*ads)(w.engine.get(), {"latency", "soon"}), "");
  EXPECT_NE((*ads)(w.engine.get(), {"latency", "-1"}), "");
}

}  // namespace
