#pragma once
// A bare engine on a hand-moved clock, with one screen whose roots a test builds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/store/clock.h"
#include "engine/store/random.h"

namespace engine_test {

class EngineFixture : public ::testing::Test {
 protected:
  // Loads the screen `name`, built by `build`; use inside ASSERT_NO_FATAL_FAILURE.
  void LoadWith(const std::string& name, std::function<void(eng::Scene&)> build) {
    eng::EngineContext ctx;
    ctx.clock = &clock_;
    ctx.random = &random_;
    engine_ = std::make_unique<eng::Engine>(ctx);
    engine_->SetSceneFactory([build](eng::Engine& e, const std::string& n, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, n);
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine_->LoadSceneNow(name));
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine_->Frame(dt);
  }

  eng::ManualClock clock_{0, 0};
  eng::Random random_{1};
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace engine_test
