// The background count reads the number from the picture the background shows.
#include <gtest/gtest.h>

#include <string>

#include "dressup/BgCountLabel.h"
#include "dressup_world.h"

namespace {

// Runs one label through a table of picture paths and reads back the text it writes. The label is
// created by its registered name and finds the picture through the object in its image field, so
// each case swaps the picture and calls Refresh. In the table, bag/1 and bag/16 give a count;
// numbers outside that range, trailing letters and other folders give an empty text.
TEST(BgCountLabel, ShowsTheNumberOfTheSetOrNothing) {
  dressup_test::World w;
  w.Open("International Celebrity Paint");
  eng::SceneObject* root = w.engine->activeScene()->CreateRoot("Count");
  eng::SceneObject* bg = root->AddChild("Bg");
  auto* image = bg->AddComponent<eng::Image>();
  eng::SceneObject* o = root->AddChild("Label");
  auto* text = o->AddComponent<eng::Text>();
  auto* label = static_cast<modique::BgCountLabel*>(o->AddComponent(
      std::unique_ptr<eng::Component>(eng::Registry::Get().Find("BgCountLabel")->create())));
  label->image = bg;
  struct Case {
    const char* picture;
    const char* shown;
  };
  const Case cases[] = {
      {"bag/1", "1/16"}, {"bag/16", "16/16"}, {"bag/17", ""}, {"bag/0", ""}, {"bag/-3", ""},
      {"bag/On", ""},    {"bag/3x", ""},      {"bags/3", ""}, {"bag/", ""},  {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    image->picture = eng::Picture{c.picture};
    label->Refresh();
    EXPECT_EQ(text->text, c.shown);
  }
  // A null image is accepted and leaves the text empty.
  label->image = nullptr;
  label->Refresh();
  EXPECT_EQ(text->text, "");
}

}  // namespace
