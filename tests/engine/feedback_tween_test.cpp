// Shake and pulse: they move away from the rest value, come back to it exactly, and a second one
// started part-way through never drifts the rest value.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/internal.h"
#include "engine/time/tween.h"
#include "tests/engine/engine_fixture.h"

namespace {

class FeedbackTweenTest : public engine_test::EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadWith("FeedbackScene", [](eng::Scene& s) { s.CreateRoot("Tile"); }));
    tile_ = engine_->FindPath("Tile");
    ASSERT_NE(tile_, nullptr);
    tile_->localPosition = {40, 12, 0};
    tile_->localScale = {2, 2, 1};
  }
  eng::SceneObject* tile_ = nullptr;
};

TEST_F(FeedbackTweenTest, ShakeSwingsBothWaysAndEndsAtRest) {
  eng::Tweens::Shake(tile_, 20, 0.3f, 3);
  float lo = 40, hi = 40;
  for (int i = 0; i < 17; ++i) {
    Frames(1, 1.0 / 60);
    lo = std::min(lo, tile_->localPosition.x);
    hi = std::max(hi, tile_->localPosition.x);
    EXPECT_FLOAT_EQ(tile_->localPosition.y, 12);
  }
  EXPECT_LT(lo, 40 - 5);
  EXPECT_GT(hi, 40 + 5);
  Frames(3, 1.0 / 60);
  EXPECT_FLOAT_EQ(tile_->localPosition.x, 40);
  EXPECT_EQ(engine_->tweens().Count(), 0u);
}

TEST_F(FeedbackTweenTest, PulseSwellsAndEndsAtRest) {
  eng::Tweens::Pulse(tile_, 1.2f, 0.2f);
  Frames(6, 1.0 / 60);  // the middle
  EXPECT_NEAR(tile_->localScale.x, 2.4f, 0.05f);
  EXPECT_FLOAT_EQ(tile_->localScale.z, 1);
  Frames(7, 1.0 / 60);
  EXPECT_FLOAT_EQ(tile_->localScale.x, 2);
  EXPECT_FLOAT_EQ(tile_->localScale.y, 2);
}

// Taps in quick succession: each new answer starts from the rest value, not from mid-swing.
TEST_F(FeedbackTweenTest, RepeatedStartsKeepTheRestValue) {
  for (int tap = 0; tap < 5; ++tap) {
    eng::Tweens::Shake(tile_, 20, 0.3f);
    eng::Tweens::Pulse(tile_, 1.3f, 0.2f);
    Frames(4, 1.0 / 60);
    EXPECT_NE(tile_->localPosition.x, 40);
  }
  EXPECT_EQ(engine_->tweens().Count(), 2u);  // one of each kind
  Frames(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(tile_->localPosition.x, 40);
  EXPECT_FLOAT_EQ(tile_->localScale.x, 2);
}

// Another tween on the object is left alone, and killing with completion puts it back.
TEST_F(FeedbackTweenTest, OtherTweensStayAndKillRestores) {
  auto fade = eng::Tweens::Value(tile_, 0, 1, 5, [](float) {});
  eng::Tweens::Shake(tile_, 20, 1);
  Frames(5, 1.0 / 60);
  eng::Tweens::Shake(tile_, 20, 1);
  EXPECT_TRUE(fade.IsAlive());
  Frames(5, 1.0 / 60);
  eng::Tweens::Kill(tile_, true);
  EXPECT_FLOAT_EQ(tile_->localPosition.x, 40);
}

}  // namespace
