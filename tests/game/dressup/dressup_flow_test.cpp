// The dress-up screen's flow: event tailoring, the category bar, halves, leaving.
#include <gtest/gtest.h>

#include "dressup_world.h"
#include "services/AdService.h"

using dressup_test::ChildNames;
using dressup_test::World;
using modique::DressUp;
using modique::GameManager;
using modique::MainSelection;

namespace {

// Opens the dress-up screen in its different modes, presses its buttons through the DressUp
// methods and checks what is shown, what is remembered and which scene follows. World::Open stores
// GameLaunch, 1 for the event flow and 0 for the classic one, loads the scene by name and runs two
// frames before handing back the component. Closing the briefing takes time, so those tests wait
// before they look. MainSelection::EventNo is static: tests set it before Open and return it to 0
// at the end.
struct Tailoring {
  int launch, eventNo;
  bool dressBtns, maxiBtns;  // shown afterwards
  const char* maxiRow;       // first children of the maxi grid's content
  const char* dressRow;      // first children of the dress grid's content
};

class EventTailoring : public ::testing::TestWithParam<Tailoring> {};

TEST_P(EventTailoring, HidesButtonsAndReordersFirstRows) {
  const Tailoring c = GetParam();
  World w;
  // Has to be set before Open, because the buttons and rows are already tailored when Open
  // returns.
  MainSelection::EventNo = c.eventNo;
  DressUp* d = w.Open("International Celebrity Paint", c.launch);
  ASSERT_NE(d, nullptr) << w.launchError;
  EXPECT_EQ(d->screen.LongDressBtn->activeSelf(), c.dressBtns);
  EXPECT_EQ(d->screen.ShortDressBtn->activeSelf(), c.dressBtns);
  EXPECT_EQ(d->screen.longMexiBtn->activeSelf(), c.maxiBtns);
  EXPECT_EQ(d->screen.ShortFrokBtn->activeSelf(), c.maxiBtns);
  // Five children cover the Remove entry and the first four items, which is as far as the expected
  // rows reach.
  EXPECT_EQ(ChildNames(d->screen.longMexiGrid->Child(0), 5), c.maxiRow);
  EXPECT_EQ(ChildNames(d->screen.LongDressGrid->Child(0), 5), c.dressRow);
  MainSelection::EventNo = 0;
}

// Reordering swaps neighbours in pairs, so 1,2,3,4 becomes 2,1,4,3, while Remove keeps the first
// place.
const char* kMaxi = "Remove,maxiBtn1,maxiBtn2,maxiBtn3,maxiBtn4";
const char* kMaxiSwapped = "Remove,maxiBtn2,maxiBtn1,maxiBtn4,maxiBtn3";
const char* kDress = "Remove,dressBtn1,dressBtn2,dressBtn3,dressBtn4";
const char* kDressSwapped = "Remove,dressBtn2,dressBtn1,dressBtn4,dressBtn3";

// Event 1 hides the maxi and frock buttons and reorders the dresses. Event 2 hides the dress
// buttons and reorders the maxis. Events 0 and 3 change nothing, and neither does event 2 when the
// launch is classic.
INSTANTIATE_TEST_SUITE_P(Events, EventTailoring,
                         ::testing::Values(Tailoring{1, 0, true, true, kMaxi, kDress},
                                           Tailoring{1, 1, true, false, kMaxi, kDressSwapped},
                                           Tailoring{1, 2, false, true, kMaxiSwapped, kDress},
                                           Tailoring{1, 3, true, true, kMaxi, kDress},
                                           // The classic flow keeps the wardrobe as it is.
                                           Tailoring{0, 2, true, true, kMaxi, kDress}));

TEST(DressUpFlow, EventTwoOpensTheFirstDressCategory) {
  World w;
  MainSelection::EventNo = 2;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->DescriptionCross();
  // Closing the briefing runs over time, so the open category is read only after a wait.
  w.Wait(0.7);
  EXPECT_TRUE(d->screen.AllSubScrollers[0]->IsShown());
  EXPECT_FALSE(d->screen.AllSubScrollers[17]->IsShown());
  MainSelection::EventNo = 0;
}

// The classic bar marks the choice by colour on two levels. The chosen tab is tinted and its first
// child is white; every other tab is white and its first child grey. A change to one level must
// keep the other in step.
TEST(DressUpFlow, ClassicBarGreysEveryButtonAndTintsTheChosenOne) {
  World w;
  DressUp* d = w.Open("International Celebrity", 0);
  ASSERT_NE(d, nullptr);
  d->MainSelectionButton(3);
  auto color = [](eng::SceneObject* o) { return o->GetComponent<eng::Image>()->color; };
  EXPECT_EQ(color(d->screen.MainGridGlows[3]), eng::Color::Rgba255(217, 61, 29, 255));
  EXPECT_EQ(color(d->screen.MainGridGlows[3]->Child(0)), eng::Color::Rgba255(255, 255, 255, 255));
  EXPECT_EQ(color(d->screen.MainGridGlows[5]), eng::Color::Rgba255(255, 255, 255, 255));
  EXPECT_EQ(color(d->screen.MainGridGlows[5]->Child(0)), eng::Color::Rgba255(152, 152, 152, 255));
  EXPECT_TRUE(d->screen.AllSubScrollers[3]->IsShown());
  // The background button is index 15 in the classic flow.
  d->BgChanger();
  EXPECT_EQ(color(d->screen.MainGridGlows[15]), eng::Color::Rgba255(217, 61, 29, 255));
  // Choosing the background also has to take the tint off the previous tab, so that only one stays
  // marked.
  EXPECT_EQ(color(d->screen.MainGridGlows[3]), eng::Color::Rgba255(255, 255, 255, 255));
}

// In the event flow the chosen tab is marked by its picture: ui/tab_selected on the choice and
// ui/tab on the others, here checked on the last category, 17.
TEST(DressUpFlow, EventBarSwapsPictures) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->MainSelectionButton(2);
  auto pic = [](eng::SceneObject* o) { return o->GetComponent<eng::Image>()->picture.path; };
  EXPECT_EQ(pic(d->screen.MainGridGlows[2]), "ui/tab_selected");
  EXPECT_EQ(pic(d->screen.MainGridGlows[17]), "ui/tab");
}

