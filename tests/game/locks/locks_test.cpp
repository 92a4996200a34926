/*
 * Tests the lock generator, the content check on prices and the packed text of a stored moment.
 * The generator tests pass a small hand-built catalogue and a JSON node to ExpandLockSlots, then
 * compare the list it returns or the error it gives. The price test loads a scene from text and
 * gathers the faults its components report. The last test packs one fixed time, reads it back, and
 * then offers text that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/loader/loader.h"
#include "engine/store/clock.h"
#include "locks/LockSlotsGenerator.h"
#include "tests/game/frontend/boot_world.h"

namespace {

// Four items, each with a different lock kind, so a filter on kinds shows in the result as known
// grid numbers. Dress1 is Free, which is why the first locked button is number 2.
modique::Catalogue OneCategory() {
  modique::Catalogue c;
  modique::CatalogueCategory dress;
  dress.id = "dress";
  auto item = [](const char* key, modique::LockKind kind) {
    modique::CatalogueItem it;
    it.key = key;
    it.icon = std::string("icons/dress/") + key;
    it.lock = kind;
    return it;
  };
  dress.items = {item("Dress1", modique::LockKind::Free), item("Dress2", modique::LockKind::Coins),
                 item("Dress3", modique::LockKind::Video),
                 item("Dress4", modique::LockKind::Timed)};
  c.categories.push_back(dress);
  return c;
}

// The arrays of a lock follow the grid's names: "<category>Btn<n>", the overlay its key.
TEST(LockSlots, ArraysFollowTheCatalogueGrid) {
  const modique::Catalogue cat = OneCategory();
  struct Case {
    const char* field;
    // Null leaves "locks" out of the node; the first case then expects each item but the free one.
    nlohmann::json locks;
    std::vector<std::string> want;
  } cases[] = {
      {"buttons", nullptr, {"G/dressBtn2", "G/dressBtn3", "G/dressBtn4"}},
      {"overlays", {"coins", "timed"}, {"G/dressBtn2/Dress2", "G/dressBtn4/Dress4"}},
      {"icons", {"timed"}, {"icons/dress/Dress4"}},
  };
  for (const auto& c : cases) {
    // The extra braces make "from" an array holding one object. With one pair fewer it would be
    // the object itself.
    nlohmann::json node = {{"field", c.field}, {"from", {{{"category", "dress"}, {"path", "G"}}}}};
    if (!c.locks.is_null()) node["locks"] = c.locks;
    nlohmann::json out;
    std::string error;
    ASSERT_TRUE(modique::ExpandLockSlots(cat, node, &out, &error)) << error;
    EXPECT_EQ(out.get<std::vector<std::string>>(), c.want) << c.field;
  }
}

TEST(LockSlots, BadNodesNameTheFault) {
  const modique::Catalogue cat = OneCategory();
  // In order: an unknown field, a kind that is no lock, a category the catalogue lacks, and a node
  // without "from".
  const nlohmann::json bad[] = {
      {{"field", "pictures"}, {"from", nlohmann::json::array()}},
      {{"field", "buttons"}, {"locks", {"free"}}, {"from", nlohmann::json::array()}},
      {{"field", "buttons"}, {"from", {{{"category", "veil"}, {"path", "G"}}}}},
      {{"field", "buttons"}},
  };
  for (const auto& node : bad) {
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(modique::ExpandLockSlots(cat, node, &out, &error)) << node.dump();
    EXPECT_NE(error.find("lockSlots generator"), std::string::npos) << error;
  }
}

// A price below 0 would pay the player for the item: a content fault, and no sale.
TEST(LockPrices, BelowZeroIsAContentFault) {
  boot_test::World w({}, "locks-price");
  // The dress price sits in the button's onClick argument, yet the fault must name the item's
  // path.
  const std::string screen = R"({"objects": [
    {"name": "Canvas", "children": [
      {"name": "Locks", "components": [{"type": "Locking1",
        "AllDressLockedimages": ["Canvas/Item/Dress2"], "AllLockedDress": ["Canvas/Item"]}]},
      {"name": "Item", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}],
       "children": [{"name": "Dress2", "components": [{"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Canvas/Locks", "call": "Locking.LockedItems",
                                         "arg": -50}]}]}]},
      {"name": "FreeEvent2", "components": [{"type": "LevelLock", "_CoinToUnlock": -1}]}]}]})";
  std::string error;
  auto scene = w.loader.LoadFromText(*w.engine, "LockTest", screen, "LockTest.json", &error);
  ASSERT_TRUE(scene) << error;
  std::vector<std::string> faults;
  scene->ForEachObject([&](eng::SceneObject& o) {
    for (const auto& c : o.components()) c->CheckContent(&faults);
  });
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("Canvas/Item/Dress2: price -50 is below 0"), std::string::npos)
      << faults[0];
  EXPECT_NE(faults[1].find("Canvas/FreeEvent2: LevelLock price -1 is below 0"), std::string::npos)
      << faults[1];
}

// The stored moment is the packed local date-time; a damaged one does not read back.
TEST(TimedMoment, PackedLocalTextRoundTrips) {
  const int64_t ms = 1772452800000;  // 2026-03-02 12:00 UTC
  const std::string text = eng::PackDateTime(ms, /*localKind=*/true);
  // A signed 64-bit number with its top bit set prints with a minus, so the sign proves the local
  // kind was packed.
  ASSERT_EQ(text.front(), '-');  // bit 63 set
  int64_t back = 0;
  bool local = false;
  ASSERT_TRUE(eng::UnpackDateTime(text, &back, &local));
  EXPECT_EQ(back, ms);
  EXPECT_TRUE(local);
  // Empty text, text that merely starts with digits, and a number too large for 64 bits.
  for (const char* bad : {"", "12:00 tomorrow", "99999999999999999999999"})
    EXPECT_FALSE(eng::UnpackDateTime(bad, &back, &local)) << bad;
}

}  // namespace
