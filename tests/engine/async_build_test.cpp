// Asynchronous screen loads built in two steps: the screen file expanded off the main loop,
// the objects made on the frame the load has always switched on, and a readiness check that
// can hold the switch back (pictures still decoding).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"

namespace {

namespace fs = std::filesystem;

class AsyncBuildTest : public ::testing::Test {
 protected:
  AsyncBuildTest()
      : dir_(fs::temp_directory_path() / ("modique-async-" + std::to_string(getpid()))) {
    eng::RegisterEngineTypes();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "screens");
    fs::create_directories(dir_ / "prefabs");
    Write("screens/A.json", R"({"objects": [{"name": "a"}]})");
    Write("screens/B.json", R"({"objects": [{"prefab": "Box", "name": "b"}]})");
    Write("prefabs/Box.json", R"({"name": "Box", "children": [{"name": "inside"}]})");
    Write("screens/Bad.json", R"({"objects": [{"prefab": "Nowhere"}]})");
    loader_ = std::make_unique<eng::ScreenLoader>((dir_ / "screens").string(),
                                                  (dir_ / "prefabs").string());
  }
  ~AsyncBuildTest() override { fs::remove_all(dir_); }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  std::unique_ptr<eng::Engine> MakeEngine(bool async) {
    eng::EngineContext ctx;
    ctx.clock = &clock_;
    ctx.random = &random_;
    auto e = std::make_unique<eng::Engine>(ctx);
    e->SetSceneFactory(loader_->Factory());
    if (async) e->SetAsyncSceneFactory(loader_->AsyncFactory());
    return e;
  }
  // Frames from the request until `name` is active (-1 past 20).
  static int FramesToSwitch(eng::Engine& e, const std::string& name) {
    e.LoadSceneAsync(name);
    for (int i = 1; i <= 20; ++i) {
      e.Frame(1.0 / 60);
      if (e.activeSceneName() == name) return i;
    }
    return -1;
  }

  fs::path dir_;
  std::unique_ptr<eng::ScreenLoader> loader_;
  eng::ManualClock clock_{0, 0};
  eng::Random random_{1};
};

TEST_F(AsyncBuildTest, SwitchesOnTheSameFrameAsABuildOnTheMainLoop) {
  auto plain = MakeEngine(false);
  auto split = MakeEngine(true);
  ASSERT_TRUE(plain->LoadSceneNow("A"));
  ASSERT_TRUE(split->LoadSceneNow("A"));
  const int frames = FramesToSwitch(*plain, "B");
  EXPECT_GT(frames, 0);
  EXPECT_EQ(FramesToSwitch(*split, "B"), frames);
  EXPECT_NE(split->FindPath("b/inside"), nullptr) << "prefab expanded off the loop";
}

TEST_F(AsyncBuildTest, AFaultyScreenKeepsTheOldOneAndNamesTheFault) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  EXPECT_EQ(FramesToSwitch(*e, "Bad"), -1);
  EXPECT_EQ(e->activeSceneName(), "A");
  EXPECT_NE(e->lastLoadError().find("screens/Bad.json"), std::string::npos) << e->lastLoadError();
  EXPECT_NE(e->lastLoadError().find("Nowhere"), std::string::npos);
  EXPECT_EQ(FramesToSwitch(*e, "Missing"), -1);
  EXPECT_NE(e->lastLoadError().find("screens/Missing.json: no such screen file"), std::string::npos)
      << e->lastLoadError();
}

TEST_F(AsyncBuildTest, ReadinessHoldsTheSwitchBackUntilItSaysYes) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  bool ready = false;
  std::string asked;
  e->sceneReady = [&](const eng::Scene& s) {
    asked = s.name();
    return ready;
  };
  auto load = e->LoadSceneAsync("B");
  for (int i = 0; i < 10; ++i) e->Frame(1.0 / 60);
  EXPECT_EQ(e->activeSceneName(), "A");
  EXPECT_EQ(asked, "B");
  EXPECT_FALSE(load->done);
  ready = true;
  e->Frame(1.0 / 60);
  EXPECT_EQ(e->activeSceneName(), "B");
  EXPECT_TRUE(load->done);
}

TEST_F(AsyncBuildTest, ALoadReplacedWhileExpandingNeverSwitches) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  auto first = e->LoadSceneAsync("B");
  auto second = e->LoadSceneAsync("A");
  EXPECT_TRUE(first->done);
  for (int i = 0; i < 5; ++i) e->Frame(1.0 / 60);
  EXPECT_TRUE(second->done);
  EXPECT_EQ(e->activeSceneName(), "A");
  EXPECT_EQ(e->FindPath("b"), nullptr);
}

}  // namespace
