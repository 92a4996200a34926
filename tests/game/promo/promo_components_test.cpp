// The small promotion components on screens built by hand: the run-wide image rotation, the
// more-games carousel on real time, the panel holder and the link button.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "game.h"
#include "promo/CrossPromoPanel.h"
#include "promo/CrossPromotionImages.h"
#include "promo/CrossPromotionObj.h"
#include "promo/MoreGamesCarousel.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using namespace modique;

// A minimal engine for one test: it has a clock, a random source, a phone and a config with one
// link, but no store, audio or files. The screen comes from the build function, which runs on a
// new scene at each load.
struct Bare {
  explicit Bare(std::function<void(eng::Scene&)> build) {
    boot_test::RegisterOnce();
    eng::EngineContext ctx;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.phone = &phone;
    ctx.config = {{"moreGames", "https://example.test/more"}};
    engine = std::make_unique<eng::Engine>(ctx);
    // The factory outlives the constructor call, so it holds its own copy of build.
    engine->SetSceneFactory([build](eng::Engine& e, const std::string& n, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, n);
      build(*s);
      return s;
    });
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  eng::ManualClock clock{0, 0};
  eng::Random random{1};
  boot_test::Phone phone;
  // Declared last and so destroyed first, while the clock, random source and phone it points to
  // still exist.
  std::unique_ptr<eng::Engine> engine;
};

// The images start hidden, so one that is active later was switched on by the component under
// test.
std::vector<eng::SceneObject*> Images(eng::SceneObject* root, int n) {
  std::vector<eng::SceneObject*> out;
  for (int i = 0; i < n; ++i) {
    auto* o = root->AddChild("Image" + std::to_string(i));
    o->SetActive(false);
    out.push_back(o);
  }
  return out;
}

TEST(CrossPromotionImages, EachScreenOfTheRunShowsTheNextImage) {
  std::vector<eng::SceneObject*> imgs;
  // Each load builds new objects and refills imgs, so the checks look at the current screen and
  // not at the one before.
  Bare w([&](eng::Scene& s) {
    auto* root = s.CreateRoot("Promo");
    imgs = Images(root, 3);
    root->AddComponent<CrossPromotionImages>()->images = imgs;
  });
  // The position carries over from load to load: 1, then 2, then back to 0 after the third image,
  // then 1 again.
  const int expected[] = {1, 2, 0, 1};
  for (int shown : expected) {
    ASSERT_TRUE(w.engine->LoadSceneNow("Screen"));
    w.Frames(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(imgs[i]->activeSelf(), i == shown) << "image " << i;
  }
}

TEST(MoreGamesCarousel, CyclesOnRealTimeAndHidingItHidesItsPanel) {
  std::vector<eng::SceneObject*> imgs;
  eng::SceneObject *panel = nullptr, *carousel = nullptr, *button = nullptr;
  Bare w([&](eng::Scene& s) {
    panel = s.CreateRoot("MorePanel");
    carousel = panel->AddChild("Carousel");
    imgs = Images(carousel, 3);
    button = carousel->AddChild("MoreGames");
    button->AddComponent<eng::Button>();
    auto* c = carousel->AddComponent<MoreGamesCarousel>();
    c->images = imgs;
    c->moreGamesButton = button;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Screen"));
  w.engine->time().timeScale = 0;  // a paused game still cycles
  w.Frames(1);
  EXPECT_TRUE(imgs[0]->activeSelf());
  // At 1/60 s a frame, 61 frames are just over one second, enough for one step to image 1.
  w.Frames(61);
  EXPECT_TRUE(imgs[1]->activeSelf());
  EXPECT_FALSE(imgs[0]->activeSelf());
  // Two more seconds pass image 2 and return to image 0.
  w.Frames(120);
  EXPECT_TRUE(imgs[0]->activeSelf());  // wrapped after the last
  button->GetComponent<eng::Button>()->Click();
  ASSERT_EQ(w.phone.opened.size(), 1u);
  EXPECT_EQ(w.phone.opened[0], "https://example.test/more");
  carousel->SetActive(false);
  w.Frames(1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST(CrossPromoPanelAndObj, PanelHiddenOnLoadShownOnRequestAndTheLinkOpens) {
  eng::SceneObject* panel = nullptr;
  std::vector<std::string> lines;
  // The observer writes into the local lines, so it has to be removed before that vector goes.
  int obs = eng::Log::AddObserver([&](std::string_view l) { lines.emplace_back(l); });
  Bare w([&](eng::Scene& s) {
    auto* root = s.CreateRoot("Holder");
    panel = root->AddChild("Panel");
    root->AddComponent<CrossPromoPanel>()->panel = panel;
    // The link holds a config key, not an address. The click must open what the config stores
    // under "moreGames".
    root->AddComponent<CrossPromotionObj>()->link = "moreGames";
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Screen"));
  EXPECT_FALSE(panel->activeSelf());
  // Components are found by their registered type name and come back as base pointers, so the name
  // and the cast must agree.
  auto* holder = static_cast<CrossPromoPanel*>(w.engine->FindComponents("CrossPromoPanel")[0]);
  holder->ShowCrossPromo();
  EXPECT_TRUE(panel->activeSelf());
  holder->HideCrossPromo();
  EXPECT_FALSE(panel->activeSelf());
  static_cast<CrossPromotionObj*>(w.engine->FindComponents("CrossPromotionObj")[0])
      ->CrossPromtionInvoke();
  ASSERT_EQ(w.phone.opened.size(), 1u);
  EXPECT_EQ(w.phone.opened[0], "https://example.test/more");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Goto The URL"), lines.end());
  eng::Log::RemoveObserver(obs);
}

}  // namespace
