/*
 * Plays the boot sequence on fakes, from the first screen through Splash to one of the two hubs,
 * and checks the splash bar on small code-built scenes. The flow tests launch a World, step frames
 * until a scene becomes active, then compare elapsed time, stored values and log lines. The bar
 * tests swap the engine's scene factory before loading; those that go on to a real screen wrap the
 * loader's factory and intercept one name.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/scene/components.h"
#include "frontend/BuildOrder.h"
#include "frontend/CMP.h"
#include "frontend/SplashAnmation.h"
#include "frontend/Splashoading.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::GameManager;
namespace keys = modique::keys;

TEST(BootFlow, TheBuildOrderStartsAtTheFirstScreenAndTheSplashFollows) {
  World w;
  EXPECT_EQ(modique::SceneAtBuildIndex(*w.engine, 0), modique::FirstScreen());
  EXPECT_EQ(modique::SceneAtBuildIndex(*w.engine, 1), "Splash");
  // Both lookups have a value for a miss: -1 for an unknown name, and an empty string for an index
  // past the end of the list.
  EXPECT_EQ(modique::BuildIndex(*w.engine, "Nowhere"), -1);
  EXPECT_EQ(modique::SceneAtBuildIndex(*w.engine, 99), "");
}

TEST(BootFlow, AFreshLaunchReachesTheEventHubThroughConsentAndSplash) {
  World w;
  ASSERT_TRUE(w.Launch()) << w.launchError;
  w.Frames(1);
  EXPECT_TRUE(w.Logged("Start"));
  // UntilScene counts only the frames it steps itself, so the frame already run above is added
  // back.
  double consent = 1.0 / 60 + w.UntilScene("Splash", 5);
  EXPECT_NEAR(consent, 2.0, 2.5 / 60);  // the gate does not wait for the consent answer
  EXPECT_EQ(w.store->ReadInt(keys::GameLaunch), 1);
  EXPECT_TRUE(w.phone.sleepPrevention);
  EXPECT_FALSE(w.phone.multiTouch);
  EXPECT_FALSE(w.engine->multiTouch);
  double splash = w.UntilScene("EventSelection", 15);
  // The intro clip (2.9 s), 1.2 s before the bar starts, 125 frames of filling, the async load.
  EXPECT_GT(splash, 2.9 + 1.2 + 2.0);
  // 125 frames at 1/60 s are about 2.08 s, so the expected sum is near 6.18 s; the bounds of 6.1
  // and 6.4 leave roughly 0.2 s for the async load.
  EXPECT_LT(splash, 2.9 + 1.2 + 2.3);
  EXPECT_TRUE(w.Logged("AnimationEnd called"));
  EXPECT_TRUE(w.Logged("Consent has been gathered"));
  EXPECT_TRUE(w.Logged("Can reques ads True"));
  EXPECT_TRUE(modique::CMP::CanRequestAds());
}

TEST(BootFlow, EveryLaunchWritesTheEventFlow) {
  World w;
  // A stored 0 is the classic flow, so this shows that boot overwrites an existing value and does
  // not just fill in a missing one.
  w.store->WriteInt(keys::GameLaunch, 0);
  ASSERT_TRUE(w.Launch());
  ASSERT_GT(w.UntilScene("Splash", 5), 0);
  EXPECT_EQ(w.store->ReadInt(keys::GameLaunch), 1);
}

TEST(BootFlow, WithoutNetworkTheConsentErrorIsLoggedAndBootGoesOn) {
  World w;
  // Set before Launch, because the consent request is made during boot.
  w.phone.network = false;
  ASSERT_TRUE(w.Launch());
  double t = w.UntilScene("Splash", 5);
  EXPECT_NEAR(t, 2.0, 2.5 / 60);
  EXPECT_TRUE(w.Logged("Concent Update error: "));
  EXPECT_FALSE(w.Logged("OnConsentInfoUpdated"));
  EXPECT_FALSE(modique::CMP::CanRequestAds());
  EXPECT_GT(w.UntilScene("EventSelection", 15), 0);
}

TEST(BootFlow, TheClassicFlowStartsAtTheModeHubWhenTheSwitchIsResetMidSplash) {
  World w;
  ASSERT_TRUE(w.Launch());
  ASSERT_GT(w.UntilScene("Splash", 5), 0);
  w.Frames(2);
  // Boot has already written 1 by now, so the reset has to come after Splash is reached. That it
  // still decides the hub shows the switch is read late in the splash.
  w.store->WriteInt(keys::GameLaunch, 0);
  EXPECT_GT(w.UntilScene("MainSelection", 15), 0);
}

// Splash bar details, on a splash controller of a code-built screen.
struct BarScreen {
  std::string name;
  float startFill = 0;
};

// Has the signature of a scene factory, so it can be installed directly or called from a wrapping
// one. The bar is a filled image starting at 0, next to a controller that believes it is already
// running.
std::unique_ptr<eng::Scene> BuildBarScreen(eng::Engine& e, const std::string& name, std::string*) {
  auto scene = std::make_unique<eng::Scene>(e, name);
  auto* canvas = scene->CreateRoot("Canvas");
  auto* bar = canvas->AddChild("Bar");
  auto* image = bar->AddComponent<eng::Image>();
  image->imageType = eng::ImageType::Filled;
  image->fillAmount = 0;
  auto* splash = canvas->AddComponent<modique::Splashoading>();
  splash->Bar = bar;
  splash->isOK = true;  // as if the bar had already been started
  return scene;
}

TEST(Splashoading, OnALoadingScreenTheBarNeverFillsByItself) {
  for (const char* name : {"Loading", "Loading2"}) {
    World w;
    w.engine->SetSceneFactory(BuildBarScreen);
    ASSERT_TRUE(w.engine->LoadSceneNow(name));
    w.Wait(5);
    auto* splash = w.Find<modique::Splashoading>("Splashoading");
    ASSERT_NE(splash, nullptr);
    // The flag was built as true, so false here means the controller itself cleared it on these
    // screen names.
    EXPECT_FALSE(splash->isOK) << name;
    EXPECT_FLOAT_EQ(splash->Bar->GetComponent<eng::Image>()->fillAmount, 0) << name;
    EXPECT_EQ(w.engine->activeSceneName(), name);
  }
}

TEST(Splashoading, AFillReachingOneLoadsOnTheNextFrame) {
  World w;
  auto real = w.loader.Factory();
  w.engine->SetSceneFactory([real](eng::Engine& e, const std::string& name, std::string* err) {
    // Only the test screen is code-built. Other names go to the real loader, which the hub loaded
    // at the end needs.
    if (name != "SplashTest") return real(e, name, err);
    auto scene = BuildBarScreen(e, name, err);
    auto* bar = scene->Find("Canvas/Bar");
    // With 125 frames for a full bar one step is 0.008, so a single frame takes 0.995 to about
    // 1.003.
    bar->GetComponent<eng::Image>()->fillAmount = 0.995f;
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("SplashTest"));
  auto* splash = w.Find<modique::Splashoading>("Splashoading");
  ASSERT_NE(splash, nullptr);
  w.Frames(1);  // below 1: one more step, no load yet
  EXPECT_TRUE(splash->isOK);
  EXPECT_GE(splash->Bar->GetComponent<eng::Image>()->fillAmount, 1.f);
  w.Frames(1);  // at 1 or more: the load starts
  EXPECT_FALSE(splash->isOK);
  EXPECT_GT(w.UntilScene("EventSelection", 2), 0);
}

TEST(SplashAnmation, StartLoadingWithoutASplashControllerLogsTwiceAndDoesNothing) {
  World w;
  w.engine->SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
    auto scene = std::make_unique<eng::Scene>(e, name);
    scene->CreateRoot("Relay")->AddComponent<modique::SplashAnmation>();
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("Empty"));
  // Counted after the load, so that only the lines StartLoading writes are compared.
  size_t before = w.lines.size();
  w.Find<modique::SplashAnmation>("SplashAnmation")->StartLoading();
  EXPECT_EQ(w.lines.size(), before + 2);
  w.Wait(5);
  EXPECT_EQ(w.engine->activeSceneName(), "Empty");
}

TEST(SplashAnmation, StartLoadingFindsAnUnregisteredSplashController) {
  World w;
  auto real = w.loader.Factory();
  w.engine->SetSceneFactory([real](eng::Engine& e, const std::string& name, std::string* err) {
    if (name != "SplashTest") return real(e, name, err);
    auto scene = BuildBarScreen(e, name, err);
    // BuildBarScreen leaves the flag true; it must start false here, or the change to true below
    // would prove nothing.
    scene->Find("Canvas")->GetComponent<modique::Splashoading>()->isOK = false;
    scene->CreateRoot("Relay")->AddComponent<modique::SplashAnmation>();
    return scene;
  });
  ASSERT_TRUE(w.engine->LoadSceneNow("SplashTest"));
  // Cleared after the load, so StartLoading cannot use the static and has to search the scene for
  // the controller.
  modique::Splashoading::intance = nullptr;
  size_t before = w.lines.size();
  w.Find<modique::SplashAnmation>("SplashAnmation")->StartLoading();
  EXPECT_EQ(w.lines.size(), before + 1);  // the search line only
  auto* splash = w.Find<modique::Splashoading>("Splashoading");
  ASSERT_NE(splash, nullptr);
  // 66 frames here and 12 more below bracket the 1.2 s delay: 1.1 s is too early, 1.3 s is past
  // it.
  w.Wait(1.1);
  EXPECT_FALSE(splash->isOK);
  w.Wait(0.2);
  EXPECT_TRUE(splash->isOK);  // 1.2 s after the start
  EXPECT_EQ(w.engine->activeSceneName(), "SplashTest");
}

}  // namespace
