#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "settings/Settings.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;

eng::SceneObject* ServiceObject(World& w) {
  for (const auto& root : w.engine->persistentScene().roots())
    if (root->name == "Services") return root.get();
  return nullptr;
}

// Without family-safe mode the gate only passes things on; when the service object goes, the
// engine gets the phone services back rather than a gate that no longer exists.
TEST(OutboundGate, PassesThroughAndStepsAsideWhenItsObjectGoes) {
  World w({}, "gate");
  ASSERT_TRUE(w.Launch());
  w.Frames(2);
  ASSERT_NE(&w.engine->phone(), &w.phone);
  EXPECT_TRUE(w.engine->phone().OpenUrl("https://example.org/page"));
  ASSERT_EQ(w.phone.opened.size(), 1u);
  EXPECT_EQ(w.phone.opened[0], "https://example.org/page");

  eng::SceneObject* services = ServiceObject(w);
  ASSERT_NE(services, nullptr);
  services->Destroy();
  w.Frames(1);
  EXPECT_EQ(&w.engine->phone(), &w.phone);
}

// Family-safe mode: an address waits for the hold; a short press opens nothing.
TEST(OutboundGate, FamilySafeOpensOnlyAfterTheHold) {
  World w({}, "gate-safe");
  w.store->WriteInt(modique::keys::SettingsFamilySafe, 1);
  ASSERT_TRUE(w.Launch());
  w.Frames(2);
  EXPECT_TRUE(w.engine->phone().OpenUrl("https://example.org/page"));
  EXPECT_TRUE(w.phone.opened.empty());
  const eng::Vec2 hold{540, 940};
  w.engine->PointerDown(hold);
  w.Wait(1.5);
  w.engine->PointerUp(hold);
  w.Frames(1);
  EXPECT_TRUE(w.phone.opened.empty());
  w.engine->PointerDown(hold);
  w.Wait(2.1);
  w.engine->PointerUp(hold);
  w.Frames(1);
  ASSERT_EQ(w.phone.opened.size(), 1u);
  EXPECT_EQ(w.phone.opened[0], "https://example.org/page");
}

}  // namespace
