// The match and the judges on the real competition and free-mode screens: draws that must stay
// in their ranges whatever the seed, and the rules of the score, the ladder and the panels.
#include <gtest/gtest.h>

#include <set>

#include "dressup/CompletePanel.h"
#include "dressup/DressUp.h"
#include "dressup/MultiDescriptionPanel.h"
#include "dressup/ScoringScene.h"
#include "tests/game/dressup/dressup_world.h"

using dressup_test::World;
using modique::DressUp;

namespace {

const char* kCompetition = "Multi-International Celebrity";

std::string PictureOf(const eng::SceneObject* o) {
  auto* img = o ? o->GetComponent<eng::Image>() : nullptr;
  return img ? img->picture.path : std::string();
}

}  // namespace

TEST(MatchScore, ThirtyPointSumsTruncateInFloats) {
  struct Case {
    int sum, score;
  } cases[] = {{15, 5}, {16, 5}, {17, 5}, {18, 6}, {24, 8}, {25, 8}, {26, 8}, {27, 9}, {30, 10}};
  for (const auto& c : cases) EXPECT_EQ(modique::StyleScoreOf(c.sum), c.score) << c.sum;
}

// Over many seeds: the rival is one of the 14, the card backdrop never the first, the readiness
// 40..59 s, the early-submit wait 3..5 s.
TEST(MatchDraws, SearchAndReadinessStayInRange) {
  std::set<int> rivals;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    World w;
    w.random.Seed(seed);
    DressUp* d = w.Open(kCompetition, 0);
    ASSERT_NE(d, nullptr) << w.launchError;
    w.Wait(2.5);
    ASSERT_EQ(d->competition.iconchangcounter, 8);
    EXPECT_LT(d->match.valurofrr, 14);
    EXPECT_EQ(d->match.FlagNo, d->match.valurofrr);
    rivals.insert(d->match.valurofrr);
    EXPECT_NE(PictureOf(d->match.OtherBackbgImage), "match/card/1");
    d->DescriptionCross();
    w.Wait(0.7);
    EXPECT_GE(d->match.oppotime, 40);
    EXPECT_LE(d->match.oppotime, 59);
    d->TopChange(1);
    d->SubmitPanelActive();
    EXPECT_GE(d->match.oppotime, 3);
    EXPECT_LE(d->match.oppotime, 5);
  }
  EXPECT_GT(rivals.size(), 8u);
}

// One-item lists and two skin tones: every draw over an empty range gives the first entry.
TEST(MatchDraws, OpponentLookFromShortListsTakesTheFirstEntry) {
  World w;
  DressUp* d = w.Open(kCompetition, 0);
  ASSERT_NE(d, nullptr) << w.launchError;
  auto& p = d->pictures;
  for (auto* list : {&p.ShortFrokAssign, &p.TopAssign, &p.ShoesAssign, &p.NeclaceAssign,
                     &p.EaringAssign, &p.BracletAssign, &p.CrownAssign, &p.BlushAssign,
                     &p.EyeshadeAssign, &p.LipsAssign, &p.HairsAssign, &p.GlovesAssign})
    list->resize(1);
  p.SkinToneAssign.resize(2);
  for (int i = 0; i < 12; ++i) {
    d->OtherCharacterGettingReady();
    auto& m = d->match;
    EXPECT_EQ(PictureOf(m.OtherShoes), p.ShoesAssign[0].path);
    EXPECT_EQ(PictureOf(m.OtherWigs), p.HairsAssign[0].path);
    EXPECT_EQ(PictureOf(m.OtherGlasses), p.GlovesAssign[0].path);
    EXPECT_EQ(PictureOf(m.OtherSkinTone), p.SkinToneAssign[0].path);
    EXPECT_EQ(PictureOf(m.OtherHandLeftFront), "frontLeft/1");
    const int shown = m.OtherDress->activeSelf() + m.otherShortFrok->activeSelf() +
                      m.OtherShortDress->activeSelf();
    EXPECT_EQ(shown, 1);
  }
}

// A full outfit always wins; less wins 7 times in 9 before the times-up panel, never after.
TEST(MatchWinner, FullOutfitAlwaysWinsAndLateLooksLose) {
  int wins = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    World w;
    w.random.Seed(seed);
    DressUp* d = w.Open(kCompetition, 0);
    ASSERT_NE(d, nullptr);
    auto& o = d->outfit;
    o.DressTrue = o.ShoesCheck = o.NeclaceCheck = o.BracletCheck = o.EaringCheck = true;
    o.BagCheck = o.CrownCheck = o.SkinCheck = o.BlushCheck = o.LipsCheck = true;
    o.EyeShadecheck = o.Wigcheck = true;
    d->ScoringChecking();
    EXPECT_TRUE(d->competition.Winner);
    d->competition.GamePlay = true;
    o.Wigcheck = false;
    d->ScoringChecking();
    wins += d->competition.Winner;
    d->competition.GamePlay = true;
    d->competition.TimesUpPanelShow = true;
    d->ScoringChecking();
    EXPECT_FALSE(d->competition.Winner);
    // Once per screen: a further call changes nothing.
    d->competition.TimesUpPanelShow = false;
    o.Wigcheck = true;
    d->ScoringChecking();
    EXPECT_FALSE(d->competition.Winner);
    EXPECT_EQ(w.store->ReadInt("MultiLevelPlayed"), 3);
  }
  EXPECT_GT(wins, 15);
  EXPECT_LT(wins, 30);
}

