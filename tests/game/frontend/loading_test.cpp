/*
 * Follows the routes between hubs and levels through the two loading screens. Loading picks a hub
 * by the stored GameLaunch switch, which AbTestingSet can reset, and Loading2 goes to the scene
 * named in GameManager's ScenetoLoad, which GoToMainMenu sets. The tests write that state, load a
 * screen and step frames until the destination is active.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/scene/components.h"
#include "frontend/AbTestingSet.h"
#include "frontend/GoToMainMenu.h"
#include "frontend/Loading.h"
#include "frontend/MainSelection.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::GameManager;
namespace keys = modique::keys;

TEST(Loading, RoutesByTheFlowSwitchOrToScenetoLoad) {
  struct Case {
    const char* screen;
    int gameLaunch;
    const char* scenetoLoad;  // null: never set in this run
    const char* destination;
  };
  // The rows with both values set show which one counts. Loading with switch 0 goes to
  // MainSelection although ScenetoLoad names EventSelection; Loading2 follows ScenetoLoad whatever
  // the switch is, and falls back to MainMenu if it was never set.
  const Case cases[] = {
      {"Loading", 1, nullptr, "EventSelection"},
      {"Loading", 0, nullptr, "MainSelection"},
      {"Loading", 0, "EventSelection", "MainSelection"},
      {"Loading2", 1, nullptr, "MainMenu"},
      {"Loading2", 0, "EventSelection", "EventSelection"},
      {"Loading2", 1, "MainSelection", "MainSelection"},
  };
  for (const Case& c : cases) {
    // A new World per row resets the run state, so a null row really sees ScenetoLoad unset and
    // not the value of the row before.
    World w;
    w.store->WriteInt(keys::GameLaunch, c.gameLaunch);
    if (c.scenetoLoad) GameManager::Instance().ScenetoLoad = c.scenetoLoad;
    ASSERT_TRUE(w.engine->LoadSceneNow(c.screen, &w.launchError)) << w.launchError;
    w.Frames(1);
    auto* loading = w.Find<modique::Loading>("Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->sceneName, c.destination) << c.screen;
    double t = w.UntilScene(c.destination, 5);
    // The frame stepped before the count is not included; the tolerance of three frames, 0.05 s,
    // covers it.
    EXPECT_NEAR(t, 1.5, 3.0 / 60) << c.screen << " -> " << c.destination;
  }
}

TEST(Loading, TheBarFillsOverTheWait) {
  World w;
  ASSERT_TRUE(w.engine->LoadSceneNow("Loading2"));
  auto* loading = w.Find<modique::Loading>("Loading");
  auto* bar = loading->MyBar->GetComponent<eng::Image>();
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  // 45 frames are half of the 1.5 s wait. The range is wide because the easing need not be at one
  // half there.
  w.Wait(0.75);
  EXPECT_GT(bar->fillAmount, 0.4f);  // under way, in the tween service's default easing
  EXPECT_LT(bar->fillAmount, 0.9f);
  // 87 frames in all, 1.45 s: the bar is nearly full and its scene, which owns the image, has not
  // yet been replaced.
  w.Wait(0.7);
  EXPECT_GT(bar->fillAmount, 0.9f);
}

TEST(AbTestingSet, TheResetWritesTheClassicFlowUnlessBlocked) {
  struct Case {
    int missWorld;
    int expected;
  };
  // Any value other than 0 blocks the reset, negative ones too: -3 leaves the switch at 1. For 0
  // the key is not written at all.
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{-3, 1}}) {
    World w;
    w.store->WriteInt(keys::GameLaunch, 1);
    if (c.missWorld) w.store->WriteInt(keys::GameLaunchMissWorld, c.missWorld);
    w.engine->SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
      auto scene = std::make_unique<eng::Scene>(e, name);
      scene->CreateRoot("Switch")->AddComponent<modique::AbTestingSet>();
      return scene;
    });
    ASSERT_TRUE(w.engine->LoadSceneNow("Any"));
    w.Find<modique::AbTestingSet>("AbTestingSet")->OnCheckLoadGameLaunchDivider();
    EXPECT_EQ(w.store->ReadInt(keys::GameLaunch), c.expected) << c.missWorld;
  }
}

TEST(AbTestingSet, AfterTheResetLoadingRoutesToTheModeHub) {
  World w;
  ASSERT_TRUE(w.Launch());
  ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
  // Added to the persistent scene, so it does not depend on the active scene that the next load
  // replaces.
  w.engine->persistentScene().CreateRoot("Switch")->AddComponent<modique::AbTestingSet>();
  w.Find<modique::AbTestingSet>("AbTestingSet")->OnCheckLoadGameLaunchDivider();
  w.engine->LoadScene("Loading");
  EXPECT_GT(w.UntilScene("MainSelection", 5), 0);
}

TEST(GoToMainMenu, ReturnsToTheEventHubThroughLoading2) {
  for (bool withAd : {false, true}) {
    World w;
    ASSERT_TRUE(w.Launch());
    ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
    w.Wait(1);  // ads preloaded
    // Both start away from their cleared values, so the checks below can tell that LoadMainMenu
    // reset them.
    GameManager::Instance().GamePayBack = 1;
    GameManager::Instance().eventGamePlayBack = true;
    // Earlier lines are dropped, so an interstitial line found later comes from this call.
    w.lines.clear();
    modique::GoToMainMenu::LoadMainMenu(*w.engine, withAd);
    w.Frames(1);
    EXPECT_EQ(w.engine->activeSceneName(), "Loading2");  // not held back by the ad
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, "EventSelection");
    EXPECT_EQ(GameManager::Instance().GamePayBack, 0);
    EXPECT_FALSE(GameManager::Instance().eventGamePlayBack);
    w.Wait(0.2);  // the connectivity check before the interstitial
    // Compares in both directions: the line must appear with the ad and must be absent without it.
    EXPECT_EQ(w.Logged("show insterstial"), withAd);
    EXPECT_GT(w.UntilScene("EventSelection", 5), 0);
  }
}

TEST(GoToMainMenu, TheButtonPressIsAttachedWhenTheScreenLoads) {
  World w;
  w.engine->SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
    auto scene = std::make_unique<eng::Scene>(e, name);
    auto* b = scene->CreateRoot("Back");
    b->AddComponent<eng::Button>();
    b->AddComponent<modique::GoToMainMenu>();
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Level"));
  // Written after the load, so only the click can change it. The test adds no listener itself; the
  // component must have attached one while the scene loaded.
  GameManager::Instance().ScenetoLoad = "Somewhere";
  w.engine->FindPath("Back")->GetComponent<eng::Button>()->Click();
  EXPECT_EQ(GameManager::Instance().ScenetoLoad, "EventSelection");
}

TEST(MainSelection, TheHubClearsTheEventNumberWhenItLoads) {
  World w;
  // A static outlives scenes, so a leftover number is planted to show that loading the hub clears
  // it.
  modique::MainSelection::EventNo = 3;
  ASSERT_TRUE(w.engine->LoadSceneNow("MainSelection"));
  EXPECT_EQ(modique::MainSelection::EventNo, 0);
  EXPECT_NE(modique::MainSelection::Instance.get(), nullptr);
  // The registry's getter must give the same cleared value as the C++ static.
  const auto* info = eng::Registry::Get().FindStatic("MainSelection", "EventNo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->get(), eng::FieldValue(0));
}

}  // namespace
