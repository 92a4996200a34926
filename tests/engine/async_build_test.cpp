// Asynchronous screen loads built in two steps: the screen file expanded off the main loop,
// the objects made on the frame the load has always switched on, and a readiness check that
// can hold the switch back (pictures still decoding).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"

namespace {

namespace fs = std::filesystem;

// Writes a small set of screens and prefabs to a temporary directory and builds engines that share
// one loader. An engine made with async off goes through the same LoadSceneAsync call, but its
// screens are built by the plain factory, which gives the tests a reference to compare with.
class AsyncBuildTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run side by side apart; the directory is
  // emptied first in case an earlier run left files there.
  AsyncBuildTest()
      : dir_(fs::temp_directory_path() / ("modique-async-" + std::to_string(getpid()))) {
    eng::RegisterEngineTypes();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "screens");
    fs::create_directories(dir_ / "prefabs");
    Write("screens/A.json", R"({"objects": [{"name": "a"}]})");
    // B takes its content from the Box prefab under a new name, so finding b/inside proves that
    // the prefab was expanded.
    Write("screens/B.json", R"({"objects": [{"prefab": "Box", "name": "b"}]})");
    Write("prefabs/Box.json", R"({"name": "Box", "children": [{"name": "inside"}]})");
    // No prefab file called Nowhere is written, so this screen must fail to load.
    Write("screens/Bad.json", R"({"objects": [{"prefab": "Nowhere"}]})");
    loader_ = std::make_unique<eng::ScreenLoader>((dir_ / "screens").string(),
                                                  (dir_ / "prefabs").string());
  }
  ~AsyncBuildTest() override { fs::remove_all(dir_); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before a loader reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  // The engine keeps pointers to the fixture's clock and random source, so it must not outlive the
  // fixture.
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
    // A failed load ends here as well, since the old screen stays active; callers read
    // lastLoadError for the reason.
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
  // Without this check two loads that both failed would return -1 and pass as equal.
  EXPECT_GT(frames, 0);
  EXPECT_EQ(FramesToSwitch(*split, "B"), frames);
  EXPECT_NE(split->FindPath("b/inside"), nullptr) << "prefab expanded off the loop";
}

TEST_F(AsyncBuildTest, AFaultyScreenKeepsTheOldOneAndNamesTheFault) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  EXPECT_EQ(FramesToSwitch(*e, "Bad"), -1);
  EXPECT_EQ(e->activeSceneName(), "A");
  // The message has to name both the faulty file and the prefab it asked for.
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
  // The check is handed the new screen while the old one is still active, which is why asked
  // becomes "B" before the switch.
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
  // A single frame is enough once the answer is yes: the screen was already built and only the
  // switch was held back.
  e->Frame(1.0 / 60);
  EXPECT_EQ(e->activeSceneName(), "B");
  EXPECT_TRUE(load->done);
}

TEST_F(AsyncBuildTest, ALoadReplacedWhileExpandingNeverSwitches) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  auto first = e->LoadSceneAsync("B");
  auto second = e->LoadSceneAsync("A");
  // Done is set on the replaced load at once, before a frame has run. It means that the load is
  // over, not that its screen was shown.
  EXPECT_TRUE(first->done);
  for (int i = 0; i < 5; ++i) e->Frame(1.0 / 60);
  EXPECT_TRUE(second->done);
  EXPECT_EQ(e->activeSceneName(), "A");
  EXPECT_EQ(e->FindPath("b"), nullptr);
}

// Counts the probes alive and woken, and points at another object once its fields are set.
struct BuildProbe : eng::Component {
  // Shared by all engines in the process, so tests reset both counts before they measure.
  static inline int alive = 0, woken = 0;
  eng::SceneObject* other = nullptr;
  BuildProbe() { ++alive; }
  ~BuildProbe() override { --alive; }
  void Awake() override { ++woken; }
};

