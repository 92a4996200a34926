// The script driver through the real program on the platform test screen: answers, FAIL and
// ERROR lines with line numbers, exit codes, and the messages that name the target.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/automation/driver.h"
#include "modique_runner.h"

namespace {

using testing_modique::RunModique;

// For tests that start the built program. Without it they are skipped and not failed; the
// word-splitting test below calls the driver directly and so does not use this fixture.
class DriverRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing_modique::ModiquePath()))
      GTEST_SKIP() << "modique is not built at " << testing_modique::ModiquePath();
  }
};

// Words part at spaces and tabs. Quotes keep spaces inside a word, a backslash keeps a quote or
// backslash as it is, and "" still yields a word, an empty one.
TEST(ScriptSplit, WordsQuotesAndEscapes) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"tap Okbtn", {"tap", "Okbtn"}},
      {"  set-text Name   \"Sly Snake 417\" ", {"set-text", "Name", "Sly Snake 417"}},
      {R"(expect-label A "say \"hi\"")", {"expect-label", "A", "say \"hi\""}},
      {R"(expect-log "back\\slash")", {"expect-log", "back\\slash"}},
      {R"(expect-scene "")", {"expect-scene", ""}},
      {"wait\t0.5", {"wait", "0.5"}},
  };
  for (const auto& c : cases) {
    // New for each row, so words from the row before cannot mix in.
    std::vector<std::string> w;
    std::string err;
    ASSERT_TRUE(eng::ScriptDriver::Split(c.line, &w, &err)) << c.line << ": " << err;
    EXPECT_EQ(w, c.words) << c.line;
  }
  std::vector<std::string> w;
  std::string err;
  EXPECT_FALSE(eng::ScriptDriver::Split("expect-label A \"open", &w, &err));
  // A closing quote must end its word; a letter straight after it is refused.
  EXPECT_FALSE(eng::ScriptDriver::Split("expect-label A \"x\"y", &w, &err));
}

// The comment and the blank line are passed over, and load and tap are not counted, which leaves
// two expectations.
TEST_F(DriverRun, PassingScriptExitsZeroWithTheCountLast) {
  auto r = RunModique(
      "load TestScreen\n# a comment\n\ntap TapButton\nexpect-int TestTaps 1\n"
      "expect-label CountLabel \"Taps: 1\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Stops the test here if nothing was printed, since back() on an empty list is undefined.
  ASSERT_FALSE(r.outLines().empty());
  EXPECT_EQ(r.outLines().back(), "2 passed, 0 failed");
}

TEST_F(DriverRun, FailedExpectationsGoOnAndExitOne) {
  auto r = RunModique(
      "load TestScreen\nexpect-int TestTaps 4\nexpect-label CountLabel \"Taps: 9\"\n"
      "tap TapButton\nexpect-int TestTaps 1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("FAIL line 2: expect-int TestTaps 4: expected 4, found no value"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("FAIL line 3: expect-label CountLabel \"Taps: 9\": expected \"Taps: 9\", "
                       "found \"Taps: 0\""),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.outLines().back(), "1 passed, 2 failed");
}

// A command that cannot run ends the script with exit 2; the line is named; later lines never run.
TEST_F(DriverRun, ErrorsNameTheLineAndTheTarget) {
  struct Case {
    const char* command;
    const char* message;
  } cases[] = {
      {"tap NoSuchThing", "ERROR line 2: tap NoSuchThing: no object named NoSuchThing"},
      {"tap Twin", "ERROR line 2: tap Twin: 2 objects are named Twin; use a path"},
      {"tap HiddenButton", "ERROR line 2: tap HiddenButton: HiddenButton is hidden"},
      {"tap LockedButton", "ERROR line 2: tap LockedButton: LockedButton is not interactable"},
      {"tap Title", "ERROR line 2: tap Title: Title has no touch area"},
      {"tap CoveredButton",
       "ERROR line 2: tap CoveredButton: CoveredButton is covered by Canvas/Cover"},
      {"tap Canvas/Nope/Button",
       "ERROR line 2: tap Canvas/Nope/Button: no object at path Canvas/Nope/Button"},
      {"expect-active TestProbe.nothing yes", "TestProbe has no field nothing"},
      {"expect-field NoType.x 1", "unknown component type NoType"},
      {"call TestProbe.Fly", "TestProbe has no bound method Fly"},
      {"call TestProbe.Count 3", "TestProbe.Count takes no argument"},
      {"call Text.Count", "Text has no bound method Count"},
      {"fly away", "ERROR line 2: fly away: unknown command fly"},
      {"wait soon", "ERROR line 2: wait soon: wrong words; usage: wait SECONDS"},
      {"expect-label Title \"open",
       "ERROR line 2: expect-label Title \"open: a quote is not closed"},
      {"key Escape", "unknown key Escape"},
      {"until-scene Elsewhere 0.5",
       "Elsewhere not reached within 0.5 s (the active scene is \"TestScreen\")"},
      {"load NoSuchScreen", "NoSuchScreen did not load"},
      {"expect-field TestProbe.label[0] x", "TestProbe.label is not an array"},
      // Numbers that would wrap once converted are refused.
      {"frames 2147483648", "ERROR line 2: frames 2147483648: 2147483648 is out of range"},
      {"wait 1e12", "ERROR line 2: wait 1e12: 1e12 is out of range"},
      {"until-scene Elsewhere 1e9", "1e9 is out of range"},
      {"clock advance 1e300", "1e300 is out of range"},
      {"set-int TotalCoins 2147483648", "2147483648 is out of range (-2147483648..2147483647)"},
      {"set-int TotalCoins 99999999999999999999", "99999999999999999999 is out of range"},
  };
  for (const auto& c : cases) {
    // The two lines after the command would work on their own and count one pass, so they show
    // whether the script really stopped.
    auto r = RunModique(std::string("load TestScreen\n") + c.command +
                        "\ntap TapButton\nexpect-int TestTaps 1\n");
    EXPECT_EQ(r.status, 2) << c.command << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.command << "\n" << r.err;
    // Zero passes proves that the last expectation was not reached; the count is printed after an
    // error as well.
    EXPECT_EQ(r.outLines().back(), "0 passed, 0 failed") << c.command;
  }
}

