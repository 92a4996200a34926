#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "locks/InterstitialItemUnlock.h"
#include "tests/game/frontend/boot_world.h"

namespace {

modique::InterstitialItemUnlock* Overlay(boot_test::World& w, const std::string& name) {
  for (auto* c : w.engine->FindComponents("InterstitialItemUnlock"))
    if (c->object() && c->object()->name == name)
      return dynamic_cast<modique::InterstitialItemUnlock*>(c);
  return nullptr;
}

bool Toasted(const boot_test::World& w, const std::string& text) {
  return std::find(w.phone.toasts.begin(), w.phone.toasts.end(), text) != w.phone.toasts.end();
}

}  // namespace

// The watch button asks twice whether the network is there: offline at the first question, one
// toast; gone by the second, the other toast, the overlay kept as the requester and no ad asked.
TEST(InterstitialItemUnlock, ReachabilityGoneBetweenTheTwoQuestions) {
  boot_test::World w({}, "interstitial-offline");
  w.store->WriteInt("TutorialCompleted", 1);
  w.store->WriteInt("IsfirstTime", 1);
  w.store->WriteInt("DailyRewardCollectedDay", 0);
  ASSERT_TRUE(w.Launch()) << w.launchError;
  ASSERT_GE(w.UntilScene("EventSelection", 15), 0);
  std::string error;
  ASSERT_TRUE(w.engine->LoadSceneNow("International Celebrity Paint", &error)) << error;
  w.Wait(1);
  auto* hair = Overlay(w, "Hair7");
  ASSERT_NE(hair, nullptr);

  w.phone.network = false;
  hair->WatchInterstitial();
  EXPECT_TRUE(Toasted(w, "No, Network Available"));
  EXPECT_FALSE(Toasted(w, "Sorry,No Internet Connection"));
  EXPECT_EQ(modique::InterstitialItemUnlock::pending.get(), nullptr);

  w.phone.toasts.clear();
  w.phone.network = true;
  w.phone.reachableAnswers = 1;
  const size_t pings = w.phone.pinged.size();
  hair->WatchInterstitial();
  w.Wait(1);
  EXPECT_TRUE(Toasted(w, "Sorry,No Internet Connection"));
  EXPECT_FALSE(Toasted(w, "No, Network Available"));
  EXPECT_EQ(modique::InterstitialItemUnlock::pending.get(), hair);
  EXPECT_EQ(w.phone.pinged.size(), pings);  // no probe, so no interstitial
  EXPECT_FALSE(w.Logged("show insterstial"));
}
