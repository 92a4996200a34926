// The "catalogue", "names" and "stickers" generators against the built content.
#include <gtest/gtest.h>

#include "dressup/CatalogueGenerator.h"

using modique::DressupContent;
using nlohmann::json;

namespace {

// Sends generator requests to the built content and checks the JSON that comes back. Each Expand
// call takes a request object and either fills out and returns true, or returns false; the
// catalogue errors also leave a message in error. Button nodes are searched through one lookup by
// list, key and value, which gives a pointer into the searched node or null, so the JSON must
// outlive the pointer. Items, buttons and field values are matched by position, with item numbers
// counted from 1.
const json* Find(const json& node, const char* list, const char* key, const std::string& value) {
  // Checked first because operator[] on a const json object requires the key to exist.
  if (!node.contains(list)) return nullptr;
  // value() throws on anything but an object, so is_object comes first. An entry without the key
  // compares as an empty string.
  for (const auto& c : node[list])
    if (c.is_object() && c.value(key, "") == value) return &c;
  return nullptr;
}
const json* Child(const json& node, const std::string& name) {
  return Find(node, "children", "name", name);
}
const json* Component(const json& node, const std::string& type) {
  return Find(node, "components", "type", type);
}

TEST(CatalogueGenerator, BuildsOneButtonPerItemWithItsCallsAndLock) {
  DressupContent content(MODIQUE_CONTENT_DIR);
  json out;
  std::string error;
  ASSERT_TRUE(modique::ExpandCatalogue(
      content,
      {{"generate", "catalogue"}, {"category", "dress"}, {"lockCall", "Locking1.LockedItems"}},
      &out, &error))
      << error;
  ASSERT_EQ(out.size(), 13u);
  const json& free1 = out[0];
  EXPECT_EQ(free1["name"], "dressBtn1");
  EXPECT_EQ((*Component(*Child(free1, "Icon"), "Image"))["picture"], "icons/dress/1");
  ASSERT_NE(Child(free1, "Glow"), nullptr);
  // The select alone: an item tap never paces an interstitial.
  const json& clicks = (*Component(free1, "Button"))["onClick"];
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["call"], "DressUp.DressChange");
  EXPECT_EQ(clicks[0]["arg"], 1);
  EXPECT_EQ(clicks[0]["target"], "Canvas");
  // The overlay is a child named by the item's key. The first dress is free, so it has no Dress1
  // child.
  EXPECT_EQ(Child(free1, "Dress1"), nullptr);

  // Locked items wait for their overlay, named by the unlock key; coin locks sell on it.
  std::string why;
  const modique::Catalogue* cat = content.catalogue(&why);
  ASSERT_NE(cat, nullptr) << why;
  // Both counters must end above zero, otherwise the loop could pass without ever meeting a coin
  // lock or another kind of lock.
  int coins = 0, others = 0;
  const auto& items = cat->Find("dress")->items;
  // out[i] is compared with items[i], so the generator has to keep the catalogue's order.
  for (size_t i = 0; i < items.size(); ++i) {
    const json& b = out[i];
    const json* lock = Child(b, items[i].key);
    if (items[i].lock == modique::LockKind::Free) {
      EXPECT_EQ(lock, nullptr) << items[i].key;
      continue;
    }
    ASSERT_NE(lock, nullptr) << items[i].key;
    // The button under an overlay starts disabled, so a tap on it cannot select the item while it
    // is locked.
    EXPECT_EQ((*Component(b, "Button"))["interactable"], false);
    const json& lb = *Component(*lock, "Button");
    if (items[i].lock == modique::LockKind::Coins) {
      ++coins;
      ASSERT_EQ(lb["onClick"].size(), 1u);
      EXPECT_EQ(lb["onClick"][0]["call"], "Locking1.LockedItems");
      // The price appears twice, as the number passed to the lock call and as the text on the
      // overlay, and both must match the catalogue.
      EXPECT_EQ(lb["onClick"][0]["arg"], items[i].price);
      EXPECT_EQ((*Component(*Child(*lock, "Price"), "Text"))["text"],
                std::to_string(items[i].price));
    } else {
      // Other kinds of lock still get an overlay, but it makes no call; a missing onClick and an
      // empty one are both accepted.
      ++others;
      EXPECT_TRUE(!lb.contains("onClick") || lb["onClick"].empty()) << items[i].key;
    }
  }
  EXPECT_GT(coins, 0);
  EXPECT_GT(others, 0);
}