// A screen of `rows` rows of `perRow` probes each, the last probe pointing at the first row.
std::string ProbeScreen(int rows, int perRow) {
  // The raw strings are cut around each number, and a comma goes before every entry but the first.
  // ProbeScreen(1, 2) gives one object, row0, with the children p0 and p1.
  std::string s = R"({"objects": [)";
  for (int r = 0; r < rows; ++r) {
    s += std::string(r ? "," : "") + R"({"name": "row)" + std::to_string(r) + R"(", "children": [)";
    for (int i = 0; i < perRow; ++i) {
      s += std::string(i ? "," : "") + R"({"name": "p)" + std::to_string(i) +
           R"(", "components": [{"type": "BuildProbe")";
      // The reference runs from the last object back to the first, so in a build spread over
      // frames it links objects made on different frames.
      if (r == rows - 1 && i == perRow - 1) s += R"(, "other": "row0")";
      s += "}]}";
    }
    s += "]}";
  }
  return s + "]}";
}

// Keeps the order in which the scene visits its objects, so comparing two lists checks the order
// as well as the names.
std::vector<std::string> Paths(const eng::Scene& s) {
  std::vector<std::string> out;
  s.ForEachObject([&](eng::SceneObject& o) { out.push_back(o.Path()); });
  return out;
}

// The base constructor has already made the directories and the loader, so this one only adds its
// probe type and the large screen.
class SpreadBuildTest : public AsyncBuildTest {
 protected:
  SpreadBuildTest() {
    eng::Register<BuildProbe>("BuildProbe").Field("other", &BuildProbe::other);
    // 3 rows and 3 * 450 = 1,350 probes.
    Write("screens/Big.json", ProbeScreen(3, 450));  // 1,353 objects
    BuildProbe::alive = BuildProbe::woken = 0;
  }
};

TEST_F(SpreadBuildTest, ALargeScreenIsMadeOverSeveralFramesAndWokenOnlyOnTheSwitch) {
  auto plain = MakeEngine(false);
  ASSERT_TRUE(plain->LoadSceneNow("A"));
  const int plainFrames = FramesToSwitch(*plain, "Big");
  ASSERT_GT(plainFrames, 0);
  // Copied as text, because the scene goes with its engine on the next line.
  const std::vector<std::string> paths = Paths(*plain->activeScene());
  plain.reset();
  BuildProbe::alive = BuildProbe::woken = 0;

  // The same frames on every run: objects by count, then the switch.
  for (int run = 0; run < 2; ++run) {
    auto e = MakeEngine(true);
    ASSERT_TRUE(e->LoadSceneNow("A"));
    auto load = e->LoadSceneAsync("Big");
    std::vector<int> alive;
    int frames = 0;
    // The limit of 20 frames ends the loop if the load fails.
    while (e->activeSceneName() != "Big" && frames < 20) {
      e->Frame(1.0 / 60);
      ++frames;
      // The switch frame is left out, as it wakes the probes.
      if (e->activeSceneName() != "Big") {
        alive.push_back(BuildProbe::alive);
        EXPECT_EQ(BuildProbe::woken, 0) << "frame " << frames << ": woken before the switch";
      }
    }
    EXPECT_EQ(frames, plainFrames + 2) << "1,353 objects, 600 a frame";
    // The first 600 objects are two rows and 598 probes; after 1,200 there are three rows and
    // 1,197 probes. The last 153 are made on the frame that switches.
    EXPECT_EQ(alive, (std::vector<int>{0, 0, 598, 1197})) << "run " << run;
    // The rows carry no probe, so 1,350 are woken and not 1,353.
    EXPECT_EQ(BuildProbe::woken, 1350);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Paths(*e->activeScene()), paths) << "made in the order of a build in one go";
    auto* last = e->FindPath("row2/p449")->GetComponent<BuildProbe>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->other, e->FindPath("row0"));
    e.reset();
    EXPECT_EQ(BuildProbe::alive, 0);
    BuildProbe::woken = 0;
  }
}