// SwitchCount decides what the toggle does. From 0 it opens make-up and moves to 1; from 1 it
// opens dressing and returns to 0. Accessories sets it to 2, and from there a toggle only raises
// it to 3.
TEST(DressUpFlow, ToggleSwitchesHalvesAndCountsAfterAccessories) {
  World w;
  DressUp* d = w.Open("Multi-International Celebrity Events");
  ASSERT_NE(d, nullptr);
  d->SwitchMaingrid();  // 0 -> make-up
  EXPECT_TRUE(d->flow.Makeupcheck);
  EXPECT_TRUE(d->screen.MakeUpItems->activeSelf());
  EXPECT_FALSE(d->screen.DressItem->activeSelf());
  EXPECT_EQ(d->screen.character->GetComponent<eng::Animator>()->current(), "CharFaceZoom");
  // Entering make-up also opens a category of its own, index 7, together with the zoom to the
  // face.
  EXPECT_TRUE(d->screen.AllSubScrollers[7]->IsShown());
  d->SwitchMaingrid();  // 1 -> dressing
  EXPECT_TRUE(d->flow.DressGridCheck);
  EXPECT_EQ(d->flow.SwitchCount, 0);
  EXPECT_EQ(d->screen.character->GetComponent<eng::Animator>()->current(), "CharFaceZoomBack");
  d->AccessoriesBtnClicked();
  EXPECT_EQ(d->flow.SwitchCount, 2);
  d->SwitchMaingrid();  // 2: only counts
  EXPECT_EQ(d->flow.SwitchCount, 3);
  EXPECT_TRUE(d->flow.Makeupcheck);
}

// The flag is static, so it outlives a DressUp object and must be cleared for each new world. The
// blocks make sure the first world is gone before the second is built.
TEST(DressUpFlow, RewardedOfferIsTriedOncePerRunAndNeverAfterAPayout) {
  {
    World w;
    DressUp* d = w.Open("International Celebrity Paint");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(DressUp::triedToShowRewardedAd);
    d->SwitchMaingrid();
    EXPECT_TRUE(DressUp::triedToShowRewardedAd);
  }
  {
    World w;  // a new run forgets it
    EXPECT_FALSE(DressUp::triedToShowRewardedAd);
    // Written before the screen opens. A stored count of 1 is enough to stop the attempt, so the
    // same toggle that set the flag above leaves it false here.
    w.store->WriteInt("RewardedAdsCounter", 1);
    DressUp* d = w.Open("International Celebrity Paint");
    d->SwitchMaingrid();
    EXPECT_FALSE(DressUp::triedToShowRewardedAd);
  }
}

