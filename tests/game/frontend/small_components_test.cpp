/*
 * Exercises small front-end components one at a time: reminders, panel swap, canvas order, intro
 * animation, coin text, log switch and level launch. The reminder tests that need the service
 * object go through a real launch; the others mostly put the component on a code-built scene with
 * Screen. Each then calls the component or steps frames and reads the result from scene objects,
 * the store or the fake phone. Timed steps are checked shortly before and after the moment they
 * are due.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/scene/components.h"
#include "engine/store/log.h"
#include "frontend/CoinsText.h"
#include "frontend/Dont_Destroy.h"
#include "frontend/LevelLauncher.h"
#include "frontend/LoadNewPanle.h"
#include "frontend/LogSwitch.h"
#include "frontend/MainSelection.h"
#include "frontend/NewLoadingTwinkleScript.h"
#include "frontend/SendNotificationScript.h"
#include "frontend/unlockLoading.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
namespace keys = modique::keys;

// A code-built screen: `build` fills its one root.
template <class F>
void Screen(World& w, F build) {
  // `build` runs inside LoadSceneNow below, so pointers it hands out through captures are set once
  // Screen returns, and last as long as that scene.
  w.engine->SetSceneFactory([build](eng::Engine& e, const std::string& name, std::string*) {
    auto scene = std::make_unique<eng::Scene>(e, name);
    build(*scene);
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Test"));
}

TEST(SendNotificationScript, RemindersAreScheduledOnceOnTheFirstFocusLoss) {
  World w;
  ASSERT_TRUE(w.Launch());
  ASSERT_GT(w.UntilScene("EventSelection", 15), 0);  // the service object carries the reminders
  // Gaining focus schedules nothing; the first loss schedules both reminders and stores
  // NotificationSent.
  w.engine->FocusChanged(true);
  EXPECT_TRUE(w.phone.scheduled.empty());
  w.engine->FocusChanged(false);
  ASSERT_EQ(w.phone.scheduled.size(), 2u);
  EXPECT_EQ(w.store->ReadInt(keys::NotificationSent), 1);
  // One day and three days, as 86400 and 259200 seconds.
  EXPECT_DOUBLE_EQ(w.phone.scheduled[0].delay, 24 * 3600.0);
  EXPECT_DOUBLE_EQ(w.phone.scheduled[1].delay, 72 * 3600.0);
  EXPECT_FALSE(w.phone.scheduled[0].title.empty());
  EXPECT_FALSE(w.phone.scheduled[0].body.empty());
  for (const auto& s : w.phone.scheduled) {
    EXPECT_EQ(s.smallIcon, "icon_0");
    EXPECT_EQ(s.largeIcon, "icon_1");
    EXPECT_EQ(s.data, "Opened from Minimized Notification");
  }
  // A second loss of focus adds nothing, because the stored mark is already set.
  w.engine->FocusChanged(true);
  w.engine->FocusChanged(false);
  EXPECT_EQ(w.phone.scheduled.size(), 2u);
  EXPECT_EQ(w.phone.cancelled, 0);  // pending reminders are never cancelled
}

TEST(SendNotificationScript, AnInstallationThatSentThemNeverSchedulesAgain) {
  World w;
  // The mark lives in the store and not in the run state, so it holds across launches; here it is
  // set before the game starts.
  w.store->WriteInt(keys::NotificationSent, 1);
  ASSERT_TRUE(w.Launch());
  w.Frames(2);
  w.engine->FocusChanged(false);
  EXPECT_TRUE(w.phone.scheduled.empty());
}

TEST(SendNotificationScript, DelaysAddHoursMinutesAndSeconds) {
  modique::NotificationData n;
  n.Hours = 1;
  n.Minutes = 2;
  n.Seconds = 3;
  // 1 * 3600 + 2 * 60 + 3 = 3723.
  EXPECT_DOUBLE_EQ(n.DelaySeconds(), 3723);
}

TEST(LoadNewPanle, SwapsBackAfterOneAndAHalfSeconds) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Root");
    auto* oldPanel = root->AddChild("Old");
    auto* newPanel = root->AddChild("New");
    // The old panel starts hidden and the new one shown, so the swap changes both.
    oldPanel->SetActive(false);
    auto* c = root->AddComponent<modique::LoadNewPanle>();
    c->OldCanvse = oldPanel;
    c->NewCanvse = newPanel;
  });
  w.Find<modique::LoadNewPanle>("LoadNewPanle")->ShowOldCanvse();
  // Looked up while the old panel is still hidden, so the path search has to find inactive objects
  // too.
  auto* oldPanel = w.engine->FindPath("Root/Old");
  auto* newPanel = w.engine->FindPath("Root/New");
  // 84 frames reach 1.4 s, just short of the swap; 9 more reach 1.55 s, just past it.
  w.Wait(1.4);
  EXPECT_FALSE(oldPanel->activeSelf());
  EXPECT_TRUE(newPanel->activeSelf());
  w.Wait(0.15);
  EXPECT_TRUE(oldPanel->activeSelf());
  EXPECT_FALSE(newPanel->activeSelf());
}

TEST(unlockLoading, StopsItsOwnClipWhereItIs) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Root");
    root->AddComponent<eng::Animator>();
    root->AddComponent<modique::unlockLoading>();
  });
  auto* anim = w.engine->FindPath("Root")->GetComponent<eng::Animator>();
  // The animator plays from the load on, so the stop below is a real change.
  EXPECT_TRUE(anim->playing);
  w.Find<modique::unlockLoading>("unlockLoading")->Adeffect();
  EXPECT_FALSE(anim->playing);
}

TEST(Dont_Destroy, SetOrderAndSetOrderAfterMoveTheCanvasDrawOrder) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* cam = s.CreateRoot("Camera");
    // The component is given no camera; it finds this one by its tag.
    cam->tag = "MainCamera";
    auto* root = s.CreateRoot("Root");
    auto* canvas = root->AddChild("Canvas");
    root->AddComponent<modique::Dont_Destroy>()->canvas = canvas;
  });
  w.Frames(1);
  auto* d = w.Find<modique::Dont_Destroy>("Dont_Destroy");
  EXPECT_EQ(d->worldCamera, w.engine->FindPath("Camera"));
  d->SetOrder();
  auto* order = w.engine->FindPath("Root/Canvas")->GetComponent<eng::DrawOrder>();
  // The test adds no DrawOrder to the canvas, so its presence is checked before use. SetOrderAfter
  // then changes the same component and does not add another.
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->order, 200);
  d->SetOrderAfter();
  EXPECT_EQ(order->order, 5);
}

TEST(Dont_Destroy, FollowsWhicheverCameraIsShownEachFrame) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* first = s.CreateRoot("FirstCamera");
    first->tag = "MainCamera";
    auto* second = s.CreateRoot("SecondCamera");
    second->tag = "MainCamera";
    // Both cameras carry the tag, and only the active one counts. The choice is made again in each
    // frame, so one frame must pass after a switch before it is checked.
    second->SetActive(false);
    s.CreateRoot("Root")->AddComponent<modique::Dont_Destroy>();
  });
  auto* d = w.Find<modique::Dont_Destroy>("Dont_Destroy");
  auto* first = w.engine->FindPath("FirstCamera");
  auto* second = w.engine->FindPath("SecondCamera");
  w.Frames(1);
  EXPECT_EQ(d->worldCamera, first);
  first->SetActive(false);
  second->SetActive(true);
  w.Frames(1);
  EXPECT_EQ(d->worldCamera, second);
  second->SetActive(false);
  w.Frames(1);
  // With no tagged camera shown the reference is cleared, not left on the last one.
  EXPECT_EQ(d->worldCamera, nullptr);
}

TEST(NewLoadingTwinkleScript, TheLogoPartsArriveOneAfterAnother) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Root");
    auto* bg = root->AddChild("BlueBackGround");
    // Parts start in their hidden pose, the background 1500 units low and the girl and letters at
    // scale 0, so each arrival shows as a move towards 0 or 1.
    bg->localPosition = {0, -1500, 0};
    auto* girl = bg->AddChild("Girl");
    girl->localScale = {0, 0, 0};
    auto* intro = root->AddComponent<modique::NewLoadingTwinkleScript>();
    intro->BlueBackGround = bg;
    intro->Girl = girl;
    // Listed out of their on-screen order: they still pop left to right.
    for (int x : {200, -200, 0, 400, -400}) {
      auto* l = bg->AddChild("L" + std::to_string(x));
      // The pop order comes from this x position and not from the place in Letters: -400 is added
      // last but arrives first.
      l->localPosition = {static_cast<float>(x), 0, 0};
      l->localScale = {0, 0, 0};
      intro->Letters.push_back(l);
    }
    auto* caption = bg->AddChild("Caption");
    intro->Caption = caption;
  });
  auto* bg = w.engine->FindPath("Root/BlueBackGround");
  auto* girl = w.engine->FindPath("Root/BlueBackGround/Girl");
  auto* caption = w.engine->FindPath("Root/BlueBackGround/Caption");
  auto letter = [&](int x) {
    return w.engine->FindPath("Root/BlueBackGround/L" + std::to_string(x));
  };
  w.Frames(1);
  // The caption was built active, so the intro itself hides it at the start.
  EXPECT_FALSE(caption->activeSelf());
  w.Wait(1.0);
  EXPECT_NEAR(bg->localPosition.y, 0, 1);
  EXPECT_LT(girl->localScale.x, 0.35f);  // just started
  // The girl grows during these 0.4 s, and the first letter has barely begun when she is done.
  w.Wait(0.4);
  EXPECT_NEAR(girl->localScale.x, 1, 0.01);
  EXPECT_LT(letter(-400)->localScale.x, 0.35f);
  // By now the leftmost letter is full size, the next is at most under way, and the rightmost has
  // not started.
  w.Wait(0.3);
  EXPECT_NEAR(letter(-400)->localScale.x, 1, 0.01);
  EXPECT_LT(letter(-200)->localScale.x, 0.5);
  EXPECT_NEAR(letter(400)->localScale.x, 0, 1e-6);
  // About 2.97 s after the start the last of the five letters has arrived, and the caption is
  // shown again.
  w.Wait(1.25);
  EXPECT_NEAR(letter(400)->localScale.x, 1, 0.01);
  EXPECT_TRUE(caption->activeSelf());
}

TEST(CoinsText, ShowsTheCoinBalanceWithAtLeastTwoDigits) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Coins");
    root->AddComponent<eng::Text>();
    root->AddComponent<modique::CoinsText>();
  });
  auto* text = w.engine->FindPath("Coins")->GetComponent<eng::Text>();
  w.Frames(1);
  // No balance is stored yet; it reads as 0 and is padded to two digits.
  EXPECT_EQ(text->text, "00");
  // The store is written directly, with no call to the component, so the text has to be refreshed
  // from it within a frame. Padding is only a minimum width: 7 becomes "07" and 1250 stays whole.
  w.store->WriteInt(keys::TotalCoins, 7);
  w.Frames(1);
  EXPECT_EQ(text->text, "07");
  w.store->WriteInt(keys::TotalCoins, 1250);
  w.Frames(1);
  EXPECT_EQ(text->text, "1250");
}

TEST(LogSwitch, TurnsTheWholeLogOnOrOffWhenItLoads) {
  // The log switch is process-wide and outlives each World, so it is saved here and put back after
  // the loop; otherwise the last value would carry over into later tests.
  bool was = eng::Log::Enabled();
  for (bool on : {false, true}) {
    World w;
    Screen(w, [on](eng::Scene& s) {
      // Set while the scene is being built, so the value is in place when the component loads.
      s.CreateRoot("StartUp")->AddComponent<modique::LogSwitch>()->logEnabled = on;
    });
    EXPECT_EQ(eng::Log::Enabled(), on);
  }
  eng::Log::SetEnabled(was);
}

TEST(LevelLauncher, SetsTheRunStateAndGoesThroughLoading2) {
  World w;
  modique::LevelLauncher* launcher = nullptr;
  Screen(w, [&launcher](eng::Scene& s) {
    // The captured pointer belongs to the code-built scene, so it must not be used once Loading2
    // has replaced that scene; the checks after it read the GameManager and statics.
    launcher = s.CreateRoot("Compete")->AddComponent<modique::LevelLauncher>();
    launcher->sceneToLoad = "Multi-International Celebrity Events";
    launcher->freeMode = false;
    launcher->eventGamePlayBack = true;
    launcher->popOnHandler = true;
  });
  w.Frames(1);
  auto& gm = modique::GameManager::Instance();
  launcher->Launch();
  w.Frames(1);
  EXPECT_EQ(w.engine->activeSceneName(), "Loading2");
  // Loading2 is active first, with the level's name waiting here as its destination.
  EXPECT_EQ(gm.ScenetoLoad, "Multi-International Celebrity Events");
  EXPECT_FALSE(gm.FreeMode);
  EXPECT_EQ(modique::MainSelection::EventNo, 0);
}

}  // namespace