// Two different refusals: a command nobody knows is called unknown, while a known one with a wrong
// word answers with its usage.
TEST_F(DriverRun, UnregisteredWorldCommandIsAnError) {
  auto r = RunModique("frobnicate yes\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ERROR line 1: frobnicate yes: unknown command frobnicate"),
            std::string::npos)
      << r.err;
  r = RunModique("network maybe\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("usage: network on|off"), std::string::npos) << r.err;
}

// Store values can be set and checked before any screen is loaded; only the tap, which needs an
// object on a screen, is refused. The pass gained before the error stays in the closing count.
TEST_F(DriverRun, TargetsBeforeTheGameStartsAreErrors) {
  auto r = RunModique("set-int Coins 3\nexpect-int Coins 3\ntap TapButton\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ERROR line 3: tap TapButton: the game is not running yet"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.outLines().back(), "1 passed, 0 failed");
}

// Each command is answered with one line, then the count closes the output. The tap on Twin is an
// error, so the final tap gets no answer.
TEST_F(DriverRun, StandardInputAnswersEveryCommand) {
  auto r = RunModique(
      "load TestScreen\ntap TapButton\nget TestTaps\nget TestProbe.count\n"
      "expect-int TestTaps 2\nget Missing\nexpect-label CountLabel \"Taps: 1\"\ntap Twin\n"
      "tap TapButton\n",
      {}, true);
  EXPECT_EQ(r.status, 2);
  // "get" puts the value after ok, and a key without one, such as Missing, leaves ok alone. Failed
  // expectations and errors both answer with fail; the exit status of 2 tells that an error ended
  // the run.
  std::vector<std::string> want = {"ok",
                                   "ok",
                                   "ok 1",
                                   "ok 1",
                                   "fail expected 2, found 1",
                                   "ok",
                                   "ok",
                                   "fail 2 objects are named Twin; use a path",
                                   "1 passed, 1 failed"};
  // Compared as a whole list, so an extra or missing line fails too.
  EXPECT_EQ(r.outLines(), want) << r.err;
}

TEST_F(DriverRun, FieldsAndStoreValuesAreCompared) {
  auto r = RunModique(
      "load TestScreen\nset-text Name \"Sly Snake 417\"\nexpect-text Name \"Sly Snake 417\"\n"
      "expect-int Name 3\nexpect-text Missing \"\"\nexpect-absent Missing\nexpect-absent Name\n"
      "expect-field TestProbe.count 0\nexpect-field TestProbe.key \"TestTaps\"\n"
      "expect-field TestProbe.target Canvas/Star\nexpect-field-on Canvas/Gem TestDrag.drops 0\n"
      "expect-field-on Gem Image.fillAmount 1.0\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(
      r.err.find("FAIL line 4: expect-int Name 3: expected 3, found the text \"Sly Snake 417\""),
      std::string::npos)
      << r.err;
  // A key without a value is not the same as one holding empty text.
  EXPECT_NE(r.err.find("FAIL line 5"), std::string::npos);
  EXPECT_NE(r.err.find("FAIL line 7: expect-absent Name: expected no value"), std::string::npos);
  EXPECT_EQ(r.outLines().back(), "7 passed, 3 failed");
  // Reading the kind of a key leaves no mismatch line in the log.
  EXPECT_EQ(r.err.find("read as an integer"), std::string::npos) << r.err;
}

}  // namespace