// WhichGamePlay 0 starts with make-up and 1 with dressing, and the next button then opens the
// other half.
TEST(DressUpFlow, FreeModeFirstHalfFollowsWhichGamePlay) {
  for (int first : {0, 1}) {
    World w;
    GameManager::Instance().WhichGamePlay = first;
    DressUp* d = w.Open("International Celebrity", 0);
    ASSERT_NE(d, nullptr);
    w.Wait(3);  // the briefing closes itself once
    EXPECT_FALSE(d->screen.DescriptionPanel->activeSelf());
    EXPECT_EQ(d->flow.Makeupcheck, first == 0) << first;
    // The count must match the half on show, as the toggle works from it: 1 while make-up is open,
    // 0 while dressing is.
    EXPECT_EQ(d->flow.SwitchCount, first == 0 ? 1 : 0);
    // The next button belongs to the first half and the OK button to the second, so the screen
    // cannot be finished before both halves were opened.
    EXPECT_TRUE(d->screen.NextBtnInPainting->activeSelf());
    EXPECT_FALSE(d->screen.Okbtn->activeSelf());
    d->NextBtnInPaintingFunc();
    EXPECT_EQ(d->flow.Makeupcheck, first == 1) << first;
    EXPECT_TRUE(d->screen.Okbtn->activeSelf());
  }
}

// One way out of the screen: the method to call, the two settings that steer it and the scene it
// should lead to. The member pointer lets a single test body run every row.
struct Leave {
  void (DressUp::*action)();
  int launch;
  bool gameplayBack;
  const char* destination;
  const char* scenetoLoad;  // expected GameManager.ScenetoLoad afterwards, or null
};

class LeaveActions : public ::testing::TestWithParam<Leave> {};

TEST_P(LeaveActions, GoWhereTheFlowSays) {
  const Leave c = GetParam();
  World w;
  GameManager::Instance().eventGamePlayBack = c.gameplayBack;
  DressUp* d = w.Open("International Celebrity Paint", c.launch);
  ASSERT_NE(d, nullptr);
  (d->*c.action)();
  w.Frames(2);
  // A destination counts when it is the active scene or when the last load error names it. The
  // test is about where the flow heads, not about whether that scene can be loaded here.
  const bool reached = w.engine->activeSceneName() == c.destination;
  const bool tried = w.engine->lastLoadError().find(c.destination) != std::string::npos;
  EXPECT_TRUE(reached || tried) << c.destination << " / " << w.engine->activeSceneName();
  // Rows that go to Loading pass through it, and the real target is left in ScenetoLoad for it.
  if (c.scenetoLoad) {
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, c.scenetoLoad);
  }
}

// NextSelectionForAds depends on both settings. With the gameplay-back flag, launch 0 leads to
// MainSelection and launch 1 to MakeupOrDressupSelection; without it, launch 1 leads to
// EventSelection.
INSTANTIATE_TEST_SUITE_P(
    Destinations, LeaveActions,
    ::testing::Values(Leave{&DressUp::NextForAds, 1, false, "EventSelection", nullptr},
                      Leave{&DressUp::GoMultiAds, 0, false, "MainSelection", nullptr},
                      Leave{&DressUp::MainSelectionGo, 1, false, "EventSelection", nullptr},
                      Leave{&DressUp::MainSelectionGoForAds, 0, false, "MainSelection", nullptr},
                      Leave{&DressUp::NextSelection, 1, false, "Loading", "EventSelection"},
                      Leave{&DressUp::NextSelection, 0, false, "Loading", "MainSelection"},
                      Leave{&DressUp::NextSelectionForAds, 0, true, "MainSelection", nullptr},
                      Leave{&DressUp::NextSelectionForAds, 1, true, "MakeupOrDressupSelection",
                            nullptr},
                      Leave{&DressUp::NextSelectionForAds, 1, false, "EventSelection", nullptr},
                      Leave{&DressUp::Next, 1, false, "MainMenu", nullptr}));

TEST(DressUpFlow, CoinLabelHasAtLeastTwoDigits) {
  EXPECT_EQ(modique::TwoDigits(0), "00");
  EXPECT_EQ(modique::TwoDigits(7), "07");
  EXPECT_EQ(modique::TwoDigits(1250), "1250");
  // The minus sign does not count as a digit, so -3 is padded to -03.
  EXPECT_EQ(modique::TwoDigits(-3), "-03");
  World w;
  w.store->WriteInt("TotalCoins", 5);
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->screen.CoinsAre->GetComponent<eng::Text>()->text, "05");
  w.store->WriteInt("TotalCoins", 300);
  // No method is called after the write: the label picks up the stored total by itself within one
  // frame.
  w.Frames(1);
  EXPECT_EQ(d->screen.CoinsAre->GetComponent<eng::Text>()->text, "300");
}

