/*
 * Builds small scenes by hand and drives the reward components through them, from the chest needle
 * and coin flights to badges, pop-ups and coin payouts. A scene test starts a World, installs its
 * scene through Screen, then lets time pass with Frames or Wait and reads fields, the store or the
 * played sounds. Objects are looked up after the load, because the builder runs inside the scene
 * factory. Several components share static state, such as coinsArrived, the star counter and the
 * AddCoinsAsReward instance, so starting values matter as much as the scene does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/scene/components.h"
#include "rewards/AddCoinsAsReward.h"
#include "rewards/Awards.h"
#include "rewards/CashAnimateManager.h"
#include "rewards/CoinsGenerator.h"
#include "rewards/GiftBoxScript.h"
#include "rewards/RewardPanels.h"
#include "rewards/star_gotopos.h"
#include "services/AnalyticsService.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
namespace keys = modique::keys;
using modique::MultiplyThresholds;

// Installs a factory that makes an empty scene, lets build fill it, and loads it at once. The
// factory ignores the requested name, so a later load in the same World would produce this scene
// again. The ASSERT needs a void return type and leaves only this function when it fails, not the
// calling test.
template <class F>
void Screen(World& w, F build) {
  // build is copied into the factory, so the factory does not depend on this function's argument
  // staying alive.
  w.engine->SetSceneFactory([build](eng::Engine& e, const std::string& name, std::string*) {
    auto scene = std::make_unique<eng::Scene>(e, name);
    build(*scene);
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Test"));
}

TEST(GiftBoxDial, NeedleAnglesReadAsSignedDegrees) {
  using modique::chest::SignedAngle;
  // The results fall in a half-open range: 179.5 stays as it is while 180 turns into -180. Whole
  // turns drop out, so 350 gives 350 - 360 = -10 and 750 gives 30.
  const struct {
    float in, out;
  } cases[] = {{0, 0},    {10, 10}, {179.5f, 179.5f}, {180, -180},   {350, -10},
               {359, -1}, {360, 0}, {-10, -10},       {720 + 30, 30}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SignedAngle(c.in), c.out) << c.in;
}

TEST(GiftBoxDial, BoundsMatchNeitherSectorAndTheLastMatchWins) {
  using modique::chest::SectorAt;
  // An entry reads lower bound, upper bound, multiplier. Both bounds are exclusive, which is why
  // -30 belongs to neither x3 nor x5.
  const std::vector<MultiplyThresholds> dial = {{-30, 0, 5}, {0, 30, 4}, {-90, -30, 3}};
  EXPECT_EQ(SectorAt(dial, 0), nullptr);  // exactly on the bound between x5 and x4
  EXPECT_EQ(SectorAt(dial, -30), nullptr);
  EXPECT_EQ(SectorAt(dial, 95), nullptr);
  // Stops the test on null, because the next line dereferences the result.
  ASSERT_NE(SectorAt(dial, -10), nullptr);
  EXPECT_EQ(SectorAt(dial, -10)->multiplyValue, 5);
  EXPECT_EQ(SectorAt(dial, 0.01f)->multiplyValue, 4);
  // 5 lies inside all three ranges and takes 3 from the last entry, not 9 from the narrowest. 40
  // lies in the first range alone, so it gets 2.
  const std::vector<MultiplyThresholds> overlapping = {{-60, 60, 2}, {-10, 10, 9}, {-20, 20, 3}};
  EXPECT_EQ(SectorAt(overlapping, 5)->multiplyValue, 3);
  EXPECT_EQ(SectorAt(overlapping, 40)->multiplyValue, 2);
}

TEST(GiftBoxDial, ANeedleOnABoundKeepsThePreviousMultiplier) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Chest");
    auto* needle = root->AddChild("Needle");
    auto* g = root->AddComponent<modique::GiftBoxScript>();
    g->rotator = needle;
    g->thresholds = {{-30, 0, 5}, {0, 30, 4}};
    // On the chest this name is a number, the base reward that gets multiplied: 110 x 5 = 550.
    g->AddCoinsAsReward = 110;
  });
  auto* g = w.Find<modique::GiftBoxScript>("GiftBoxScript");
  auto* needle = w.engine->FindPath("Chest/Needle");
  // 350 reads as -10, which is inside -30 to 0 and selects x5.
  needle->localRotation = 350;
  g->CheckMultiply();
  EXPECT_EQ(g->multiplyValue, 5);
  EXPECT_EQ(g->newReward, 550);
  // 0 matches no sector, so CheckMultiply must leave both the multiplier and the computed reward
  // from the previous call in place.
  needle->localRotation = 0;
  g->CheckMultiply();
  EXPECT_EQ(g->multiplyValue, 5);
  EXPECT_EQ(g->newReward, 550);
}

TEST(GiftBoxXp, LevelsOneToFourGiveFixedExperience) {
  int draws = 0;
  // Replaces the random source with a fixed answer, counts its calls and checks the range it is
  // asked for. Levels 1 to 4 must not draw at all; level 5 draws once and returns the 77
  // unchanged.
  auto draw = [&](int lo, int hi) {
    ++draws;
    EXPECT_EQ(lo, 50);
    EXPECT_EQ(hi, 99);
    return 77;
  };
  EXPECT_EQ(modique::chest::XpFor(1, draw), 100);
  for (int level : {2, 3, 4}) EXPECT_EQ(modique::chest::XpFor(level, draw), 75);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(modique::chest::XpFor(5, draw), 77);
  EXPECT_EQ(draws, 1);
}

// A pool of 10 coins that fly 1 s, asked for 15: ten leave 0.1 s apart, the rest are skipped.
TEST(CashAnimateManager, AnEmptyPoolSkipsCoinsInsteadOfWaiting) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Flight");
    auto* coin = root->AddChild("Coin");
    coin->AddComponent<eng::Image>();
    coin->SetActive(false);
    auto* end = root->AddChild("End");
    end->localPosition = {300, 800, 0};
    auto* source = root->AddChild("Source");
    source->AddComponent<eng::AudioSource>();
    auto* m = root->AddComponent<modique::CashAnimateManager>();
    m->AnimatedCoin = coin;
    m->EndingPosition = end;
    m->poolParent = root;
    m->Source = source;
    m->CoinsSound = eng::Sound{"coins"};
    m->MaxCoins = 10;
    m->AnimationTime = 1;
  });
  auto* m = w.Find<modique::CashAnimateManager>("CashAnimateManager");
  m->AnimateCash({0, 0, 0}, 15, true);
  // One frame is enough to fill the pool to MaxCoins, and no coin has left it yet.
  w.Frames(1);
  ASSERT_EQ(m->CoinsQueue.size(), 10u);
  // The first coin leaves after one gap, not at once, so departures fall near 0.1, 0.2 and 0.3 s
  // and 10 - 3 = 7 coins stay queued.
  w.Wait(0.35);
  EXPECT_EQ(m->CoinsQueue.size(), 7u);  // three have left
  // The tenth coin leaves at about 1 s and flies for 1 s, so this wait covers the last landing
  // with room to spare.
  w.Wait(3);
  EXPECT_EQ(m->landedCoins(), 10);
  // Landed coins return to the queue, which makes it full again even though five of the fifteen
  // requested coins did not fly.
  EXPECT_EQ(m->CoinsQueue.size(), 10u);
  int landingSounds = 0;
  // The sound list holds everything played, so the landing sounds are picked out by name; the
  // count shows one per landed coin.
  for (const auto& s : w.audio.played) landingSounds += s == "coins";
  EXPECT_EQ(landingSounds, 10);
}

// The coins fly on real time: a paused game still lands them.
TEST(CashAnimateManager, CoinsFlyWhileGameTimeIsStopped) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Flight");
    auto* coin = root->AddChild("Coin");
    auto* end = root->AddChild("End");
    end->localPosition = {0, 500, 0};
    auto* m = root->AddComponent<modique::CashAnimateManager>();
    m->AnimatedCoin = coin;
    m->EndingPosition = end;
    // A pool of one makes front() below the very coin that flew.
    m->MaxCoins = 1;
  });
  auto* m = w.Find<modique::CashAnimateManager>("CashAnimateManager");
  m->AnimateCash({0, 0, 0}, 1, true);
  w.Wait(0.2);  // the coin has left
  // Game time stops while the coin is in the air. Wait keeps stepping frames, so only real time
  // can finish the flight.
  w.engine->time().timeScale = 0;
  w.Wait(1.5);
  EXPECT_EQ(m->landedCoins(), 1);
  // Back in the pool, the coin is hidden until it is needed again.
  EXPECT_FALSE(m->CoinsQueue.front()->activeSelf());
}

// Borrowed pointers to a burst's object and its component. The scene owns both, so they are good
// only while that scene is loaded.
struct Burst {
  eng::SceneObject* generator;
  modique::CoinsGenerator* gen;
};

// Lays out one generator with its target and coin template as children. The root name keeps two
// bursts apart, so each can be found by its own path.
Burst MakeBurst(eng::Scene& s, const std::string& root, int total) {
  auto* r = s.CreateRoot(root);
  auto* g = r->AddChild("CoinsGenerator");
  auto* target = g->AddChild("Target");
  target->localPosition = {300, 800, 0};
  auto* coin = g->AddChild("Coin");
  coin->AddComponent<eng::Image>();
  coin->AddComponent<modique::MoveCoins>()->target = target;
  auto* gen = g->AddComponent<modique::CoinsGenerator>();
  gen->coin = coin;
  gen->parent = g;
  gen->totalNumOfCoins = total;
  gen->waitInGenerate = 0.125f;
  // Switched off until the test activates it, so the test decides when the burst begins.
  g->SetActive(false);
  return {g, gen};
}

TEST(CoinsGenerator, ABurstOfTwentyMakesAboutEightCopiesThenRaisesTheFlag) {
  World w;
  Screen(w, [](eng::Scene& s) {
    MakeBurst(s, "First", 20);
    MakeBurst(s, "Second", 20);
  });
  auto* first = w.engine->FindPath("First/CoinsGenerator");
  auto* second = w.engine->FindPath("Second/CoinsGenerator");
  auto* gen = first->GetComponent<modique::CoinsGenerator>();
  // The flag is static and shared by both generators, so the test counts on it being down before
  // the first burst.
  EXPECT_FALSE(modique::CoinsGenerator::coinsArrived);
  first->SetActive(true);
  // The burst is still running at 1.0 s and is over by 1.2 s, when the flag is up and the
  // generator has switched itself off.
  w.Wait(1.0);
  EXPECT_FALSE(modique::CoinsGenerator::coinsArrived);
  w.Wait(0.2);
  EXPECT_TRUE(modique::CoinsGenerator::coinsArrived);
  EXPECT_FALSE(first->activeSelf());
  // The number of copies follows from the spacing, not from totalNumOfCoins: about 1 s at 0.125 s
  // per copy gives 8. The range allows one either way for frame timing.
  EXPECT_GE(gen->copiesMade(), 7);
  EXPECT_LE(gen->copiesMade(), 9);
  // The copies remove themselves 1.1 s after they appear.
  w.Wait(1.2);
  EXPECT_EQ(first->FindChild("Coin"), nullptr);
  // A second burst of the run finds the flag raised and stays shown.
  second->SetActive(true);
  w.Wait(2);
  EXPECT_TRUE(second->activeSelf());
}

TEST(star_gotopos, TheSixthStarCompletesTheBar) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Bar");
    auto* bar = root->AddChild("star_bar");
    bar->AddComponent<eng::Button>();
    std::vector<eng::SceneObject*> slots;
    for (int i = 0; i < 6; ++i) {
      auto* slot = bar->AddChild("Slot" + std::to_string(i));
      // Slots start at scale 0 and a landed star brings its slot to 1, so the scale shows which
      // slots are filled.
      slot->localScale = {0, 0, 0};
      slots.push_back(slot);
    }
    auto* copy = root->AddChild("Copy");
    copy->AddComponent<eng::Particles>();
    copy->SetActive(false);
    auto* target = root->AddChild("Target");
    // The six stars have their own start points but share the target, the slot list and a single
    // flying copy, so the test lets one flight end before it presses the next star.
    for (int i = 0; i < 6; ++i) {
      auto* st = root->AddChild("Star" + std::to_string(i));
      st->tag = "stars";
      st->AddComponent<eng::Button>();
      auto* spawn = st->AddChild("pos");
      auto* c = st->AddComponent<modique::star_gotopos>();
      c->pos = spawn;
      c->posx = target;
      c->stars = slots;
      c->flyingCopy = copy;
    }
  });
  std::vector<eng::Component*> stars = w.engine->FindComponents("star_gotopos");
  ASSERT_EQ(stars.size(), 6u);
  w.Frames(1);
  for (int i = 0; i < 6; ++i) {
    static_cast<modique::star_gotopos*>(stars[i])->star_press();
    w.Wait(0.6);
    // Slot i belongs to the i-th press, since slots fill in the order of presses.
    auto* slot = w.engine->FindPath("Bar/star_bar/Slot" + std::to_string(i));
    EXPECT_FLOAT_EQ(slot->localScale.x, 1) << i;
    // counter holds the index of the last filled slot: 0 after the first press, 4 after the fifth.
    // The sixth press is left out because completing the bar resets it to -1.
    if (i < 5) {
      EXPECT_EQ(modique::star_gotopos::counter, i);
    }
  }
  EXPECT_EQ(modique::star_gotopos::counter, -1);
  EXPECT_FALSE(w.engine->FindPath("Bar/star_bar")->GetComponent<eng::Button>()->interactable);
}

TEST(winAward, GrantsOneBadgePerFiveLevelUpsAndNeverAFourth) {
  // A grant needs at least 5 in xpcount and fewer than 3 badges so far. The row {7, 2} gives the
  // third and last badge, while {5, 3} has enough level-ups but no badge left.
  const struct {
    int xpcount, rewardscount;
    bool granted;
  } cases[] = {{4, 0, false}, {5, 0, true}, {7, 2, true}, {5, 3, false}, {9, 3, false}};
  for (const auto& c : cases) {
    // A new World for each row keeps one row's stored counters out of the next.
    World w;
    w.store->WriteInt(keys::xpcount, c.xpcount);
    w.store->WriteInt(keys::rewardscount, c.rewardscount);
    Screen(w, [](eng::Scene& s) {
      auto* root = s.CreateRoot("Badge");
      // Kept off while the scene is built, so the check runs when the test activates the object,
      // with all fields set.
      root->SetActive(false);
      auto* medal = root->AddChild("Medal");
      medal->SetActive(false);
      medal->AddChild("Face")->AddComponent<eng::Image>();
      auto* a = root->AddComponent<modique::winAward>();
      a->awardImage = medal;
      a->AwardsSprites = {{"rewards/award1"}, {"rewards/award2"}, {"rewards/award3"}};
    });
    auto* root = w.engine->FindPath("Badge");
    root->SetActive(true);
    // Without a grant the object switches itself off again.
    EXPECT_EQ(root->activeSelf(), c.granted) << c.xpcount << "/" << c.rewardscount;
    // A grant clears the count completely instead of subtracting five: 7 becomes 0, not 2.
    EXPECT_EQ(w.store->ReadInt(keys::xpcount), c.granted ? 0 : c.xpcount);
    EXPECT_EQ(w.store->ReadInt(keys::rewardscount), c.rewardscount + (c.granted ? 1 : 0));
    if (c.granted) {
      // The old badge count is the zero-based sprite index, while the names count from 1, so a
      // count of 2 shows rewards/award3.
      EXPECT_EQ(w.engine->FindPath("Badge/Medal/Face")->GetComponent<eng::Image>()->picture.path,
                "rewards/award" + std::to_string(c.rewardscount + 1));
    }
  }
}

TEST(popupopen, StopsGameTimeWhileShownExceptOnTheDressUnlockPanel) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* p = s.CreateRoot("Pause");
    p->AddComponent<modique::popupopen>();
    p->SetActive(false);
    // Both objects carry the same component and differ in name, so this exact spelling is what
    // exempts the panel from stopping time.
    auto* u = s.CreateRoot("UnlcokpanelDressItems");
    u->AddComponent<modique::popupopen>();
    u->SetActive(false);
  });
  auto* pause = w.engine->FindPath("Pause");
  auto* unlock = w.engine->FindPath("UnlcokpanelDressItems");
  auto& scale = w.engine->time().timeScale;
  pause->SetActive(true);
  EXPECT_EQ(scale, 0);
  pause->SetActive(false);
  EXPECT_EQ(scale, 1);
  unlock->SetActive(true);
  EXPECT_EQ(scale, 1);
  // The exempt panel can still stop time by an explicit call, and DisablePop sets it running
  // again.
  unlock->GetComponent<modique::popupopen>()->TimeStop();
  EXPECT_EQ(scale, 0);
  unlock->GetComponent<modique::popupopen>()->DisablePop();
  EXPECT_EQ(scale, 1);
}

TEST(SliderGiftsChange, TheLockShowsBelowTheThresholdOnly) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Gift");
    auto* slider = root->AddComponent<eng::Slider>();
    slider->maxValue = 10;
    auto* lock = root->AddChild("Lock");
    auto* g = root->AddComponent<modique::SliderGiftsChange>();
    g->lockImage = lock;
    g->tresholdValue = 5;
  });
  w.Frames(1);
  auto* slider = w.engine->FindPath("Gift")->GetComponent<eng::Slider>();
  auto* lock = w.engine->FindPath("Gift/Lock");
  // The values cross the threshold in both directions, so the lock has to come back at 2 after
  // going away at 5. Exactly 5 already counts as reached.
  for (float v : {4.9f, 5.f, 2.f, 9.f}) {
    slider->SetValue(v);
    w.Frames(1);
    EXPECT_EQ(lock->activeSelf(), v < 5) << v;
  }
}

TEST(AddCoinsAsReward, EachOperationPaysItsAmountAndReportsItsKey) {
  World w;
  Screen(w, [](eng::Scene& s) {
    auto* root = s.CreateRoot("Rewards");
    root->AddComponent<modique::AnalyticsService>();
    auto* text = root->AddChild("Text");
    text->AddComponent<eng::Text>();
    auto* particle = root->AddChild("CoinsParticle");
    particle->AddComponent<eng::Particles>();
    auto* a = root->AddComponent<modique::AddCoinsAsReward>();
    a->text = text;
    a->coinSound = eng::Sound{"coins"};
  });
  w.Frames(1);
  // The singleton is expected to be set after one frame; the pointer taken from it below would
  // otherwise be null.
  ASSERT_TRUE(modique::AddCoinsAsReward::instance);
  auto* a = modique::AddCoinsAsReward::instance.get();
  auto* analytics = w.Find<modique::AnalyticsService>("AnalyticsService");
  // DoubleREward pays twice this score: 2 x 45 = 90.
  modique::GameManager::Instance().Scoring = 45;
  const struct {
    // Lambdas without captures convert to this plain pointer type, which lets one table hold both
    // overloads of AddCoinsReward.
    void (*op)(modique::AddCoinsAsReward*);
    int coins;
    const char* key;
  } cases[] = {
      {[](modique::AddCoinsAsReward* r) { r->AddCoinsReward(25); }, 25, "Coins"},
      {[](modique::AddCoinsAsReward* r) { r->AddCoinsReward(); }, 100, "Coins"},
      {[](modique::AddCoinsAsReward* r) { r->AddCoinswithDress(); }, 10, "Coins"},
      {[](modique::AddCoinsAsReward* r) { r->DoubleREward(); }, 90, "2xCoins"},
  };
  // The payouts add up in the store: 25, 125, 135, then 225.
  int total = 0;
  for (const auto& c : cases) {
    // Cleared before the call, so the comparison below proves that this operation played exactly
    // one sound.
    w.audio.played.clear();
    c.op(a);
    total += c.coins;
    EXPECT_EQ(w.store->ReadInt(keys::TotalCoins), total) << c.key;
    const auto& last = analytics->recent().back();
    EXPECT_EQ(last["event"], "Rewarded Video");
    EXPECT_EQ(last["params"][c.key], "DressUp");
    EXPECT_EQ(w.audio.played, std::vector<std::string>{"coins"});
    EXPECT_TRUE(
        w.engine->FindPath("Rewards/CoinsParticle")->GetComponent<eng::Particles>()->isPlaying());
  }
  // The text shows the amount of the last payout, not the stored total of 225.
  EXPECT_EQ(w.engine->FindPath("Rewards/Text")->GetComponent<eng::Text>()->text, "90");
}

}  // namespace
