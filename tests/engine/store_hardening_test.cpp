// The store where the disk will not take its writes: a read-only folder or file, a full disk, a
// write-ahead log that grows on one long screen.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/log.h"
#include "engine/store/store.h"
#include "platform/folder_locks.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Lives at namespace scope, so it outlasts every store opened with it.
plat::FlockFolderLocks folderLocks;

// Gives each test its own temporary folder and gathers log lines through an observer.
class StoreHardeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this has to be a writable array.
    char tmpl[] = "/tmp/store_hard_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // mkdtemp makes the folder private to its owner; the forked child may run under another user
    // id and must get in.
    chmod(dir_.c_str(), 0755);
    wasEnabled_ = Log::Enabled();
    Log::SetEnabled(false);
    observer_ = Log::AddObserver([this](std::string_view line) { lines_.emplace_back(line); });
  }
  void TearDown() override {
    if (getenv("STORE_TEST_SHOW_LOG"))
      for (auto& l : lines_) fprintf(stderr, "LOG| %s\n", l.c_str());
    Log::RemoveObserver(observer_);
    Log::SetEnabled(wasEnabled_);
    // A test may leave the folder without write permission, and its entries could then not be
    // removed.
    chmod(dir_.c_str(), 0755);
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup does not break the test.
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<SettingsStore> Open() {
    std::string error;
    auto s = SettingsStore::Open(dir_, folderLocks, &error);
    EXPECT_NE(s, nullptr) << error;
    return s;
  }
  // A store left by an earlier session, closed cleanly.
  void SeedProgress() {
    auto s = Open();
    s->WriteInt("XplevelNo", 7);
    s->WriteInt("TotalCoins", 500);
    s->WriteText("Tagname", "Expert");
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines_)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }

  std::string dir_;
  std::vector<std::string> lines_;
  int observer_ = 0;
  bool wasEnabled_ = true;
};

enum class ReadOnly { Folder, File };

class ReadOnlyStoreTest : public StoreHardeningTest,
                          public ::testing::WithParamInterface<ReadOnly> {};

// The store runs in a forked child that may lose its privileges, while the parent changes the file
// and permissions around it. Two pipes set the order: the child opens, writes and reports on
// ready; the parent edits the file, restores write access and answers on go; the child then
// flushes.
TEST_P(ReadOnlyStoreTest, ShowsRealProgressTellsOnceAndWritesOnlyChangedKeysLater) {
  SeedProgress();
  const std::string db = dir_ + "/settings.db";
  // In the first case the file may be written but nothing can be created beside it; in the second
  // only the file itself is closed to writes.
  if (GetParam() == ReadOnly::Folder) {
    chmod(db.c_str(), 0644);
    chmod(dir_.c_str(), 0555);
  } else {
    chmod(dir_.c_str(), 0777);
    chmod(db.c_str(), 0444);
  }
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t pid = fork();
  if (pid == 0) {
    // Root is not held back by permission bits, so the child gives it up. The group goes first,
    // because after setuid the process may no longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // Test assertions in the child would not reach the parent's report, so failures are counted
    // and returned as the exit status. 100 and above mean the setup failed.
    int failed = 0;
    std::string error;
    auto s = SettingsStore::Open(dir_, folderLocks, &error);
    if (!s) _exit(101);
    failed += s->ReadInt("XplevelNo") != 7;  // the real progress, not a new player's
    failed += s->ReadText("Tagname") != "Expert";
    s->WriteInt("TotalCoins", 650);  // a change of this session
    s->WriteInt("TotalCoins", 700);
    failed += s->ReadInt("TotalCoins") != 700;
    const std::string notice = s->TakeNotice();
    failed += notice.find("progress cannot be saved") == std::string::npos;
    failed += !s->TakeNotice().empty();  // once
    // A flush that claims success while the store is read-only counts as a failure.
    failed += s->FlushPending();
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(102);
    if (read(go[0], &c, 1) != 1) _exit(103);  // the folder is writable now
    failed += !s->FlushPending();
    if (failed && getenv("STORE_TEST_SHOW_LOG"))
      for (auto& l : lines_) fprintf(stderr, "CHILD| %s\n", l.c_str());
    // Skips destructors and TearDown, so the child does not remove the folder the parent still
    // uses.
    _exit(failed);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  {
    // Meanwhile the file changes under the game (a backup of the progress restored, say).
    sqlite3* raw = nullptr;
    // Goes around the store, so the child still holds 7 in memory while the file says 8. Writing
    // every key back later would undo this.
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "UPDATE settings SET value = 8 WHERE key = 'XplevelNo'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
  }
  // Both permissions must be open before the byte on go lets the child flush.
  chmod(dir_.c_str(), 0777);
  chmod(db.c_str(), 0666);
  ASSERT_EQ(write(go[1], &c, 1), 1);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto s = Open();
  EXPECT_EQ(s->ReadInt("TotalCoins"), 700);  // changed this session: written once writable
  EXPECT_EQ(s->ReadInt("XplevelNo"), 8);     // not changed: never written over
  EXPECT_EQ(s->ReadText("Tagname"), "Expert");
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnly::Folder, ReadOnly::File));

