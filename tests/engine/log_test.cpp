/*
 * Follows a logged line to the three places it can go: observers, stderr and a file. Observers get
 * it whether the switch is on or off, the other two only while it is on. Switch, file and
 * observers belong to the whole process, so the fixture puts the first two back after each test. A
 * test that adds an observer removes it itself, because the callback writes to that test's locals.
 */
#include "engine/store/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { wasEnabled_ = Log::Enabled(); }
  void TearDown() override {
    Log::SetFile("");
    Log::SetEnabled(wasEnabled_);
  }
  bool wasEnabled_ = true;
};

TEST_F(LogTest, ObserversSeeEveryLineWhateverTheSwitch) {
  std::vector<std::string> seen;
  const int id = Log::AddObserver([&](std::string_view line) { seen.emplace_back(line); });
  Log::SetEnabled(false);
  LogLine("level ", 3, " done");
  Log::SetEnabled(true);
  testing::internal::CaptureStderr();
  Log::Line("second");
  const std::string err = testing::internal::GetCapturedStderr();
  Log::RemoveObserver(id);
  Log::Line("not seen");
  EXPECT_EQ(seen, (std::vector<std::string>{"level 3 done", "second"}));
  // The newline is added on the way to stderr; the observer got the same line without it.
  EXPECT_EQ(err, "second\n");
}

TEST_F(LogTest, SwitchOffSilencesStderrAndFile) {
  // The process id keeps test runs going on at the same time out of each other's file.
  const std::string path = testing::TempDir() + "log_test_" + std::to_string(getpid()) + ".txt";
  std::filesystem::remove(path);
  Log::SetFile(path);
  Log::SetEnabled(true);
  testing::internal::CaptureStderr();
  Log::Line("one");
  Log::SetEnabled(false);
  Log::Line("two");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "one\n");
  Log::SetFile("");
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "one\n");
  std::filesystem::remove(path);
}

TEST_F(LogTest, ObserverMayLogAndRemoveItself) {
  std::vector<std::string> seen;
  const int watcher = Log::AddObserver([&](std::string_view line) { seen.emplace_back(line); });
  // Declared ahead of the callback, which captures it by reference: the id is known only once
  // AddObserver returns.
  int id = 0;
  int calls = 0;
  id = Log::AddObserver([&](std::string_view line) {
    ++calls;
    if (line == "first") {
      // Both calls enter Log again while it is still delivering "first". The observer is already
      // removed when it logs, so the nested line goes to the watcher alone and calls stays at 1.
      Log::RemoveObserver(id);  // its own call finishes safely
      Log::Line("from the observer");
    }
  });
  Log::SetEnabled(false);
  Log::Line("first");
  Log::Line("after");
  Log::RemoveObserver(watcher);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "from the observer", "after"}));
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
  Log::SetEnabled(false);
  std::mutex m;
  std::vector<std::string> seen;
  const int id = Log::AddObserver([&](std::string_view line) {
    // Four threads log at once; the lock protects the vector without relying on Log to call
    // observers one at a time.
    std::lock_guard lock(m);
    seen.emplace_back(line);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) LogLine("thread ", t, " line ", i);
    });
  // After the joins no callback can be running, so seen is read below without the lock.
  for (auto& th : threads) th.join();
  Log::RemoveObserver(id);
  ASSERT_EQ(seen.size(), 2000u);
  for (auto& line : seen) ASSERT_EQ(line.rfind("thread ", 0), 0u) << line;
}

}  // namespace
}  // namespace eng
