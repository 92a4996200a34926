/*
 * Checks the game's run state, which is written through GameManager::Instance() and read back by
 * field name through the engine's registry. The fixture registers the fields once, holds an engine
 * for the state to belong to, and resets the state before and after each test. Building a further
 * engine must start the state from its initial values without a reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "game.h"

namespace {

using modique::GameManager;

// An unknown field fails the test but yields an empty value instead of a null dereference, so the
// remaining cases still run.
eng::FieldValue Static(const char* field) {
  const auto* info = eng::Registry::Get().FindStatic("GameManager", field);
  EXPECT_NE(info, nullptr) << field;
  return info ? info->get() : eng::FieldValue{};
}

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The initialiser of a local static runs once, so the fields are registered a single time
    // although SetUp() runs for each test.
    static bool registered = [] {
      GameManager::RegisterStatics();
      return true;
    }();
    (void)registered;
    modique::ResetCoreState();
  }
  void TearDown() override { modique::ResetCoreState(); }
  // As a member it is built before SetUp() and outlives TearDown(), so both resets have an engine
  // present.
  eng::Engine engine{eng::EngineContext{}};  // the run state is this game's
};

TEST_F(GameManagerTest, StartsWithTheInitialValuesAndReadsThemAsStatics) {
  GameManager& gm = GameManager::Instance();
  EXPECT_EQ(&gm, &GameManager::Instance());
  struct Case {
    const char* field;
    eng::FieldValue value;
  };
  const Case cases[] = {
      {"ScenetoLoad", std::string("MainMenu")},
      {"FreeMode", true},
      {"WhichGamePlay", 0},
      {"eventGamePlayBack", false},
      {"GamePayBack", 0},
      {"Scoring", 0},
      {"SubmitIsTrue", false},
      {"DescriptionBool", false},
      {"BgCounter", 0},
      {"PopOnHandler", false},
      {"SoundOn", true},
      {"RightCounter", 0},
      {"LeftCounter", 0},
      {"PhotoNo", 1},
      {"SpecialOffercount", 0},
      {"is_old_position", std::string("(0, 0, 0)")},
  };
  for (const Case& c : cases) EXPECT_EQ(Static(c.field), c.value) << c.field;
}

TEST_F(GameManagerTest, WritesAreSeenAndAResetBringsBackTheDefaults) {
  GameManager::Instance().ScenetoLoad = "International Celebrity Paint";
  GameManager::Instance().FreeMode = false;
  GameManager::Instance().PhotoNo = 7;
  // Set through the instance and read by name, so the registered getter must fetch the current
  // value, not one kept from registration.
  EXPECT_EQ(Static("ScenetoLoad"), eng::FieldValue(std::string("International Celebrity Paint")));
  EXPECT_EQ(Static("FreeMode"), eng::FieldValue(false));
  {
    // The next game (a restart) starts from the initial values, with no reset to call.
    eng::Engine next{eng::EngineContext{}};
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, "MainMenu");
    EXPECT_TRUE(GameManager::Instance().FreeMode);
    EXPECT_EQ(GameManager::Instance().PhotoNo, 1);
  }
  GameManager::Reset();
  EXPECT_EQ(GameManager::Instance().PhotoNo, 1);
}

}  // namespace
