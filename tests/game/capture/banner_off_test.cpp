// A picture holds the ad banner off the screen; what its callers asked meanwhile wins after.
#include <gtest/gtest.h>

#include <memory>

#include "capture/BannerOffForPicture.h"
#include "services/AdService.h"
#include "services/LocalAdNetwork.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::AdService;
using modique::LocalAdNetwork;
using modique::capture::BannerOffForPicture;

// Each row launches its own World, so no banner state carries over from one row to the next. The
// final state follows the last ask, not what was on screen when the hold began: in the second row
// the banner is shown, a hide is asked during the hold, and it must stay off afterwards.
TEST(BannerOffForPicture, HoldsTheBannerOffAndLeavesItAsItsCallersWant) {
  struct Case {
    const char* name;
    bool shownBefore;
    int askDuring;  // 0 nothing, 1 show, -1 hide
    bool shownAfter;
  };
  const Case cases[] = {
      {"shown, comes back", true, 0, true},
      {"hidden during the picture stays hidden", true, -1, false},
      {"shown during the picture appears after it", false, 1, true},
      {"hidden stays hidden", false, 0, false},
  };
  for (const Case& c : cases) {
    boot_test::World w({}, "banner-off");
    ASSERT_TRUE(w.Launch()) << w.launchError;
    ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
    w.Wait(1);
    AdService& ads = *AdService::Get();
    LocalAdNetwork& net = *LocalAdNetwork::instance.get();
    ASSERT_TRUE(net.BannerLoaded());
    if (c.shownBefore)
      ads.ShowBanner();
    else
      ads.HideBanner();
    {
      // The inner braces end the hold before the last check of the row, so that check sees the
      // banner after the hold's destructor has run.
      BannerOffForPicture hold;
      EXPECT_FALSE(net.BannerShown()) << c.name;
      if (c.askDuring > 0) ads.ShowBanner();
      if (c.askDuring < 0) ads.HideBanner();
      EXPECT_FALSE(net.BannerShown()) << c.name;
      // Running frames under the hold also catches a banner that would come back through a
      // per-frame update rather than straight from ShowBanner.
      w.Frames(2);
      EXPECT_FALSE(net.BannerShown()) << c.name;
    }
    EXPECT_EQ(net.BannerShown(), c.shownAfter) << c.name;
  }
}

TEST(BannerOffForPicture, NestedHoldsEndWithTheLastAndAGoneNetworkIsLeftAlone) {
  boot_test::World w({}, "banner-off-nested");
  ASSERT_TRUE(w.Launch()) << w.launchError;
  ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
  w.Wait(1);
  LocalAdNetwork& net = *LocalAdNetwork::instance.get();
  AdService::Get()->ShowBanner();
  auto first = std::make_unique<BannerOffForPicture>();
  {
    BannerOffForPicture second;
    // Two releases plus the destructor must count as one ending. If they counted separately, the
    // extra ones would use up the hold of first, and the banner would return while first is still
    // alive.
    second.Release();
    second.Release();  // once only
    EXPECT_FALSE(net.BannerShown());
  }
  EXPECT_FALSE(net.BannerShown());
  first.reset();
  EXPECT_TRUE(net.BannerShown());

  // The service object gone while a picture is being taken: the hold ends quietly.
  auto held = std::make_unique<BannerOffForPicture>();
  // From here on the net reference must not be used; only the instance slot is checked.
  w.engine.reset();
  held.reset();
  EXPECT_FALSE(LocalAdNetwork::instance);
}

}  // namespace
