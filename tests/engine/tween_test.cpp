/*
 * Tests the easing curves as plain functions, and the tweens by running a loaded scene frame by
 * frame. A tween test starts tweens on two scene objects, advances time with Frames and compares
 * positions, completion calls and the number of live tweens. The expected values rest on a frame
 * of 0.1 seconds, so five frames are half of a one-second tween. Tests often run a frame more than
 * the duration needs, so that rounding in the summed time cannot leave a tween just short of its
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/internal.h"
#include "engine/scene/components.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tweens::LocalMove;

class TweenTest : public engine_test::EngineFixture {
 protected:
  // The objects are looked up again once the scene is loaded. A fatal failure in LoadWith ends
  // SetUp here, before engine_ is used.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadWith("TweenScene", [](eng::Scene& s) {
      s.CreateRoot("Box");
      s.CreateRoot("Ball");
    }));
    box_ = engine_->FindPath("Box");
    ball_ = engine_->FindPath("Ball");
    ASSERT_NE(box_, nullptr);
    ASSERT_NE(ball_, nullptr);
  }
  float X(eng::SceneObject* o) const { return o->localPosition.x; }

  // Borrowed from the scene; a test that destroys one must not read it afterwards.
  eng::SceneObject* box_ = nullptr;
  eng::SceneObject* ball_ = nullptr;
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it covers a new curve only if that lies between Linear and
  // InOutElastic.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
    EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
    EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), -1), 0, 1e-5);  // clamped
    EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), 2), 1, 1e-5);
  }
}

// The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, and InBounce
// mirrors OutBounce, 1 - 0.765625 = 0.234375.
TEST(Easing, KnownPoints) {
  struct Case {
    Ease ease;
    float t, want;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.want, 1e-4);
  }
}

TEST(Easing, BackAndElasticOvershoot) {
  float maxOut = 0, minIn = 0, maxElastic = 0;
  // Both ends are left out, since the curves are fixed at 0 and 1 there; an overshoot can only
  // show in between.
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.f;
    maxOut = std::max(maxOut, eng::Evaluate(Ease::OutBack, t));
    minIn = std::min(minIn, eng::Evaluate(Ease::InBack, t));
    maxElastic = std::max(maxElastic, eng::Evaluate(Ease::OutElastic, t));
  }
  EXPECT_GT(maxOut, 1.05f);
  EXPECT_LT(minIn, -0.05f);
  EXPECT_GT(maxElastic, 1.1f);
}

TEST_F(TweenTest, ReachesTheEndValueExactly) {
  LocalMove(box_, {100, 50, 0}, 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(X(box_), 50, 1e-3);
  EXPECT_NEAR(box_->localPosition.y, 25, 1e-3);
  Frames(6);
  // Compared exactly: the last update must set the end value itself, not a sum of steps that comes
  // close.
  EXPECT_EQ(box_->localPosition, (eng::Vec3{100, 50, 0}));
  EXPECT_EQ(engine_->tweens().Count(), 0u);
}

TEST_F(TweenTest, FactoriesDriveTheirProperties) {
  auto* image = box_->AddComponent<eng::Image>();
  auto* text = ball_->AddComponent<eng::Text>();
  // Starts away from the target 1, so the check below cannot pass without the tween.
  image->fillAmount = 0;
  eng::Tweens::Scale(box_, 2.f, 0.5f);
  eng::Tweens::RotateZ(box_, 90, 0.5f);
  eng::Tweens::Fill(image, 1, 0.5f);
  eng::Tweens::ColorTo(image, {1, 0, 0, 1}, 0.5f);
  eng::Tweens::Alpha(ball_, 0, 0.5f);
  eng::Tweens::Move(ball_, {-30, 40, 0}, 0.5f);
  float seen = -1;
  // Value accepts a null target, since it drives a callback and not an object.
  eng::Tweens::Value(nullptr, 10, 20, 0.5f, [&](float v) { seen = v; });
  Frames(6);
  EXPECT_EQ(box_->localScale, (eng::Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(box_->localRotation, 90);
  EXPECT_FLOAT_EQ(image->fillAmount, 1);
  EXPECT_EQ(image->color, (eng::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(text->color.a, 0);
  EXPECT_EQ(ball_->Position(), (eng::Vec3{-30, 40, 0}));
  EXPECT_FLOAT_EQ(seen, 20);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  // The delay lasts five frames. A start value taken at creation would be 0, and halfway through
  // the tween x would be 50; taken after the delay it is 60, giving 60 + 40 / 2 = 80.
  LocalMove(box_, {100, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(3);
  box_->localPosition.x = 60;  // moved by something else during the delay
  Frames(2);                   // delay over: starts from 60
  EXPECT_NEAR(X(box_), 60, 1e-3);
  Frames(5);
  EXPECT_NEAR(X(box_), 80, 1e-3);
  Frames(5);
  EXPECT_FLOAT_EQ(X(box_), 100);
}

TEST_F(TweenTest, PingPongGoesThereAndBack) {
  int done = 0;
  // A loop is one pass, so two ping-pong loops are one trip there and one back, and completion
  // runs once after both.
  LocalMove(box_, {100, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::PingPong)
      .OnComplete([&] { ++done; });
  Frames(10);
  EXPECT_NEAR(X(box_), 100, 1e-3);
  Frames(5);
  EXPECT_NEAR(X(box_), 50, 1e-3);
  Frames(6);
  EXPECT_FLOAT_EQ(X(box_), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndForeverNeverEnds) {
  LocalMove(box_, {100, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(3);
  auto forever = LocalMove(ball_, {10, 0, 0}, 0.5f).SetLoops(-1, LoopType::PingPong);
  // 1.3 seconds: the second pass has begun again from 0 and is at 30.
  Frames(13);
  EXPECT_NEAR(X(box_), 30, 1e-3);  // second pass, 0.3 into it
  // Another 20 seconds, far beyond the three passes, which end at 100 and not back at the start.
  Frames(200);
  EXPECT_FLOAT_EQ(X(box_), 100);
  EXPECT_TRUE(forever.IsAlive());
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValueAndMayChain) {
  std::vector<float> atCompletion;
  auto first = LocalMove(box_, {100, 0, 0}, 0.3f);
  // The callback starts a new tween while the tweens are being updated, so the update must cope
  // with its list growing.
  first.OnComplete([&] {
    atCompletion.push_back(X(box_));
    LocalMove(box_, {0, 0, 0}, 0.3f).OnComplete([&] { atCompletion.push_back(X(box_)); });
  });
  Frames(10);
  EXPECT_EQ(atCompletion, (std::vector<float>{100, 0}));
  EXPECT_FALSE(first.IsAlive());
  first.SetDelay(3).Kill(true);  // a dead handle does nothing
  EXPECT_EQ(atCompletion.size(), 2u);
}

TEST_F(TweenTest, CompletionMayKillOtherTweensAndItself) {
  auto other = LocalMove(ball_, {100, 0, 0}, 5);
  // Declared before it is assigned so that the callback can capture it by reference; the callback
  // first runs in a later frame, when the handle is set.
  eng::Tween self;
  self = LocalMove(box_, {10, 0, 0}, 0.2f).OnComplete([&] {
    other.Kill();
    self.Kill(true);  // already finishing: no second call
  });
  Frames(4);
  EXPECT_FALSE(other.IsAlive());
  EXPECT_EQ(engine_->tweens().Count(), 0u);
}

TEST_F(TweenTest, KillByTarget) {
  int completed = 0;
  LocalMove(box_, {100, 0, 0}, 1).OnComplete([&] { ++completed; });
  eng::Tweens::Scale(box_, 3.f, 1);
  auto ballTween = LocalMove(ball_, {100, 0, 0}, 1);
  Frames(2);
  float midX = X(box_);
  // Returns how many tweens it ended, here the move and the scale. The ball's tween has another
  // target and goes on.
  EXPECT_EQ(eng::Tweens::Kill(box_), 2);
  Frames(2);
  EXPECT_FLOAT_EQ(X(box_), midX);  // left where it was
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(ballTween.IsAlive());

  LocalMove(box_, {-5, 0, 0}, 1).OnComplete([&] { ++completed; });
  // With true the tween jumps to its end value and completes within the call, so no frame is run
  // before the checks.
  EXPECT_EQ(eng::Tweens::Kill(box_, true), 1);
  EXPECT_FLOAT_EQ(X(box_), -5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PauseAndResumeByTarget) {
  LocalMove(box_, {100, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(2);
  eng::Tweens::Pause(box_);
  Frames(5);
  EXPECT_NEAR(X(box_), 20, 1e-3);
  // Paused time is not made up: two frames before and two after give 40, not 90.
  eng::Tweens::Resume(box_);
  Frames(2);
  EXPECT_NEAR(X(box_), 40, 1e-3);
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroRealTimeOnesRun) {
  LocalMove(box_, {100, 0, 0}, 1).SetEase(Ease::Linear);
  LocalMove(ball_, {100, 0, 0}, 1).SetEase(Ease::Linear).SetRealtime();
  engine_->time().timeScale = 0;
  Frames(5);
  EXPECT_FLOAT_EQ(X(box_), 0);
  EXPECT_NEAR(X(ball_), 50, 1e-3);
}

TEST_F(TweenTest, TweensOfADestroyedObjectDieSilently) {
  int completed = 0;
  LocalMove(box_, {100, 0, 0}, 1).OnComplete([&] { ++completed; });
  // The setter never touches the box, but as the target the box still decides how long this tween
  // lives.
  eng::Tweens::Value(box_, 0, 1, 1, [](float) {});
  LocalMove(ball_, {100, 0, 0}, 1);
  Frames(1);
  box_->Destroy();
  Frames(20);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine_->tweens().Count(), 0u);
}

TEST_F(TweenTest, NullTargetsGiveDeadHandles) {
  auto t = LocalMove(nullptr, {1, 2, 3}, 1);
  EXPECT_FALSE(t.IsAlive());
  // Calls on a dead handle can be chained and have no effect, so callers need not check for null
  // targets first.
  t.SetEase(Ease::OutBack).SetDelay(1).OnComplete([] {}).Kill(true);
  EXPECT_FALSE(eng::Tweens::Fill(nullptr, 1, 1).IsAlive());
  EXPECT_FALSE(eng::Tweens::Alpha(box_, 0, 1).IsAlive());  // neither image nor text
  EXPECT_EQ(eng::Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, FailingCompletionIsLoggedAndEndsOnlyItsTween) {
  std::vector<std::string> log;
  int id = eng::Log::AddObserver([&](std::string_view l) { log.emplace_back(l); });
  LocalMove(box_, {10, 0, 0}, 0.2f).OnComplete([] { throw std::runtime_error("no coins"); });
  // Lets a first call with 0 pass, so the failure comes from an update in which the value has
  // moved.
  eng::Tweens::Value(ball_, 0, 1, 0.1f, [](float v) {
    if (v > 0) throw std::runtime_error("bad setter");
  });
  // Shares its target with the failing setter, which shows that a failure ends one tween and not
  // all those of the object.
  auto other = LocalMove(ball_, {100, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(5);
  // Removed before the checks because the observer holds a reference to the local log.
  eng::Log::RemoveObserver(id);
  EXPECT_FLOAT_EQ(X(box_), 10);
  EXPECT_NEAR(X(ball_), 50, 1e-3);
  EXPECT_TRUE(other.IsAlive());
  EXPECT_EQ(engine_->tweens().Count(), 1u);
  // A line adds at most one, so a total of 2 also rules out failures being logged again on later
  // frames.
  int failures = 0;
  for (auto& l : log)
    failures +=
        l.find("no coins") != std::string::npos || l.find("bad setter") != std::string::npos;
  EXPECT_EQ(failures, 2);
}

// Progress cannot be computed as elapsed time over duration here, so the first update has to go
// straight to the end value and complete.
TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
  int completed = 0;
  LocalMove(box_, {7, 0, 0}, 0).OnComplete([&] { ++completed; });
  Frames(1);
  EXPECT_FLOAT_EQ(X(box_), 7);
  EXPECT_EQ(completed, 1);
}

}  // namespace