// Free mode over many seeds: coins 54..87 in steps of 3, 8..9 with a full look, 4..6 without;
// the failure draw 10..17, and a later result on the same screen keeps the first draw.
TEST(FreeJudging, DrawsStayInRangeAndOnlyTheFirstCounts) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    for (bool full : {true, false}) {
      World w;
      w.random.Seed(seed);
      DressUp* d = w.Open("International Celebrity", 0);
      ASSERT_NE(d, nullptr);
      auto& o = d->outfit;
      o.DressTrue = o.glovesCheck = o.ShoesCheck = o.eyesColorCheck = o.Wigcheck = true;
      o.LipsCheck = true;
      o.EaringCheck = full;
      d->ScoringBoardOn();
      w.Wait(0.1);
      const int coins = d->judging.Score1;
      EXPECT_EQ(coins % 3, 0);
      EXPECT_GE(coins, 54);
      EXPECT_LE(coins, 87);
      EXPECT_GE(d->judging.StyleScore, full ? 8 : 4);
      EXPECT_LE(d->judging.StyleScore, full ? 9 : 6);
      d->Scoring();
      w.Wait(0.1);
      EXPECT_EQ(d->judging.Score1, coins);
    }
    World w;
    w.random.Seed(seed);
    DressUp* d = w.Open("International Celebrity", 0);
    ASSERT_NE(d, nullptr);
    d->ScoringBoardOn();
    EXPECT_GE(d->judging.Score1, 10);
    EXPECT_LE(d->judging.Score1, 17);
  }
}

TEST(JudgePanels, ChecklistTicksWhatIsWorn) {
  World w;
  DressUp* d = w.Open("International Celebrity", 0);
  ASSERT_NE(d, nullptr);
  d->outfit.Toptrue = true;
  d->outfit.Wigcheck = true;
  d->FailedPanelOn();
  auto* panel = d->judging.FailedPanel_->GetComponent<modique::CompletePanel>();
  ASSERT_NE(panel, nullptr);
  auto ticked = [](eng::SceneObject* box) {
    auto* c = box->GetComponent<modique::CompleteCheck>();
    return c->m_selected->activeSelf() && !c->m_unselected->activeSelf();
  };
  EXPECT_TRUE(d->judging.FailedPanel_->IsShown());
  EXPECT_TRUE(ticked(panel->m_dressBox));
  EXPECT_TRUE(ticked(panel->m_hairBox));
  EXPECT_FALSE(ticked(panel->m_glovesBox));
  EXPECT_FALSE(ticked(panel->m_lipsBox));
}

// The rival's bar: a seventh match gives 0.1..0.9, a fifth the player's 5/7 plus 0.1..0.2.
TEST(BriefingBars, RivalValueFollowsThePlayersProgress) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    World w;
    w.random.Seed(seed);
    DressUp* d = w.Open(kCompetition, 0);
    ASSERT_NE(d, nullptr);
    auto* bars = modique::MultiDescriptionPanel::instance.get();
    ASSERT_NE(bars, nullptr);
    w.store->WriteInt("MultiLevelPlayed", 7);
    bars->BarFillingToshow();
    EXPECT_FLOAT_EQ(bars->barvalur, 1.0f);
    EXPECT_GE(bars->OtherVlue, 0.1f);
    EXPECT_LE(bars->OtherVlue, 0.9f);
    w.store->WriteInt("MultiLevelPlayed", 5);
    bars->BarFillingToshow();
    EXPECT_GE(bars->OtherVlue, 5.0f / 7 + 0.1f - 1e-6f);
    EXPECT_LE(bars->OtherVlue, 5.0f / 7 + 0.2f + 1e-6f);
  }
}

TEST(ScoringSceneTest, ShowsTheStoredScoreAndKeepsTheBestAfterTwoPlays) {
  World w;
  DressUp* d = w.Open("International Celebrity", 0);
  ASSERT_NE(d, nullptr);
  w.store->WriteInt("BestKey", 7);
  w.store->WriteInt("PlaysKey", 1);
  eng::SceneObject* holder = d->object()->AddChild("Best");
  holder->AddComponent<eng::Text>();
  auto make = [&] {
    auto* s = holder->AddComponent<modique::ScoringScene>();
    s->SceneName = "BestKey";
    s->LevelPlayed = "PlaysKey";
    s->Score = holder;
    return s;
  };
  modique::ScoringScene* s = make();
  s->Awake();
  EXPECT_EQ(holder->GetComponent<eng::Text>()->text, "7");
  EXPECT_EQ(s->oldscore, 7);
  // Played twice, a lower stored score leaves the best one on show.
  w.store->WriteInt("BestKey", 4);
  w.store->WriteInt("PlaysKey", 2);
  s->Awake();
  EXPECT_EQ(holder->GetComponent<eng::Text>()->text, "7");
  EXPECT_EQ(modique::ScoringScene::instance.get(), s);
}
