#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "capture/CaptureFiles.h"
#include "tests/game/capture/capture_fakes.h"

namespace {

namespace fs = std::filesystem;
using namespace modique::capture;

eng::DateTime At(int y, int mo, int d, int h, int mi, int s) {
  eng::DateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

TEST(CaptureNames, DateStampHasNoLeadingZeros) {
  struct Case {
    eng::DateTime t;
    const char* stamp;
  };
  const Case cases[] = {
      {At(2024, 3, 5, 9, 7, 3), "202435_973"},
      {At(2026, 3, 2, 10, 0, 0), "202632_1000"},
      {At(2026, 12, 31, 23, 59, 59), "20261231_235959"},
      {At(2026, 1, 11, 1, 1, 1), "2026111_111"},  // the same stamp as 1 November ...
      {At(2026, 11, 1, 1, 1, 1), "2026111_111"},  // ... so it names the same file
  };
  for (const Case& c : cases) EXPECT_EQ(DateStamp(c.t), c.stamp);
}

TEST(CaptureNames, PathsAndGalleryName) {
  EXPECT_EQ(TempImagePath("/data", "202632_1000"), "/data/Modique/TempImages202632_1000.png");
  EXPECT_EQ(GalleryAlbum(), "Modique Captures");
  EXPECT_EQ(GalleryFileName(At(2026, 3, 2, 9, 5, 7)), "Modique_Capture{0}_2026-03-02_09-05-07.png");
}

TEST(CapturePng, RoundTripKeepsColoursAndDropsAlpha) {
  eng::PixelImage img = capture_fakes::ScreenPicture(64, 48);
  img.rgba[3] = 10;  // alpha is not kept: the saved picture is RGB
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(EncodePng(img, &png, &error)) << error;
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  eng::PixelImage back;
  ASSERT_TRUE(DecodePng(png, &back, &error)) << error;
  ASSERT_EQ(back.width, 64);
  ASSERT_EQ(back.height, 48);
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    if (i % 4 == 3)
      ASSERT_EQ(back.rgba[i], 255) << i;
    else
      ASSERT_EQ(back.rgba[i], img.rgba[i]) << i;
  }
}

TEST(CapturePng, BadInputIsRefused) {
  std::vector<uint8_t> png;
  std::string error;
  eng::PixelImage empty;
  EXPECT_FALSE(EncodePng(empty, &png, &error));
  eng::PixelImage shortRows = capture_fakes::ScreenPicture(8, 8);
  shortRows.rgba.resize(10);
  EXPECT_FALSE(EncodePng(shortRows, &png, &error));
  eng::PixelImage out;
  EXPECT_FALSE(DecodePng({}, &out, &error));
  EXPECT_FALSE(DecodePng({'n', 'o', 't', ' ', 'p', 'n', 'g', '!', '!'}, &out, &error));
  // A PNG cut short decodes to nothing rather than to half a picture.
  ASSERT_TRUE(EncodePng(capture_fakes::ScreenPicture(32, 32), &png, &error));
  png.resize(png.size() / 2);
  EXPECT_FALSE(DecodePng(png, &out, &error));
}

class CaptureFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("modique-capture-files-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(CaptureFilesTest, FullDiskIsAnError) {
  std::string error;
  EXPECT_FALSE(WriteBytes("/dev/full", std::vector<uint8_t>(1 << 16, 7), &error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
}

TEST_F(CaptureFilesTest, ReplaceMakesTheFolderAndReplaces) {
  std::string path = (dir_ / "Modique" / "a.png").string();
  std::string error;
  ASSERT_TRUE(ReplaceFile(path, {1, 2, 3}, &error)) << error;
  ASSERT_TRUE(ReplaceFile(path, {4, 5}, &error)) << error;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadBytes(path, &bytes, &error));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{4, 5}));
  for (auto& e : fs::directory_iterator(dir_ / "Modique"))
    EXPECT_EQ(e.path().filename(), "a.png") << "left over: " << e.path();
}

// Two captures of one second write the same name at once: both succeed, one whole file stays.
TEST_F(CaptureFilesTest, SimultaneousWritesOfOneNameLeaveOneWholeFile) {
  std::string path = (dir_ / "Modique" / "same.png").string();
  const std::vector<uint8_t> a(8 << 20, 'a'), b(8 << 20, 'b');
  for (int round = 0; round < 10; ++round) {
    bool okA = false, okB = false;
    std::string errA, errB;
    std::thread ta([&] { okA = ReplaceFile(path, a, &errA); });
    std::thread tb([&] { okB = ReplaceFile(path, b, &errB); });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA) << errA;
    EXPECT_TRUE(okB) << errB;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ReadBytes(path, &bytes, &error));
    EXPECT_TRUE(bytes == a || bytes == b) << "round " << round << ": a mix of both writes";
  }
}

TEST_F(CaptureFilesTest, BlockedFolderFailsAndLeavesNothing) {
  std::ofstream(dir_ / "Modique") << "a file where the folder goes";
  std::string error;
  EXPECT_FALSE(ReplaceFile((dir_ / "Modique" / "a.png").string(), {1}, &error));
  EXPECT_NE(error.find("Modique"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_regular_file(dir_ / "Modique"));
}

TEST_F(CaptureFilesTest, LoadPngPicture) {
  std::string error;
  EXPECT_TRUE(LoadPngPicture("").empty());
  EXPECT_TRUE(LoadPngPicture((dir_ / "missing.png").string()).empty());
  std::string junk = (dir_ / "junk.png").string();
  ASSERT_TRUE(WriteBytes(junk, {1, 2, 3, 4}, &error));
  EXPECT_TRUE(LoadPngPicture(junk).empty());
  std::vector<uint8_t> png;
  ASSERT_TRUE(EncodePng(capture_fakes::ScreenPicture(16, 16), &png, &error));
  std::string good = (dir_ / "good.png").string();
  ASSERT_TRUE(WriteBytes(good, png, &error));
  EXPECT_EQ(LoadPngPicture(good).path, "file:" + good);
}

}  // namespace
