/*
 * Covers paths from both ends: moving an object along a list of points, and reading named point
 * lists from a screen's JSON. The tween tests share the fixture's engine and step it in frames of
 * 0.1 s. The loader test builds its own engine with stub resources and only inspects the resulting
 * scene, without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/loader/loader.h"
#include "engine/scene/registry.h"
#include "tests/engine/engine_fixture.h"

namespace {

class NoResources : public eng::Resources {
 public:
  bool PictureExists(const std::string&) const override { return false; }
  bool SoundExists(const std::string&) const override { return false; }
  eng::Vec2 PictureSize(const std::string&) const override { return {}; }
  const std::string& ContentDir() const override { return dir_; }

 private:
  // ContentDir returns a reference, so the string must live as long as the object.
  std::string dir_ = ".";
};

using PathTween = engine_test::EngineFixture;

TEST_F(PathTween, RunsThroughEveryPointAtAnEvenSpeed) {
  ASSERT_NO_FATAL_FAILURE(LoadWith("Test", [](eng::Scene& s) { s.CreateRoot("Star"); }));
  auto* star = engine_->FindPath("Star");
  // The path starts from where the object stands, so this sets the first leg to 100 units.
  star->SetPosition({0, 0, 0});
  // 100 then 300 units: a quarter of the time reaches the first point.
  eng::Tweens::Path(star, {{100, 0, 0}, {100, 300, 0}}, 4).SetEase(eng::Ease::Linear);
  Frames(10);  // 1 s
  EXPECT_NEAR(star->Position().x, 100, 1e-3);
  EXPECT_NEAR(star->Position().y, 0, 1e-3);
  Frames(20);  // 3 s: 300 of the 400 units, two thirds up the second leg
  EXPECT_NEAR(star->Position().y, 200, 1e-3);
  // 50 frames in all make 5 s, past the 4 s of the path; the object must rest on the last point
  // and not run beyond it.
  Frames(20);
  EXPECT_FLOAT_EQ(star->Position().x, 100);
  EXPECT_FLOAT_EQ(star->Position().y, 300);
}

TEST_F(PathTween, AKilledPathLeavesTheObjectWhereItWas) {
  ASSERT_NO_FATAL_FAILURE(LoadWith("Test", [](eng::Scene& s) { s.CreateRoot("Star"); }));
  auto* star = engine_->FindPath("Star");
  eng::Tween t = eng::Tweens::Path(star, {{200, 0, 0}}, 2).SetEase(eng::Ease::Linear);
  Frames(5);
  // Killed after 0.5 s of 2 s, a quarter of the 200 units: the object stays at 50, neither sent
  // back nor moved to the end.
  t.Kill();
  const float x = star->Position().x;
  Frames(20);
  EXPECT_FLOAT_EQ(star->Position().x, x);
  EXPECT_NEAR(x, 50, 1e-3);
  // With no points there is nothing to run, and the tween returned is already dead.
  EXPECT_FALSE(eng::Tweens::Path(star, {}, 1).IsAlive());
}

TEST(ScreenPaths, AScreenFileNamesItsPaths) {
  eng::ManualClock clock{0, 0};
  eng::Random random{1};
  NoResources resources;
  eng::EngineContext ctx;
  ctx.clock = &clock;
  ctx.random = &random;
  ctx.resources = &resources;
  eng::Engine engine(ctx);
  eng::ScreenLoader loader(".", ".");
  std::string err;
  auto scene = loader.LoadFromText(
      engine, "Test",
      R"({"objects": [{"name": "A"}], "paths": {"star_path1": [[-700, 300], [0, 500, 0], [700, 300]]}})",
      "screens/Test.json", &err);
  ASSERT_NE(scene, nullptr) << err;
  const auto* p = scene->FindPath("star_path1");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->size(), 3u);
  // The middle point is written with three numbers and its neighbours with two; both forms load.
  EXPECT_FLOAT_EQ((*p)[1].y, 500);
  EXPECT_EQ(scene->FindPath("star_path2"), nullptr);

  // Among the refused forms are a path without points, a point of one number, a text coordinate,
  // and 1e300, which fits a double but not a float.
  for (const char* bad : {R"("paths": []")", R"("paths": {"p": []})", R"("paths": {"p": [[1]]})",
                          R"("paths": {"p": [[1, "a"]]})", R"("paths": {"p": [[1, 1e300]]})"}) {
    // Cleared each time, so a message left from the previous case cannot satisfy the check for the
    // file name.
    err.clear();
    auto s = loader.LoadFromText(engine, "Test", std::string(R"({"objects": [], )") + bad + "}",
                                 "screens/Test.json", &err);
    EXPECT_EQ(s, nullptr) << bad;
    EXPECT_NE(err.find("screens/Test.json"), std::string::npos) << err;
  }
}

}  // namespace