// With "field" in the request the result is a flat list of strings, one per item in button order,
// in place of button nodes.
TEST(CatalogueGenerator, FieldValuesAreParallelToTheButtons) {
  DressupContent content(MODIQUE_CONTENT_DIR);
  struct Case {
    const char* field;
    const char* first;
  };
  // The glow and button values are scene paths built from "path": G/Content gives
  // G/Content/maxiBtn1, and the glow adds /Glow. The other three kinds do not use it.
  for (Case c : {Case{"pictures", "maxi/1"}, Case{"icons", "icons/maxi/1"}, Case{"keys", "Maxi1"},
                 Case{"glows", "G/Content/maxiBtn1/Glow"}, Case{"buttons", "G/Content/maxiBtn1"}}) {
    json out;
    std::string error;
    ASSERT_TRUE(modique::ExpandCatalogue(
        content, {{"category", "maxi"}, {"field", c.field}, {"path", "G/Content"}}, &out, &error))
        << error;
    ASSERT_EQ(out.size(), 12u) << c.field;
    EXPECT_EQ(out[0], c.first) << c.field;
  }
}

TEST(CatalogueGenerator, PaintShadesCallTheirTools) {
  DressupContent content(MODIQUE_CONTENT_DIR);
  json out;
  std::string error;
  ASSERT_TRUE(modique::ExpandCatalogue(content, {{"category", "paint_lips"}}, &out, &error));
  const json& clicks = (*Component(out[2], "Button"))["onClick"];
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["call"], "DressUp.LipsPaintFunt");
  // Index 2 is the third shade, and the argument counts from 1, so the call gets 3.
  EXPECT_EQ(clicks[0]["arg"], 3);
}

TEST(CatalogueGenerator, BadRequestsNameTheProblem) {
  DressupContent content(MODIQUE_CONTENT_DIR);
  struct Case {
    json node;
    const char* says;
  };
  const Case cases[] = {
      {{{"category", "cape"}}, "unknown category \"cape\""},
      {{{"category", "dress"}, {"field", "glows"}}, "\"glows\" needs \"path\""},
      {{{"category", "dress"}, {"field", "colours"}}, "unknown field kind \"colours\""},
      {{{"category", "dress"}, {"prefab", "NoSuchPrefab"}}, "NoSuchPrefab.json"},
  };
  for (const Case& c : cases) {
    json out;
    std::string error;
    EXPECT_FALSE(modique::ExpandCatalogue(content, c.node, &out, &error)) << c.node.dump();
    // Only a part of the message is matched, so the text around it, such as a folder before
    // NoSuchPrefab.json, may change freely.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Constructing the content on a missing folder does not stop the test; the problem comes out of
  // the expansion as false with a message.
  DressupContent nowhere("/nonexistent-content");
  json out;
  std::string error;
  EXPECT_FALSE(modique::ExpandCatalogue(nowhere, {{"category", "dress"}}, &out, &error));
  EXPECT_FALSE(error.empty());
}

TEST(CatalogueGenerator, NamesAndStickers) {
  DressupContent content(MODIQUE_CONTENT_DIR);
  json out;
  std::string error;
  ASSERT_TRUE(
      modique::ExpandNames(content, {{"list", "displayNames"}, {"count", 15}}, &out, &error));
  EXPECT_EQ(out.size(), 15u);
  EXPECT_FALSE(modique::ExpandNames(content, {{"list", "pets"}}, &out, &error));

  ASSERT_TRUE(modique::ExpandStickers(content, {{"mood", "happy"}}, &out, &error)) << error;
  // out still held the 15 names, so a size of 3 also shows that an expansion replaces earlier
  // results and does not append to them.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]["name"], "happy1");
  EXPECT_EQ(out[0]["components"][0]["sprites"][0], "stickers/happy/1/1");
  // A "path" turns the result from sticker nodes into path strings, so out[2] is compared directly
  // and not through a name field.
  ASSERT_TRUE(
      modique::ExpandStickers(content, {{"mood", "sad"}, {"path", "Mood/Sad"}}, &out, &error));
  EXPECT_EQ(out[2], "Mood/Sad/sad3");
  EXPECT_FALSE(modique::ExpandStickers(content, {{"mood", "bored"}}, &out, &error));
}

}  // namespace
