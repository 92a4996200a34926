// Pictures and sounds of the built content: existence, sizes, and paths that stay inside it.

#include <gtest/gtest.h>

#include "platform/desktop_resources.h"

TEST(DesktopResources, FindsBuiltPicturesAndSounds) {
  plat::DesktopResources r(MODIQUE_CONTENT_DIR);
  EXPECT_TRUE(r.PictureExists("bag/1"));
  EXPECT_EQ(r.PictureSize("bag/1"), (eng::Vec2{1080, 1920}));
  EXPECT_EQ(r.PictureSize("icons/dress/1"), (eng::Vec2{200, 200}));
  EXPECT_TRUE(r.SoundExists("click1"));
  // A sound is found with or without its folder in front of the name.
  EXPECT_TRUE(r.SoundExists("sounds/click1"));
  EXPECT_EQ(r.ContentDir(), MODIQUE_CONTENT_DIR);
}

TEST(DesktopResources, MissingAndEscapingPathsDoNotExist) {
  plat::DesktopResources r(MODIQUE_CONTENT_DIR);
  // The last path would lead back to an existing picture and is still refused, so ".." is not
  // accepted even when the result stays inside the content. A picture that does not exist reports
  // a size of 0 by 0.
  for (const char* p :
       {"", "no/such", "../content/pictures/bag/1", "/etc/passwd", "bag/../bag/1"}) {
    EXPECT_FALSE(r.PictureExists(p)) << p;
    EXPECT_EQ(r.PictureSize(p), (eng::Vec2{0, 0})) << p;
    EXPECT_FALSE(r.SoundExists(p)) << p;
  }
}
