// Frame statistics and pictures from the outside: the script command `stats`, the closing log
// line of --stats, the picture-cache flag, and a screenshot taken right after a screen loads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "modique_runner.h"

namespace fs = std::filesystem;
using testing_modique::RunProgram;

namespace {

// Gives each test a folder for its script, data and pictures. The process number in its name keeps
// test programs running at the same time apart.
class FramesProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(testing_modique::ModiquePath())) GTEST_SKIP() << "modique is not built";
    dir_ = fs::temp_directory_path() / ("modique-frames-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process number may have left, so old logs cannot
    // satisfy a test.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes the text to a file and runs the program on it with a fixed seed and clock, so runs are
  // repeatable. Extra flags go in before --script.
  testing_modique::Run Script(const std::string& text, std::vector<std::string> extra = {}) {
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the program opens it.
    std::ofstream(dir_ / "run.mqs") << text;
    std::vector<std::string> args{"--headless", "--data-dir", (dir_ / "data").string(), "--seed",
                                  "1",          "--clock",    "2026-03-02T10:00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("--script");
    args.push_back((dir_ / "run.mqs").string());
    return RunProgram(args);
  }
  fs::path dir_;
};

// Counts run from the start of the program, not from the last stats: 12, then 12 + 3 = 15. Times
// and cache figures vary by machine, so only their form is checked.
TEST_F(FramesProgram, StatsPrintsTheFramesRunAndTheFigures) {
  auto r = Script("frames 12\nstats\nframes 3\nstats\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::regex line(
      R"(frames (\d+) work-p50 \d+\.\d\d work-p99 \d+\.\d\d work-max \d+\.\d\d pending \d+ )"
      R"(cache-bytes \d+)");
  std::vector<std::string> counts;
  for (const auto& l : r.outLines()) {
    std::smatch m;
    if (std::regex_search(l, m, line)) counts.push_back(m[1]);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"12", "15"})) << r.out;
}

TEST_F(FramesProgram, StatsFlagWritesPercentilesToTheLogAtExit) {
  auto r = Script("frames 30\n", {"--stats"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir_ / "data" / "modique.log");
  std::stringstream log;
  log << in.rdbuf();
  // 1000 / 60 gives 16.67 ms for a frame. The work time depends on the machine, so below only its
  // label is looked for.
  EXPECT_NE(log.str().find("frame stats: 30 frames; frame time ms p50 16.67"), std::string::npos)
      << log.str();
  EXPECT_NE(log.str().find("main-loop work ms p50"), std::string::npos);
}

TEST_F(FramesProgram, PictureCacheFlagNeedsASize) {
  for (const char* bad : {"0", "-5", "lots", ""}) {
    auto r = RunProgram({"--headless", "--picture-cache", bad, "--script", "-"});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--picture-cache needs a size in MiB"), std::string::npos) << r.err;
  }
  auto r = Script("frames 2\n", {"--picture-cache", "8"});
  EXPECT_EQ(r.status, 0) << r.err;
}

// The screenshot waits for the decodes the screen's first draw asks for.
TEST_F(FramesProgram, ScreenshotRightAfterALoadShowsThePictures) {
  const std::string shot = (dir_ / "shot.png").string();
  auto r = Script("load MainSelection\nscreenshot " + shot + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  SDL_Surface* raw = IMG_Load(shot.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // Four bytes a pixel in the order red, green, blue, alpha, whatever the file held; the byte
  // offsets below rely on it.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  size_t dark = 0, total = 0;
  for (int y = 0; y < s->h; y += 16)
    for (int x = 0; x < s->w; x += 16) {
      // Rows are stepped by pitch and not by width times 4, as a surface may pad its rows.
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // Adds 1 only if all three colours are below 24, so a strong single colour is not taken for
      // black.
      dark += p[0] < 24 && p[1] < 24 && p[2] < 24;
      ++total;
    }
  SDL_FreeSurface(s);
  // Fewer than one sample in ten may be dark: of 1000 samples, 99 pass and 100 fail.
  EXPECT_LT(dark * 10, total) << "mostly black: pictures were not waited for";
}

}  // namespace
