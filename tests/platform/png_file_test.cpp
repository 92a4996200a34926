#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_file.h"
#include "tests/game/capture/capture_fakes.h"

namespace {

namespace fs = std::filesystem;
using namespace plat;

TEST(PngFile, RoundTripKeepsColoursAndDropsAlpha) {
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

TEST(PngFile, BadInputIsRefused) {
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

// The browser build encodes a band of rows per frame: any banding gives the bytes of the whole
// encode, alpha kept or not, and a bad picture fails on the first step with an empty result.
TEST(PngFile, SlicedEncodeGivesTheWholeEncodesBytes) {
  for (bool alpha : {false, true}) {
    eng::PixelImage img = capture_fakes::ScreenPicture(37, 53);
    img.alpha = alpha;
    std::vector<uint8_t> whole;
    std::string error;
    ASSERT_TRUE(EncodePng(img, &whole, &error)) << error;
    for (int rows : {0, 1, 7, 52, 53, 1000}) {
      std::vector<uint8_t> png;
      PngSlicedEncoder encoder(img, &png);
      int steps = 0;
      while (!encoder.Step(rows)) ++steps;
      EXPECT_EQ(steps, (53 + std::max(rows, 1) - 1) / std::max(rows, 1) - 1) << rows;
      ASSERT_TRUE(encoder.ok()) << encoder.error();
      EXPECT_EQ(png, whole) << "alpha " << alpha << ", " << rows << " rows a step";
      EXPECT_TRUE(encoder.Step(rows));  // finished stays finished
    }
  }
  eng::PixelImage shortRows = capture_fakes::ScreenPicture(8, 8);
  shortRows.rgba.resize(10);
  std::vector<uint8_t> png{1, 2, 3};
  PngSlicedEncoder bad(shortRows, &png);
  EXPECT_TRUE(bad.Step(4));
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("bad picture 8x8"), std::string::npos) << bad.error();
  EXPECT_TRUE(png.empty());
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("modique-png-file-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PngFileTest, FullDiskIsAnError) {
  std::string error;
  EXPECT_FALSE(WriteBytes("/dev/full", std::vector<uint8_t>(1 << 16, 7), &error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
}

TEST_F(PngFileTest, ReplaceMakesTheFolderAndReplaces) {
  std::string path = (dir_ / "Modique" / "a.png").string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, {1, 2, 3}, &error)) << error;
  ASSERT_TRUE(WriteFileAtomic(path, {4, 5}, &error)) << error;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadBytes(path, &bytes, &error));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{4, 5}));
  for (auto& e : fs::directory_iterator(dir_ / "Modique"))
    EXPECT_EQ(e.path().filename(), "a.png") << "left over: " << e.path();
}

// Two captures of one second write the same name at once: both succeed, one whole file stays.
TEST_F(PngFileTest, SimultaneousWritesOfOneNameLeaveOneWholeFile) {
  std::string path = (dir_ / "Modique" / "same.png").string();
  const std::vector<uint8_t> a(8 << 20, 'a'), b(8 << 20, 'b');
  for (int round = 0; round < 10; ++round) {
    bool okA = false, okB = false;
    std::string errA, errB;
    std::thread ta([&] { okA = WriteFileAtomic(path, a, &errA); });
    std::thread tb([&] { okB = WriteFileAtomic(path, b, &errB); });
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

TEST_F(PngFileTest, BlockedFolderFailsAndLeavesNothing) {
  std::ofstream(dir_ / "Modique") << "a file where the folder goes";
  std::string error;
  EXPECT_FALSE(WriteFileAtomic((dir_ / "Modique" / "a.png").string(), {1}, &error));
  EXPECT_NE(error.find("Modique"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_regular_file(dir_ / "Modique"));
}

// The worker: a job with a path writes the file and reads it back; one without keeps the bytes;
// a job dropped before its result is taken still leaves a whole file.
TEST_F(PngFileTest, WorkerEncodesWritesAndVerifies) {
  DesktopFiles files;
  const std::string path = (dir_ / "Modique" / "look.png").string();
  auto written = files.EncodePngAsync(capture_fakes::ScreenPicture(32, 16), path, true);
  auto bytes = files.EncodePngAsync(capture_fakes::ScreenPicture(8, 8), "", false);
  auto bad = files.EncodePngAsync(eng::PixelImage{}, path + ".bad", false);
  const std::string dropped = (dir_ / "dropped.png").string();
  files.EncodePngAsync(capture_fakes::ScreenPicture(8, 8), dropped, false).reset();

  const eng::PngResult& w = written->Wait();
  EXPECT_TRUE(w.ok) << w.error;
  EXPECT_EQ(w.path, path);
  EXPECT_TRUE(written->Ready());
  const eng::PngResult& b = bytes->Wait();
  ASSERT_TRUE(b.ok) << b.error;
  eng::PixelImage back;
  std::string error;
  ASSERT_TRUE(files.DecodePng(b.png, &back, &error)) << error;
  EXPECT_EQ(back.width, 8);
  EXPECT_FALSE(bad->Wait().ok);
  EXPECT_NE(bad->Wait().error.find("bad picture"), std::string::npos) << bad->Wait().error;
  EXPECT_FALSE(fs::exists(path + ".bad"));

  // Jobs run in order: once a later one is done, the dropped one is on disk.
  files.EncodePngAsync(capture_fakes::ScreenPicture(4, 4), "", false)->Wait();
  std::vector<uint8_t> png;
  ASSERT_TRUE(files.ReadFile(dropped, &png, &error)) << error;
  EXPECT_TRUE(files.DecodePng(png, &back, &error)) << error;
}

}  // namespace
