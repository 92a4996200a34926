// Class-wide values and instance slots belong to the running game: a new engine starts from
// the first values, and the older engine's come back when the newer one goes.

#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/engine.h"
#include "engine/scene/instance.h"
#include "engine/scene/session_state.h"

namespace {

struct Holder : eng::Component {
  static eng::ClassWide<int> count;
  static eng::ClassWide<std::string> name;
  static eng::InstanceSlot<Holder> instance;
};
eng::ClassWide<int> Holder::count{3};
eng::ClassWide<std::string> Holder::name{"first"};
eng::InstanceSlot<Holder> Holder::instance;

TEST(SessionState, EachEngineStartsFromTheFirstValues) {
  Holder h;
  eng::Engine first{eng::EngineContext{}};
  Holder::count += 2;
  ++Holder::count;
  Holder::name = "changed";
  Holder::instance = &h;
  modique::GameManager::Instance().Scoring = 40;
  EXPECT_EQ(Holder::count, 6);
  EXPECT_EQ(Holder::name->size(), 7u);
  {
    eng::Engine second{eng::EngineContext{}};
    EXPECT_EQ(Holder::count, 3);
    EXPECT_EQ(std::string(Holder::name), "first");
    EXPECT_FALSE(Holder::instance);
    EXPECT_EQ(modique::GameManager::Instance().Scoring, 0);
    Holder::count = 9;
  }
  // The second game's values went with it.
  EXPECT_EQ(Holder::count, 6);
  EXPECT_EQ(Holder::instance.get(), &h);
  EXPECT_EQ(modique::GameManager::Instance().Scoring, 40);
  eng::ClearInstanceSlots(&h);
  EXPECT_FALSE(Holder::instance);
}

}  // namespace
