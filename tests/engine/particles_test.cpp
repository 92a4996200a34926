/*
 * Runs the Particles component on one Emitter object and counts what is alive after a number of
 * frames. Play emits the burst at once, before any frame; frames then move particles, age them and
 * emit more. Frames are 0.1 s long here, which is what the expected counts rest on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"
#include "tests/engine/engine_fixture.h"

namespace {

class ParticlesTest : public engine_test::EngineFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside LoadWith returns only from that helper; this wrapper also stops SetUp
    // before engine_ is used.
    ASSERT_NO_FATAL_FAILURE(
        LoadWith("ParticleScene", [](eng::Scene& s) { s.CreateRoot("Emitter"); }));
    emitter_ = engine_->FindPath("Emitter");
  }

  eng::SceneObject* emitter_ = nullptr;
};

TEST_F(ParticlesTest, ParticlesBurstFallAndExpire) {
  auto* p = emitter_->AddComponent<eng::Particles>();
  p->burst = 12;
  p->lifetime = 1;
  p->gravity = -1000;
  p->spread = 0;  // straight up
  p->Play();
  ASSERT_EQ(p->live().size(), 12u);
  Frames(1);
  float vy0 = p->live()[0].vel.y;
  Frames(1);
  EXPECT_LT(p->live()[0].vel.y, vy0);  // gravity pulls down
  EXPECT_GT(p->live()[0].pos.y, 0);
  // With the two frames above this makes 14, or 1.4 s, past the lifetime of 1 s.
  Frames(12);
  EXPECT_TRUE(p->live().empty());
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticlesTest, ParticlesEmitAtARateOverTheirDuration) {
  auto* p = emitter_->AddComponent<eng::Particles>();
  p->burst = 0;
  p->rate = 50;
  p->duration = 1;
  p->lifetime = 10;
  p->Play();
  // 20 frames are 2 s, twice the duration. Emission must stop after 1 s: 50 a second gives 50,
  // where running on would give about 100. The lifetime of 10 s means none has expired yet.
  Frames(20);
  EXPECT_NEAR(static_cast<double>(p->live().size()), 50, 1);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticlesTest, PlayOnAwakeStartsWithTheObjectAndLoopsBurstEachCycle) {
  auto* p = emitter_->AddComponent<eng::Particles>();
  p->playOnAwake = true;
  p->loop = true;
  p->burst = 5;
  p->duration = 0.5f;
  p->lifetime = 10;
  // Adding the component does not start it; the first frame does.
  EXPECT_FALSE(p->isPlaying());
  Frames(1);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->live().size(), 5u);
  // Five frames are 0.5 s, one full duration. The first five particles live for 10 s, so the
  // second burst brings the count to 10.
  Frames(5);  // one more cycle began
  EXPECT_EQ(p->live().size(), 10u);
}

TEST_F(ParticlesTest, SameSeedSameFlight) {
  auto* p = emitter_->AddComponent<eng::Particles>();
  p->Burst(3);
  // The context holds pointers to the clock and generator, so both are declared before the engine
  // and outlive it. The seed has to give the same draws as the fixture's generator.
  eng::Random again(1);
  eng::ManualClock clock2{0, 0};
  eng::EngineContext ctx;
  ctx.clock = &clock2;
  ctx.random = &again;
  eng::Engine other(ctx);
  other.SetSceneFactory([](eng::Engine& e, const std::string& name, std::string*) {
    auto s = std::make_unique<eng::Scene>(e, name);
    s->CreateRoot("Emitter");
    return s;
  });
  ASSERT_TRUE(other.LoadSceneNow("ParticleScene"));
  auto* q = other.FindPath("Emitter")->AddComponent<eng::Particles>();
  q->Burst(3);
  ASSERT_EQ(q->live().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p->live()[i].vel, q->live()[i].vel);
    EXPECT_EQ(p->live()[i].life, q->live()[i].life);
  }
}

}  // namespace
