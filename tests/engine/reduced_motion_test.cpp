// Reduced motion: pulses, shakes and repeating tweens hold their rest value, eases lose their
// overshoot, looping clips hold their pose, particles fly short and slow; completions and clip
// time run exactly as with it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/time/tween.h"
#include "tests/engine/engine_fixture.h"

namespace {

class ReducedMotionTest : public engine_test::EngineFixture,
                          public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadWith("MotionScene", [](eng::Scene& s) { s.CreateRoot("Tile"); }));
    tile_ = engine_->FindPath("Tile");
    ASSERT_NE(tile_, nullptr);
    tile_->localPosition = {40, 12, 0};
    engine_->reducedMotion = GetParam();
  }
  bool reduced() const { return GetParam(); }
  eng::SceneObject* tile_ = nullptr;
};

struct Effect {
  const char* name;
  std::function<eng::Tween(eng::SceneObject*)> start;
  bool ends;  // a finite effect, whose completion must come on time
};

// Each effect either holds the tile at rest (reduced) or moves it (not), and a finite one
// completes on the same frame either way.
TEST_P(ReducedMotionTest, EffectsHoldStillButKeepTheirTime) {
  const std::vector<Effect> effects = {
      {"breathing pulse",
       [](eng::SceneObject* o) {
         return eng::Tweens::Scale(o, 1.1f, 0.5f).SetLoops(-1, eng::LoopType::PingPong);
       },
       false},
      {"bobbing",
       [](eng::SceneObject* o) {
         return eng::Tweens::LocalMove(o, {40, 60, 0}, 0.4f).SetLoops(4, eng::LoopType::PingPong);
       },
       true},
      {"wobble",
       [](eng::SceneObject* o) {
         return eng::Tweens::RotateZ(o, 15, 0.2f).SetLoops(6, eng::LoopType::PingPong);
       },
       true},
      {"shake", [](eng::SceneObject* o) { return eng::Tweens::Shake(o, 20, 0.3f, 3); }, true},
      {"pulse", [](eng::SceneObject* o) { return eng::Tweens::Pulse(o, 1.3f, 0.3f); }, true},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    tile_->localPosition = {40, 12, 0};
    tile_->localScale = {1, 1, 1};
    tile_->localRotation = 0;
    int completedAt = -1;
    eng::Tween t = e.start(tile_);
    int frame = 0;
    t.OnComplete([&] { completedAt = frame; });
    bool moved = false;
    for (frame = 1; frame <= 120 && completedAt < 0; ++frame) {
      Frames(1, 1.0 / 60);
      moved = moved || tile_->localPosition.x != 40 || tile_->localPosition.y != 12 ||
              tile_->localScale.x != 1 || tile_->localRotation != 0;
    }
    EXPECT_EQ(moved, !reduced());
    if (e.ends) {
      // 1.6 s, 1.2 s, 0.3 s and 0.3 s at 60 frames a second.
      EXPECT_GT(completedAt, 0);
      const int want = std::string(e.name) == "bobbing"  ? 96
                       : std::string(e.name) == "wobble" ? 72
                                                         : 18;
      EXPECT_NEAR(completedAt, want, 1);
    }
    eng::Tweens::Kill(tile_);
  }
}

TEST_P(ReducedMotionTest, EasesLoseTheirOvershootNotTheirEnd) {
  for (eng::Ease ease : {eng::Ease::OutBack, eng::Ease::OutElastic, eng::Ease::OutBounce}) {
    tile_->localPosition = {0, 0, 0};
    bool done = false;
    eng::Tweens::LocalMove(tile_, {100, 0, 0}, 0.5f).SetEase(ease).OnComplete([&] { done = true; });
    float most = 0;
    bool backwards = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
      Frames(1, 1.0 / 60);
      most = std::max(most, tile_->localPosition.x);
      backwards = backwards || tile_->localPosition.x < last - 1e-3f;
      last = tile_->localPosition.x;
    }
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(tile_->localPosition.x, 100);
    if (reduced()) {
      EXPECT_LE(most, 100.f);
      EXPECT_FALSE(backwards);
    } else {
      EXPECT_TRUE(most > 100.5f || backwards);  // each of these overshoots or bounces back
    }
  }
}

// A looping clip holds its first pose but still fades: a title's breath stops, its timing not.
TEST_P(ReducedMotionTest, LoopingClipsHoldTheirPose) {
  auto* anim = tile_->AddComponent<eng::Animator>();
  auto* img = tile_->AddComponent<eng::Image>();
  eng::Clip clip;
  clip.name = "Breathe";
  clip.length = 1;
  clip.loop = true;
  clip.tracks.push_back({"", eng::ClipTrack::ScaleX, {{0, 1, ""}, {0.5f, 1.5f, ""}, {1, 1, ""}}});
  clip.tracks.push_back({"", eng::ClipTrack::Alpha, {{0, 1, ""}, {0.5f, 0.2f, ""}, {1, 1, ""}}});
  anim->clips.push_back(clip);
  anim->Play("Breathe");
  Frames(5, 0.1);
  EXPECT_FLOAT_EQ(anim->clipTime(), 0.5f);
  EXPECT_NEAR(img->color.a, 0.2f, 1e-4);
  EXPECT_NEAR(tile_->localScale.x, reduced() ? 1.f : 1.5f, 1e-4);
}

// The same draws of the one generator either way, so nothing later in the run changes; the
// puff flies slower and ends sooner.
TEST_P(ReducedMotionTest, ParticlesPuffShortAndSlow) {
  auto* p = tile_->AddComponent<eng::Particles>();
  p->burst = 8;
  p->lifetime = 1;
  p->speed = 400;
  p->Play();
  ASSERT_EQ(p->live().size(), 8u);
  const float k = reduced() ? 0.3f : 1.f;
  for (const auto& q : p->live()) {
    const float v = std::hypot(q.vel.x, q.vel.y);
    EXPECT_GE(v, 200 * k - 1e-3f);
    EXPECT_LE(v, 400 * k + 1e-3f);
    EXPECT_LE(q.life, reduced() ? 0.4f : 1.f);
  }
  Frames(5, 0.1);
  EXPECT_EQ(p->live().empty(), reduced());
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, ReducedMotionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Standard"; });

}  // namespace
