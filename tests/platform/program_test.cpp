// The program's command line: content checks, bad flags, a missing display, a busy data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "modique_runner.h"

namespace fs = std::filesystem;
using testing_modique::RunProgram;

namespace {

// Runs the built program with different arguments and environments, and judges it by its exit
// status and by what it prints. Here 0 is success, 1 means the content check found faults, and 2
// means the program could not start with what it was given. Tests that need a folder make their
// own path under the temporary directory and remove it at the end. Where the binary is missing,
// the fixture skips the test before its body runs.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(testing_modique::ModiquePath())) GTEST_SKIP() << "modique is not built";
  }
};

TEST_F(Program, CheckContentNamesTheFileAndObjectOfEachFault) {
  // The process id keeps runs at the same time apart; remove_all clears what a run that died early
  // may have left under the same id.
  fs::path c = fs::temp_directory_path() / ("modique-check-content-" + std::to_string(getpid()));
  fs::remove_all(c);
  fs::create_directories(c / "screens");
  fs::create_directories(c / "prefabs");
  fs::create_directories(c / "catalogue");
  // remove_all at the end deletes these links, not the folders they point to.
  for (const char* sub : {"pictures", "fonts", "sounds"})
    fs::create_symlink(fs::path(MODIQUE_CONTENT_DIR) / sub, c / sub);
  // copy_file throws on a missing source, so a catalogue file the content lacks is passed over.
  for (const char* f : {"wardrobe.json", "events.json", "names.json", "texts.json"})
    if (fs::exists(fs::path(MODIQUE_CONTENT_DIR) / "catalogue" / f))
      fs::copy_file(fs::path(MODIQUE_CONTENT_DIR) / "catalogue" / f, c / "catalogue" / f);
  std::ofstream(c / "screens/Good.json") << R"({"objects": [{"name": "A"}]})";
  // The bad picture sits on a child object, so the report has to give the whole path, Canvas/Pic.
  std::ofstream(c / "screens/Bad.json")
      << R"({"objects": [{"name": "Canvas", "children": [{"name": "Pic",
           "components": [{"type": "Image", "picture": "no/such/picture"}]}]}]})";
  auto r = RunProgram({"--check-content"}, {"MODIQUE_CONTENT=" + c.string()});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("Bad.json"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Canvas/Pic"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Good.json"), std::string::npos) << r.out;
  // With the faulty screen gone the same folder must pass, which pins the earlier status 1 on
  // Bad.json.
  fs::remove(c / "screens/Bad.json");
  r = RunProgram({"--check-content"}, {"MODIQUE_CONTENT=" + c.string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  fs::remove_all(c);
}

TEST_F(Program, TheShippedContentChecksClean) {
  auto r = RunProgram({"--check-content"});
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(Program, BadCommandLinesExitTwo) {
  // The seed and clock cases carry a complete headless command line, so only the bad value can be
  // the cause.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--bogus"},
           {"--headless"},
           {"--seed", "-3", "--headless", "--script", "-"},
           {"--clock", "yesterday", "--headless", "--script", "-"},
           {"--data-dir"},
           {"--window", "12x"}}) {
    auto r = RunProgram(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.err.find("modique: "), std::string::npos) << args[0];
  }
  EXPECT_EQ(RunProgram({"--help"}).status, 0);
  EXPECT_NE(RunProgram({"--version"}).out.find("modique "), std::string::npos);
}

TEST_F(Program, NoDisplaySuggestsHeadless) {
  fs::path data = fs::temp_directory_path() / ("modique-nodisplay-" + std::to_string(getpid()));
  // An unreachable X display and no Wayland: the window cannot open.
  auto r = RunProgram({"--data-dir", data.string(), "--config",
                       std::string(MODIQUE_SOURCE_DIR) + "/tests/content/config/loopback.json"},
                      {"DISPLAY=:93", "WAYLAND_DISPLAY=none-such", "SDL_VIDEODRIVER=x11"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  fs::remove_all(data);
}

TEST_F(Program, MissingScriptFileIsAnError) {
  fs::path data = fs::temp_directory_path() / ("modique-noscript-" + std::to_string(getpid()));
  auto r =
      RunProgram({"--headless", "--data-dir", data.string(), "--script", "/nonexistent/x.mqs"});
  EXPECT_EQ(r.status, 2);
  // A rejected flag also ends with 2; the path in the message shows that the script file was the
  // cause.
  EXPECT_NE(r.err.find("/nonexistent/x.mqs"), std::string::npos);
  fs::remove_all(data);
}

}  // namespace