// Makes every file growth fail, as a full disk does.
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // turns into a failed write that the code under test can handle.
    old_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~DiskFull() {
    // The limit goes back before the signal handler, so no write can meet the limit with the
    // default action in place.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  sighandler_t old_;
};

TEST_F(StoreHardeningTest, FullDiskToldOnceLogKeptInMemoryAndNothingLostWhenSpaceReturns) {
  const std::string logPath = dir_ + "/modique.log";
  Log::SetEnabled(true);
  Log::SetFile(logPath);
  auto s = Open();
  s->WriteInt("TotalCoins", 10);
  s->Checkpoint();
  {
    DiskFull full;
    // The last value is 11 + 49 = 60, the one that must be on disk in the end.
    for (int i = 0; i < 50; ++i) s->WriteInt("TotalCoins", 11 + i);
    s->WriteText("Tagname", "Master");
    LogLine("while full: a line the disk refused");
    EXPECT_NE(s->TakeNotice().find("progress cannot be saved until there is space"),
              std::string::npos);
    EXPECT_EQ(s->TakeNotice(), "");  // one toast, not one per write
    // Counted by key, not by write: fifty changes of TotalCoins and one of Tagname make 2.
    EXPECT_EQ(s->PendingCount(), 2);
    EXPECT_FALSE(s->FlushPending());
    EXPECT_FALSE(Log::FlushBacklog());
  }
  EXPECT_TRUE(Log::FlushBacklog());
  s->Checkpoint();  // a screen change
  EXPECT_EQ(s->PendingCount(), 0);
  // Closed before the second Open, so the values below come from the disk and not from this
  // store's memory.
  s.reset();
  Log::SetFile("");
  Log::SetEnabled(false);
  auto again = Open();
  EXPECT_EQ(again->ReadInt("TotalCoins"), 60);
  EXPECT_EQ(again->ReadText("Tagname"), "Master");
  std::string text;
  {
    FILE* f = fopen(logPath.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
  }
  EXPECT_NE(text.find("while full: a line the disk refused"), std::string::npos);
  // The report of the failed save could not be written at the time either, so it must have come
  // through the backlog.
  EXPECT_NE(text.find("could not save \"TotalCoins\""), std::string::npos);
}

TEST_F(StoreHardeningTest, WriteAheadLogIsFoldedBackAtAQuietMomentPastItsLimit) {
  auto s = Open();
  const std::string wal = dir_ + "/settings.db-wal";
  int64_t largest = 0;
  for (int i = 0; i < 12000; ++i) {
    s->WriteInt("TotalCoins", i);
    if (i % 100 == 0) {
      // The only call here that gives the store a quiet moment. Up to 100 commits pile up between
      // two of them, which is why the limit below has 1 MiB of slack.
      s->Idle();
      std::error_code ec;
      // On error file_size returns the largest unsigned value, which becomes -1 here, so a missing
      // file never raises the maximum.
      largest = std::max<int64_t>(largest, static_cast<int64_t>(fs::file_size(wal, ec)));
    }
  }
  // 12,000 commits of about one page each would be over 12 MB.
  EXPECT_LT(largest, SettingsStore::kCheckpointBytes + (1 << 20));
  // Proves that a log file was really measured; otherwise the upper bound would pass on nothing.
  EXPECT_GT(largest, 0);
  s.reset();
  EXPECT_EQ(Open()->ReadInt("TotalCoins"), 11999);
}

}  // namespace
}  // namespace eng