TEST_F(SpreadBuildTest, ALoadReplacedOrCancelledMidwayFreesWhatItMade) {
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  auto first = e->LoadSceneAsync("Big");
  for (int i = 0; i < 4; ++i) e->Frame(1.0 / 60);
  ASSERT_GT(BuildProbe::alive, 0) << "halfway through";
  auto second = e->LoadSceneAsync("B");
  EXPECT_TRUE(first->done);
  // Checked before another frame runs: replacing the load frees the half-built screen at once.
  EXPECT_EQ(BuildProbe::alive, 0);
  for (int i = 0; i < 3; ++i) e->Frame(1.0 / 60);
  EXPECT_TRUE(second->done);
  EXPECT_EQ(e->activeSceneName(), "B");
  // B has no probes, so a count above zero could only come from the dropped screen.
  EXPECT_EQ(BuildProbe::woken, 0);

  // An engine that goes with a build halfway frees it too.
  e->LoadSceneAsync("Big");
  for (int i = 0; i < 4; ++i) e->Frame(1.0 / 60);
  ASSERT_GT(BuildProbe::alive, 0);
  e.reset();
  EXPECT_EQ(BuildProbe::alive, 0);
  EXPECT_EQ(BuildProbe::woken, 0);
}

TEST_F(SpreadBuildTest, AFaultHalfwayKeepsTheOldScreenAndFreesTheNewOne) {
  std::string text = ProbeScreen(3, 450);
  // The last match is the type of row2/p449, so the 1,349 probes before it are valid. Both names
  // have ten letters.
  text.replace(text.rfind("BuildProbe"), 10, "NoSuchType");
  Write("screens/BigBad.json", text);
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  EXPECT_EQ(FramesToSwitch(*e, "BigBad"), -1);
  EXPECT_EQ(e->activeSceneName(), "A");
  EXPECT_NE(e->lastLoadError().find("row2/p449: unknown component type \"NoSuchType\""),
            std::string::npos)
      << e->lastLoadError();
  EXPECT_EQ(BuildProbe::alive, 0);
  EXPECT_EQ(BuildProbe::woken, 0);
}

TEST_F(SpreadBuildTest, TheExpandedFileIsHandedToTheReleaser) {
  std::vector<std::function<void()>> tasks;
  // Tasks are stored and not run, so the test decides when the expanded file is released.
  loader_->SetReleaser([&](std::function<void()> t) { tasks.push_back(std::move(t)); });
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  EXPECT_GT(FramesToSwitch(*e, "Big"), 0);
  ASSERT_EQ(tasks.size(), 1u);
  tasks[0]();
  // The screen must still be whole after the release: its objects cannot lean on the expanded
  // file.
  EXPECT_EQ(e->FindPath("row2/p449")->GetComponent<BuildProbe>()->other, e->FindPath("row0"));
}

TEST_F(AsyncBuildTest, AWindowLetsFramesGoByUntilTheExpansionIsDone) {
  // Atomic because the generator reads it on another thread while the test sets it from the main
  // loop.
  std::atomic<bool> go{false};
  loader_->AddGenerator("slow", [&](const nlohmann::json&, nlohmann::json* out, std::string*) {
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    *out = nlohmann::json::parse(R"([{"name": "s"}])");
    return true;
  });
  Write("screens/Slow.json", R"({"objects": [{"generate": "slow"}]})");
  loader_->SetWaitForExpansion(false);
  auto e = MakeEngine(true);
  ASSERT_TRUE(e->LoadSceneNow("A"));
  e->LoadSceneAsync("Slow");
  for (int i = 0; i < 10; ++i) e->Frame(1.0 / 60);
  EXPECT_EQ(e->activeSceneName(), "A") << "no frame waited for the expansion";
  go = true;
  // The expansion ends in real time, not after a set number of frames, so this sleeps between
  // frames, for about a second at least before giving up.
  for (int i = 0; i < 200 && e->activeSceneName() != "Slow"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    e->Frame(1.0 / 60);
  }
  EXPECT_NE(e->FindPath("s"), nullptr);
}

}  // namespace
