// The gift-track shade sets in the paint grids: their buttons start locked under the gift
// overlay, which knows its reward; they select and set the design like any shade.
#include <gtest/gtest.h>

#include "dressup/CatalogueGenerator.h"

using nlohmann::json;

namespace {

const json* Named(const json& node, const char* list, const char* key, const std::string& v) {
  if (!node.contains(list)) return nullptr;
  for (const auto& c : node[list])
    if (c.is_object() && c.value(key, "") == v) return &c;
  return nullptr;
}

TEST(ShadeSets, GiftShadesAreLockedUnderTheirRewardAndSetTheirDesign) {
  modique::DressupContent content(MODIQUE_CONTENT_DIR);
  for (const char* category : {"paint_blush", "paint_lips", "paint_eyebrow", "paint_eyelash"}) {
    json out;
    std::string error;
    ASSERT_TRUE(modique::ExpandCatalogue(
        content,
        {{"category", category},
         {"also", {{"call", "PaintSettings.SetPattern"}, {"target", "S"}, {"argOffset", -1}}}},
        &out, &error))
        << error;
    ASSERT_EQ(out.size(), 11u) << category;
    const char* sets[] = {"Rainbow", "Unicorn", "Metallic"};
    for (int r = 1; r <= 3; ++r) {
      const json& b = out[static_cast<size_t>(7 + r)];
      const json& button = *Named(b, "components", "type", "Button");
      EXPECT_EQ(button["interactable"], false) << category << r;
      EXPECT_EQ(button["onClick"][1]["call"], "PaintSettings.SetPattern");
      EXPECT_EQ(button["onClick"][1]["arg"], 7 + r);  // the design after the eight shades
      const json* lock = nullptr;
      for (const auto& c : b["children"])
        if (c.value("name", "").ends_with(sets[r - 1])) lock = &c;
      ASSERT_NE(lock, nullptr) << category << r;
      const json* gift = Named(*lock, "components", "type", "ShadeSetLock");
      ASSERT_NE(gift, nullptr);
      EXPECT_EQ((*gift)["reward"], r);
      EXPECT_NE(Named(*lock, "children", "name", "Badge"), nullptr);
    }
  }
}

}  // namespace
