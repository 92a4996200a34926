/*
 * Runs the connectivity probe against a simulated phone whose ping time, network and willingness
 * to answer are set by each test. Check() starts a ping and returns while the probe is busy; the
 * callback gets its answer later, as the world's time is moved on with Wait(). The tests cover the
 * speed limit, the time-out and a second call made during a running check.
 */
#include <gtest/gtest.h>

#include <optional>

#include "services/AdService.h"
#include "services/ConnectivityProbe.h"
#include "services/LocalAdNetwork.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::ConnectivityProbe;

struct ProbeWorld : World {
  ProbeWorld() : World({{"pingAddress", "127.0.0.1"}}, "probe") {
    EXPECT_TRUE(Launch());
    Frames(1);
  }
  ConnectivityProbe& probe() { return *ConnectivityProbe::instance.get(); }
};

TEST(ConnectivityProbe, AnswersBySpeedOfThePing) {
  struct Case {
    int ms;
    bool network;
    bool answers;
    bool online;
  };
  // The limit lies between the second and third rows: 119 ms counts as online, 120 ms as offline.
  // A ping of 0 ms is a valid fast answer.
  const Case cases[] = {
      {20, true, true, true},   {119, true, true, true},  {120, true, true, false},
      {0, true, true, true},    {20, false, true, false},  // a failed ping (-1) is offline
      {20, true, false, false},                            // never answered: the time-out
  };
  for (const Case& c : cases) {
    ProbeWorld w;
    w.phone.pingMs = c.ms;
    w.phone.network = c.network;
    w.phone.pingAnswers = c.answers;
    std::optional<bool> answer;
    w.probe().Check([&](bool online) { answer = online; });
    EXPECT_TRUE(w.probe().busy);
    // Long enough for the row that never answers to reach its time-out as well.
    w.Wait(1.5);
    ASSERT_TRUE(answer.has_value()) << c.ms;
    EXPECT_EQ(*answer, c.online) << c.ms << " ms, answers " << c.answers;
    EXPECT_FALSE(w.probe().busy);
    EXPECT_EQ(w.probe().elapsedTime, 0);
    ASSERT_FALSE(w.phone.pinged.empty());
    EXPECT_EQ(w.phone.pinged.back(), "127.0.0.1");
  }
}

TEST(ConnectivityProbe, ACheckWhileBusyIsDroppedWithoutAnAnswer) {
  ProbeWorld w;
  int first = 0, second = 0;
  w.probe().Check([&](bool) { ++first; });
  // This callback is discarded, not queued: it stays uncalled even after the first check finishes.
  w.probe().Check([&](bool) { ++second; });
  w.Wait(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  w.probe().Check([&](bool) { ++second; });  // idle again
  w.Wait(0.5);
  EXPECT_EQ(second, 1);
}

// With the game paused, a ping that never answers still times out (real time).
TEST(ConnectivityProbe, TimesOutWhileTheGameIsPaused) {
  ProbeWorld w;
  w.phone.pingAnswers = false;
  // A scale of 0 stops scaled game time. The two waits below then place the time-out between 0.9
  // and 1.3 seconds.
  w.engine->time().timeScale = 0;
  std::optional<bool> answer;
  w.probe().Check([&](bool online) { answer = online; });
  w.Wait(0.9);
  EXPECT_FALSE(answer.has_value());
  w.Wait(0.4);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(*answer);
  w.engine->time().timeScale = 1;
}

}  // namespace