TEST(DressUpFlow, OpeningResetsStateAndKeepsTheLayoutBackgroundWithoutAChoice) {
  World w;
  // Leftovers of an earlier round are planted before Open, so the checks below show that opening
  // clears them.
  GameManager::Instance().SubmitIsTrue = true;
  GameManager::Instance().Scoring = 40;
  DressUp* d = w.Open("Multi-International Celebrity");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(GameManager::Instance().SubmitIsTrue);
  EXPECT_EQ(GameManager::Instance().Scoring, 0);
  EXPECT_TRUE(GameManager::Instance().PopOnHandler);
  EXPECT_TRUE(d->competition.GamePlay && d->competition.Undressed && d->flow.DressGridCheck);
  EXPECT_EQ(DressUp::instance.get(), d);
  // No background chosen yet: "bag/0" does not exist, the layout's stays.
  EXPECT_EQ(d->screen.Bg->GetComponent<eng::Image>()->picture.path, "bag/1");
}

}  // namespace

namespace {

// The display name is drawn among the first 15 names; a shorter list narrows the draw, an
// empty one stores nothing.
TEST(DressUpFlow, DisplayNameComesFromTheListAndIsStoredOnce) {
  // An empty list, one shorter than 15 and one of exactly 15.
  for (size_t size : {size_t{0}, size_t{3}, size_t{15}}) {
    World w;
    w.store->WriteInt("GameLaunch", 1);
    // Loaded by hand because Open runs two frames, and the name would be drawn before the list is
    // replaced.
    ASSERT_TRUE(w.engine->LoadSceneNow("Multi-International Celebrity", &w.launchError));
    DressUp* d = w.Find<DressUp>("DressUp");
    ASSERT_NE(d, nullptr);
    d->flow.MyId_Array.resize(size);
    for (size_t i = 0; i < size; ++i) d->flow.MyId_Array[i] = "Name" + std::to_string(i);
    w.Frames(2);
    if (size == 0) {
      EXPECT_FALSE(w.store->Contains("MyId"));
      EXPECT_TRUE(w.Logged("MyId_Array is empty"));
      continue;
    }
    const std::string name = w.store->ReadText("MyId");
    // rfind with position 0 looks only at the start of the string, so this asks whether the name
    // begins with "Name".
    ASSERT_EQ(name.rfind("Name", 0), 0u) << name;
    // The digits after "Name" are the index in the list. With 3 names only 0, 1 and 2 are valid,
    // so a draw over the full 15 would show up here.
    EXPECT_LT(std::stoi(name.substr(4)), static_cast<int>(size));
    EXPECT_EQ(d->screen.MyId->GetComponent<eng::Text>()->text, name);
  }
}

}  // namespace

TEST(DressUpFlow, BriefingClosedWhileOpeningStillStartsTheMatch) {
  World w;
  DressUp* d = w.Open("Multi-International Celebrity");
  ASSERT_NE(d, nullptr);
  // Cleared first, so that finding it true below can only come from what happens after this point.
  GameManager::Instance().DescriptionBool = false;
  d->DescriptionCross();  // the opening tween is still running
  w.Wait(1);
  EXPECT_FALSE(d->screen.DescriptionPanel->activeSelf());
  EXPECT_TRUE(d->screen.MainGrid->activeSelf());
  EXPECT_FALSE(d->flow.DesrcriptionTrue);
  EXPECT_TRUE(GameManager::Instance().DescriptionBool);
  EXPECT_FALSE(d->flow.TimeStart);  // taken by the close: the countdown began
}

// Closes the briefing twice, 0.3 seconds apart, while the first close is still running. If the
// second one started the first half again, it would undo the press of the next button that
// follows.
TEST(DressUpFlow, SecondCloseOfTheBriefingIsTheSameClose) {
  World w;
  GameManager::Instance().WhichGamePlay = 0;
  DressUp* d = w.Open("International Celebrity", 0);
  ASSERT_NE(d, nullptr);
  w.Wait(0.7);
  d->DescriptionCross();
  w.Wait(0.3);
  d->DescriptionCross();  // a double tap, or the briefing's own auto-close
  w.Wait(0.4);
  ASSERT_FALSE(d->screen.DescriptionPanel->activeSelf());
  d->NextBtnInPaintingFunc();
  // Three seconds are enough for the briefing to close itself in free mode, so a late automatic
  // close would have happened by now.
  w.Wait(3);
  // The first half was started once: the next-half press still stands.
  EXPECT_TRUE(d->flow.DressGridCheck);
  EXPECT_TRUE(d->screen.Okbtn->activeSelf());
  EXPECT_FALSE(d->screen.NextBtnInPainting->activeSelf());
}
