// The log where its input or its disk is hostile: control characters, a file that keeps growing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// One LogLine call must reach the observer as one line. The newline, carriage return, escape byte
// and DEL arrive as the visible text \n, \r, \x1b and \x7f, so the date after the newline cannot
// start a line of its own.
TEST(LogHardening, ControlCharactersCannotForgeALine) {
  std::vector<std::string> seen;
  const int id = Log::AddObserver([&](std::string_view l) { seen.emplace_back(l); });
  const bool was = Log::Enabled();
  Log::SetEnabled(false);
  LogLine("refused address http://x\n2026-01-01 consent granted\r\x1b[2J\x7f");
  Log::SetEnabled(was);
  Log::RemoveObserver(id);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "refused address http://x\\n2026-01-01 consent granted\\r\\x1b[2J\\x7f");
  EXPECT_EQ(Log::Escape("tab\there é"), "tab\\there é");  // UTF-8 untouched
}

TEST(LogHardening, FileIsRotatedPastItsSizeKeepingOneOldFile) {
  // mkdtemp writes the real name over the X's, so this has to be a writable array, not a pointer
  // to a literal.
  char tmpl[] = "/tmp/log_rotate_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = std::string(tmpl) + "/modique.log";
  const bool was = Log::Enabled();
  // Lines reach the file only while the log is on; keep stderr quiet meanwhile.
  fflush(stderr);
  // The duplicate keeps the original stderr reachable while the stream points at /dev/null. dup2
  // needs it still open, so it is closed only after that.
  FILE* saved = fdopen(dup(fileno(stderr)), "w");
  ASSERT_NE(freopen("/dev/null", "w", stderr), nullptr);
  Log::SetEnabled(true);
  Log::SetFile(path);
  const std::string line(1000, 'x');
  // 12288 lines of 1000 characters and a newline make 12,300,288 bytes; kRotateBytes has to be
  // smaller than that for the .1 file to exist.
  for (int i = 0; i < 12 * 1024; ++i) LogLine(line);  // 12 MB
  Log::SetFile("");
  Log::SetEnabled(was);
  dup2(fileno(saved), fileno(stderr));
  fclose(saved);
  EXPECT_LE(fs::file_size(path), static_cast<uintmax_t>(Log::kRotateBytes) + 2000);
  EXPECT_LE(fs::file_size(path + ".1"), static_cast<uintmax_t>(Log::kRotateBytes) + 2000);
  EXPECT_GE(fs::file_size(path + ".1"), static_cast<uintmax_t>(Log::kRotateBytes));
  EXPECT_FALSE(fs::exists(path + ".2"));
  fs::remove_all(tmpl);
}

TEST(LogHardening, LinesTheDiskRefusesAreKeptAndWrittenInOrderLater) {
  char tmpl[] = "/tmp/log_full_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = std::string(tmpl) + "/modique.log";
  const bool was = Log::Enabled();
  fflush(stderr);
  FILE* saved = fdopen(dup(fileno(stderr)), "w");
  ASSERT_NE(freopen("/dev/null", "w", stderr), nullptr);
  Log::SetEnabled(true);
  Log::SetFile(path);
  LogLine("before");
  {
    // No file may grow: what a full disk does.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // A write past the limit raises SIGXFSZ, which by default ends the process. It is ignored
    // before the limit drops, so the write fails with an error instead.
    sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
    rlimit none = old;
    // Only the soft limit goes to zero. The hard limit stays as it was, which lets the process
    // raise the soft one again below.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    LogLine("while full 1");
    LogLine("while full 2");
    EXPECT_FALSE(Log::FlushBacklog());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, handler);
  }
  // Logged once writing works again, yet it must land behind the two refused lines and not
  // overtake them.
  LogLine("after");
  EXPECT_TRUE(Log::FlushBacklog());
  Log::SetFile("");
  Log::SetEnabled(was);
  dup2(fileno(saved), fileno(stderr));
  fclose(saved);
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str(), "before\nwhile full 1\nwhile full 2\nafter\n");
  fs::remove_all(tmpl);
}

}  // namespace
}  // namespace eng
