// The window under a virtual X display: clicks land on the buttons through the letterbox.
// Skipped where xvfb-run or xdotool is missing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "modique_runner.h"

namespace fs = std::filesystem;

namespace {

bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Window, ClicksMapThroughTheLetterbox) {
  if (!fs::exists(testing_modique::ModiquePath())) GTEST_SKIP() << "modique is not built";
  if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
  fs::path dir = fs::temp_directory_path() / ("modique-window-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // An 860 x 700 window shows the 1080 x 1920 screen at scale 700/1920 with bars left and
  // right (233 px each); "Tap me" sits at reference (290, 420), so at (339, 153) in the window.
  std::ofstream(dir / "play.sh") << R"(#!/bin/sh
"$1" --data-dir "$2/data" --screen TestScreen --window 860x700 >"$2/game.txt" 2>&1 &
P=$!
W=$(timeout 60 xdotool search --sync --onlyvisible --name '^Modique$' | head -1)
sleep 2
xdotool mousemove --window "$W" 339 153 click 1
sleep 1
xdotool mousemove --window "$W" 339 153 click 1
sleep 1
# Outside the picture, in the bar: nothing there.
xdotool mousemove --window "$W" 100 153 click 1
sleep 1
kill $P
wait $P
)";
  std::string cmd = "xvfb-run -a -s '-screen 0 900x760x24' sh '" + (dir / "play.sh").string() +
                    "' '" + testing_modique::ModiquePath() + "' '" + dir.string() +
                    "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ofstream(dir / "check.mqs") << "expect-int TestTaps 2\n";
  auto r = testing_modique::RunProgram({"--headless", "--data-dir", (dir / "data").string(),
                                        "--script", (dir / "check.mqs").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  fs::remove_all(dir);
}

}  // namespace
