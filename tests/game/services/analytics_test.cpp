/*
 * Boots the game in a test world and checks what analytics events leave behind in the data
 * folder's JSON lines file, in the service's recent() list and in the log. A test sends events
 * through the running service and then reads one or more of those three places. Launching already
 * produces one event of its own, so a test must either include it in its count or compare against
 * a size taken beforehand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/AnalyticsService.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::AnalyticsService;

// Parses the file one line at a time, so a line that is not complete JSON throws and fails the
// test. A file that cannot be opened yields an empty vector, which shows up as a wrong size.
std::vector<nlohmann::json> Lines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct AnalyticsWorld : World {
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow; a
  // failed launch is therefore recorded and the test body still runs.
  AnalyticsWorld() : World({}, "analytics") {
    EXPECT_TRUE(Launch());
    Frames(1);
  }
  AnalyticsService& analytics() { return *AnalyticsService::Get(); }
};

TEST(AnalyticsService, EventsAreAppendedAsJsonLinesInTheDataFolder) {
  AnalyticsWorld w;
  w.analytics().SendAnalytics("Rewarded Video", "Coins", "DressUp");
  w.analytics().SendAnalytics("Bare");
  w.analytics().LogNamedEvent("Fashion_Corner_Mode");
  auto lines = Lines(w.dataDir + "/analytics.jsonl");
  // The event sent at start plus the three calls above, in call order.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "Self Retention");  // sent as the service starts
  EXPECT_EQ(lines[1]["sink"], "custom");
  EXPECT_EQ(lines[1]["event"], "Rewarded Video");
  EXPECT_EQ(lines[1]["params"], nlohmann::json({{"Coins", "DressUp"}}));
  EXPECT_EQ(lines[1]["time"], "2026-03-02T10:00:00");
  EXPECT_TRUE(lines[2]["params"].empty());
  EXPECT_EQ(lines[3]["sink"], "named");
  EXPECT_TRUE(w.Logged("Fashion_Corner_Mode"));
}

TEST(AnalyticsService, LevelReportsComposeTheirNames) {
  struct Case {
    std::function<void(AnalyticsService&)> call;
    const char* event;
    const char* key;
    const char* value;
  };
  // The third row shows where the number goes: the last argument "3" lands directly after
  // "LevelNumber", while calls with the name alone leave nothing there.
  const Case cases[] = {
      {[](AnalyticsService& a) { a.LevelStart("FreeMode Selected"); },
       "FreeMode Selected:LevelNumber:Start", "Level Start", "Start"},
      {[](AnalyticsService& a) { a.LevelComplete("Multiplayermode Complete"); },
       "Multiplayermode Complete:LevelNumber:Complete", "Level Complete", "Complete"},
      {[](AnalyticsService& a) { a.LevelFail("FreeMode Start", "time", "3"); },
       "FreeMode Start:LevelNumber3:Failed", "Level Failed", "Failed"},
  };
  for (const Case& c : cases) {
    AnalyticsWorld w;
    c.call(w.analytics());
    ASSERT_FALSE(w.analytics().recent().empty());
    const auto& e = w.analytics().recent().back();
    EXPECT_EQ(e["event"], c.event);
    EXPECT_TRUE(e["params"].contains(c.key)) << c.event;
    // Besides c.key there must be a second parameter whose name begins with "Level" and whose
    // value is the outcome, such as "Start". Its full name is left open here.
    bool found = false;
    for (auto& [k, v] : e["params"].items())
      if (k.rfind("Level", 0) == 0 && k != c.key && v == c.value) found = true;
    EXPECT_TRUE(found) << c.event;
  }
}

TEST(AnalyticsService, AdEventsAreALogLineOnly) {
  AnalyticsWorld w;
  const size_t before = w.analytics().recent().size();
  w.analytics().ReportAdEvent(modique::AdType::Rewarded, modique::AdAction::Request);
  w.analytics().ReportAdEvent(modique::AdType::Banner, modique::AdAction::Clicked);
  EXPECT_TRUE(w.Logged("Ads : {\"Rewarded\":\"Request\"}"));
  EXPECT_TRUE(w.Logged("Ads : {\"Banner\":\"Clicked\"}"));
  EXPECT_EQ(w.analytics().recent().size(), before);
}

TEST(AnalyticsService, AnUnwritableFileIsLoggedOnceAndNeverStopsTheGame) {
  AnalyticsWorld w;
  // Changed after the launch, so the start event has already gone to the normal file and only "A"
  // and "B" meet the missing folder.
  w.analytics().fileName = "no-such-folder/analytics.jsonl";
  const size_t before = w.analytics().recent().size();
  w.analytics().SendAnalytics("A");
  w.analytics().SendAnalytics("B");
  // Two failed writes give one log line, yet both events still reach recent().
  EXPECT_EQ(w.CountLogged("Analytics: cannot write"), 1);
  EXPECT_EQ(w.analytics().recent().size(), before + 2);
}

TEST(AnalyticsService, NeverWaitsForConsent) {
  World w({}, "analytics-consent");
  w.phone.network = false;  // no consent answer can arrive
  ASSERT_TRUE(w.Launch());
  w.Frames(1);
  AnalyticsService::Get()->SendAnalytics("Rewarded Video", "Coins", "DressUp");
  EXPECT_EQ(Lines(w.dataDir + "/analytics.jsonl").size(), 2u);  // with the retention report
}

}  // namespace
