/*
 * Pins the names a capture gets and the loading of a PNG as a picture. The naming tests work on
 * fixed dates and touch no disk; the loading test uses a temp folder that the fixture creates
 * empty and removes again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "capture/CaptureFiles.h"
#include "platform/png_file.h"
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

// Fields are joined without padding: 5 March 2024, 9:07:03 gives 2024, 3, 5, an underscore, then
// 9, 7, 3. The stamp is therefore not unique and cannot be split back into a date.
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
  // The stamp follows the TempImages prefix with no separator between them.
  EXPECT_EQ(TempImagePath("/data", "202632_1000"), "/data/Modique/TempImages202632_1000.png");
  EXPECT_EQ(GalleryAlbum(), "Modique Captures");
  // The {0} is expected literally in the result, and unlike in the stamp the date and time fields
  // are padded to two digits.
  EXPECT_EQ(GalleryFileName(At(2026, 3, 2, 9, 5, 7)), "Modique_Capture{0}_2026-03-02_09-05-07.png");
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

TEST_F(CaptureFilesTest, LoadPngPicture) {
  plat::DesktopFiles files;
  std::string error;
  // An empty path, a missing file and unreadable contents each give an empty picture, so a caller
  // needs only one test for failure.
  EXPECT_TRUE(LoadPngPicture(files, "").empty());
  EXPECT_TRUE(LoadPngPicture(files, (dir_ / "missing.png").string()).empty());
  std::string junk = (dir_ / "junk.png").string();
  // Four bytes are fewer than the eight of a PNG signature, so the file exists and can be read but
  // cannot be decoded.
  ASSERT_TRUE(plat::WriteBytes(junk, {1, 2, 3, 4}, &error));
  EXPECT_TRUE(LoadPngPicture(files, junk).empty());
  std::vector<uint8_t> png;
  ASSERT_TRUE(plat::EncodePng(capture_fakes::ScreenPicture(16, 16), &png, &error));
  std::string good = (dir_ / "good.png").string();
  ASSERT_TRUE(plat::WriteBytes(good, png, &error));
  EXPECT_EQ(LoadPngPicture(files, good).path, "file:" + good);
}

}  // namespace
