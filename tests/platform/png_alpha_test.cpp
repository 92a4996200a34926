#include <gtest/gtest.h>

#include "platform/png_file.h"

namespace {

// A look exported alone keeps its coverage; a screen grab stays opaque as before.
TEST(PngAlpha, KeptOnlyWhenAsked) {
  eng::PixelImage img;
  img.width = 2;
  img.height = 1;
  img.rgba = {10, 20, 30, 0, 200, 100, 50, 128};
  for (bool alpha : {false, true}) {
    img.alpha = alpha;
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(plat::EncodePng(img, &png, &error)) << error;
    eng::PixelImage back;
    ASSERT_TRUE(plat::DecodePng(png, &back, &error)) << error;
    ASSERT_EQ(back.rgba.size(), img.rgba.size());
    EXPECT_EQ(back.rgba[3], alpha ? 0 : 255);
    EXPECT_EQ(back.rgba[7], alpha ? 128 : 255);
    EXPECT_EQ(back.rgba[4], 200);
  }
}

}  // namespace
