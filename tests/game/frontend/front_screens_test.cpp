/*
 * Checks the rate prompt, the sound icon and the player photo against stored values and short
 * picture lists. The first two run on scenes built by Screen, while the photo lookup needs only an
 * engine and its store. Settings the code reads at start are written before the scene loads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/scene/components.h"
#include "frontend/FrontScreens.h"
#include "services/RatePromptScheduler.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
namespace keys = modique::keys;

// A code-built screen: `build` fills it.
template <class F>
void Screen(World& w, F build) {
  // The factory answers every scene name with the same build. It has to return void, because
  // ASSERT_TRUE leaves the function with a plain return.
  w.engine->SetSceneFactory([build](eng::Engine& e, const std::string& name, std::string*) {
    auto scene = std::make_unique<eng::Scene>(e, name);
    build(*scene);
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Test"));
}

// Every fourth start of the prompt shows the panel; each start counts, until a rating.
TEST(RatePromptScheduler, ShowsOnEveryFourthStartUntilRated) {
  struct Case {
    std::optional<int> stored;
    int appRate;
    bool shown;
    int after;
  };
  // A missing count reads as 1, so the first start stores 2. A count of 4 is a multiple of four:
  // the panel shows and 5 is stored. With a rating given, 4 neither shows the panel nor moves on.
  const Case cases[] = {
      {std::nullopt, 0, false, 2},
      {3, 0, false, 4},
      {4, 0, true, 5},
      {7, 0, false, 8},
      {8, 0, true, 9},
      {4, 1, false, 4},
  };
  for (const Case& c : cases) {
    World w;
    if (c.stored) w.store->WriteInt(keys::ratePopupCount, *c.stored);
    w.store->WriteInt(keys::AppRate, c.appRate);
    eng::SceneObject* panel = nullptr;
    Screen(w, [&panel](eng::Scene& s) {
      eng::SceneObject* root = s.CreateRoot("Canvas");
      panel = root->AddChild("RateUsPopUp");
      // Hidden at first, so a visible panel can only be the scheduler's doing.
      panel->SetActive(false);
      root->AddComponent<modique::RatePromptScheduler>()->rateUsPopUp = panel;
    });
    w.Frames(2);
    SCOPED_TRACE(c.stored ? *c.stored : -1);
    EXPECT_EQ(panel->activeSelf(), c.shown);
    EXPECT_EQ(w.store->ReadInt(keys::ratePopupCount, 1), c.after);
  }
}

// A screen whose icon list lacks the state's entry keeps its icon and says so.
TEST(FrontScreens, SoundIconMissingFromTheListIsLoggedNotUsed) {
  World w;
  eng::Image* icon = nullptr;
  Screen(w, [&icon](eng::Scene& s) {
    icon = s.CreateRoot("sound")->AddComponent<eng::Image>();
    icon->picture.path = "bag/On";
  });
  // The list holds just the off picture. Switching off finds it; switching on again changes the
  // setting but leaves the icon at "bag/Off".
  std::vector<eng::Picture> onlyOff{{"bag/Off"}};
  modique::front::ToggleSound(*w.engine, {false, &onlyOff});
  EXPECT_FALSE(modique::GameManager::Instance().SoundOn);
  EXPECT_EQ(icon->picture.path, "bag/Off");
  modique::front::ToggleSound(*w.engine, {false, &onlyOff});
  EXPECT_TRUE(modique::GameManager::Instance().SoundOn);
  EXPECT_EQ(icon->picture.path, "bag/Off");
  EXPECT_TRUE(w.Logged("sound icon 1 missing"));
}

// Stored photo numbers outside the list never index it.
TEST(FrontScreens, PlayerPhotoStaysInsideTheList) {
  World w;
  std::vector<eng::Picture> photos(16);
  // Stored numbers count from 1, so 16 is the last entry, at index 15, while 0 and 17 give null.
  // With PicTrue at 0 the stored number is ignored and photo 13 is used.
  for (int i = 0; i < 16; ++i) photos[i].path = "photos/" + std::to_string(i + 1);
  struct Case {
    int picTrue, picNo;
    const char* want;  // null: none
  } cases[] = {{0, 5, "photos/13"},
               {1, 5, "photos/5"},
               {1, 16, "photos/16"},
               {1, 0, nullptr},
               {1, 17, nullptr}};
  for (const auto& c : cases) {
    w.store->WriteInt(keys::PicTrue, c.picTrue);
    w.store->WriteInt(keys::PicNo, c.picNo);
    const eng::Picture* p = modique::front::PlayerPhoto(*w.engine, photos);
    if (c.want)
      EXPECT_EQ(p ? p->path : "", c.want);
    else
      EXPECT_EQ(p, nullptr);
  }
}

}  // namespace
