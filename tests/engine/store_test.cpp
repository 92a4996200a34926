/*
 * Tests the settings store against real files: a test opens a store in its own temporary folder,
 * writes, destroys the store to close it, and reopens it to see what reached the disk. Log lines
 * are gathered through an observer, so a test can check what the store reported as well as what it
 * returned. Damage is made by rewriting or cutting settings.db directly, and failing commits by
 * lowering the process's file size limit. The order of closing matters: the folder stays locked
 * while a store lives, so a test must reset one store before it can open the next on the same
 * folder.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/store/log.h"
#include "platform/folder_locks.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Lives for the whole run, so it outlasts the stores opened with it; a forked child works on its
// own copy.
plat::FlockFolderLocks folderLocks;

// A fresh data folder per test, and every log line the test produced.
class StoreTest : public ::testing::Test {
 protected:
  // The log is switched off here, yet tests still find their lines in lines_: they rely on
  // observers being called even while the log is disabled.
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/store_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    wasEnabled_ = Log::Enabled();
    Log::SetEnabled(false);
    observer_ = Log::AddObserver([this](std::string_view line) { lines_.emplace_back(line); });
  }
  void TearDown() override {
    if (getenv("STORE_TEST_SHOW_LOG"))
      for (auto& l : lines_) fprintf(stderr, "LOG| %s\n", l.c_str());
    // The observer captures this, so it must be gone before the fixture is destroyed.
    Log::RemoveObserver(observer_);
    Log::SetEnabled(wasEnabled_);
    // With an error code remove_all reports a failure instead of throwing, so a cleanup problem
    // cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A null store is recorded as a failure with the store's own error text but is still returned:
  // the fatal ASSERT macros work only in functions returning void.
  std::unique_ptr<SettingsStore> OpenStore() {
    std::string error;
    auto store = SettingsStore::Open(dir_, folderLocks, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  // Searches for a substring in what was logged since the start of the test or the last
  // lines_.clear(). Tests clear first when older lines could satisfy the search.
  bool Logged(const std::string& text) const {
    for (auto& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::string DbPath() const { return dir_ + "/settings.db"; }

  // The rfind call with position 0 is a prefix test. Directory order is unspecified, so callers
  // check that there is exactly one match before using the first.
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
        found.push_back(e.path());
    return found;
  }

  std::string dir_;
  std::vector<std::string> lines_;
  int observer_ = 0;
  bool wasEnabled_ = true;
};

TEST_F(StoreTest, FreshStoreReadsDefaults) {
  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("TotalCoins"), 0);
  EXPECT_EQ(store->ReadInt("ratePopupCount", 1), 1);
  EXPECT_EQ(store->ReadText("Tagname"), "");
  EXPECT_EQ(store->ReadText("Tagname", "Immature"), "Immature");
  // Checked after the reads on purpose: a read that fell back to its default must not have created
  // the key.
  EXPECT_FALSE(store->Contains("TotalCoins"));
}

TEST_F(StoreTest, ValuesSurviveReopen) {
  {
    auto store = OpenStore();
    store->WriteInt("TotalCoins", 1250);
    store->WriteInt("XpAmount", -7);
    // Both ends of the 32-bit range must come back unchanged, which a narrower or unsigned column
    // conversion would break.
    store->WriteInt("Max", INT32_MAX);
    store->WriteInt("Min", INT32_MIN);
    store->WriteText("Tagname", "Skilled");
    store->WriteText("Empty", "");
    store->WriteText("Unicode", "Crème brûlée \xF0\x9F\x91\x97");
    store->WriteInt("TotalCoins", 1300);            // the later write wins
    EXPECT_EQ(store->ReadInt("TotalCoins"), 1300);  // visible at once
  }
  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("TotalCoins"), 1300);
  EXPECT_EQ(store->ReadInt("XpAmount"), -7);
  EXPECT_EQ(store->ReadInt("Max"), INT32_MAX);
  EXPECT_EQ(store->ReadInt("Min"), INT32_MIN);
  EXPECT_EQ(store->ReadText("Tagname"), "Skilled");
  // An empty text is a stored value, not an absent one, so the default "x" must not replace it.
  EXPECT_TRUE(store->Contains("Empty"));
  EXPECT_EQ(store->ReadText("Empty", "x"), "");
  EXPECT_EQ(store->ReadText("Unicode"), "Crème brûlée \xF0\x9F\x91\x97");
}

// The keys differ only in case, spacing, a tab or a suffix, so trimming or case folding would make
// two of them share a value. If the lower and upper case forms at indexes 5 and 6 were one key,
// index 5 would read 106 instead of 105. The offset of 100 keeps the first key's value apart from
// the default 0.
TEST_F(StoreTest, KeysAreUsedExactlyAsGiven) {
  const std::vector<std::string> keys = {
      "Multi-International Celebrity",
      "Multi-International Celebrity ",
      " Multi-International Celebrity",
      "Multi-International  Celebrity",
      "Multi International Celebrity",
      "multi-international celebrity",
      "MULTI-INTERNATIONAL CELEBRITY",
      "Multi-International CelebrityScore",
      "",
      " ",
      "a\tb",
      "a b",
  };
  {
    auto store = OpenStore();
    for (size_t i = 0; i < keys.size(); ++i) store->WriteInt(keys[i], static_cast<int>(i) + 100);
  }
  auto store = OpenStore();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->ReadInt(keys[i]), static_cast<int>(i) + 100) << "key [" << keys[i] << "]";
  }
  // The start of several stored keys is not itself a key.
  EXPECT_FALSE(store->Contains("Multi-International"));
}

TEST_F(StoreTest, ReadingTheOtherKindYieldsTheDefaultAndLogs) {
  {
    auto store = OpenStore();
    store->WriteText("TIMED_UNLOCK_", "12345");
    store->WriteInt("TotalCoins", 40);
  }
  // Reopened, so the kinds checked below come from the file and not from what the first store
  // remembered.
  auto store = OpenStore();
  // The text consists of digits, but it is not converted: the caller gets its default 9, not
  // 12345.
  EXPECT_EQ(store->ReadInt("TIMED_UNLOCK_", 9), 9);
  EXPECT_TRUE(Logged("\"TIMED_UNLOCK_\" holds a text, read as an integer"));
  EXPECT_EQ(store->ReadText("TotalCoins", "none"), "none");
  EXPECT_TRUE(Logged("\"TotalCoins\" holds an integer, read as a text"));
  // Cleared so that the emptiness check below proves that KindOf asks without logging a mismatch.
  lines_.clear();
  EXPECT_EQ(store->KindOf("TIMED_UNLOCK_"), SettingsStore::Kind::Text);
  EXPECT_EQ(store->KindOf("TotalCoins"), SettingsStore::Kind::Int);
  EXPECT_EQ(store->KindOf("Absent"), SettingsStore::Kind::Absent);
  EXPECT_TRUE(lines_.empty());
  // The value itself is untouched.
  EXPECT_TRUE(store->Contains("TIMED_UNLOCK_"));
  EXPECT_EQ(store->ReadText("TIMED_UNLOCK_"), "12345");
  EXPECT_EQ(store->ReadInt("TotalCoins"), 40);
}

// A key holds one value of one kind. The integer takes the place of the text, and the reopened
// store shows that the change reached the file.
TEST_F(StoreTest, WritingTheOtherKindReplacesTheValueAndLogs) {
  {
    auto store = OpenStore();
    store->WriteText("Score", "high");
    store->WriteInt("Score", 3);
    EXPECT_TRUE(Logged("\"Score\" held a text and now holds an integer"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("Score"), 3);
}

TEST_F(StoreTest, InMemoryStoreWritesNoFile) {
  auto store = SettingsStore::InMemory();
  store->WriteInt("TotalCoins", 5);
  store->WriteText("MyId", "Sly Snake 417");
  EXPECT_EQ(store->ReadInt("TotalCoins"), 5);
  EXPECT_EQ(store->ReadText("MyId"), "Sly Snake 417");
  // Flushing and checkpointing must be harmless when there is no file behind the store.
  EXPECT_TRUE(store->FlushPending());
  store->Checkpoint();
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(StoreTest, SecondOpenerIsRefused) {
  auto first = OpenStore();
  first->WriteInt("TotalCoins", 10);

  std::string error;
  // Refused even inside one process and through the same lock object, so a second store cannot
  // slip in beside the first.
  EXPECT_EQ(SettingsStore::Open(dir_, folderLocks, &error), nullptr);
  EXPECT_NE(error.find("in use by another process"), std::string::npos) << error;
  EXPECT_NE(error.find(dir_), std::string::npos) << error;

  // A real second process is refused as well.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string e;
    // The child's verdict travels as its exit status, 0 for a refusal that came with an error
    // text. _exit skips destructors, so the child never closes its inherited copy of the first
    // store's database, and it does not go on to run the remaining tests.
    _exit(SettingsStore::Open(dir_, folderLocks, &e) == nullptr && !e.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  first.reset();  // closing frees the folder
  auto again = OpenStore();
  EXPECT_EQ(again->ReadInt("TotalCoins"), 10);
}

// Each write is committed on its own, so 3000 of them append at least 3000 frames to the log if
// nothing folds it meanwhile.
TEST_F(StoreTest, AutomaticCheckpointIsOffAndCheckpointFoldsTheLog) {
  auto store = OpenStore();
  // Far past the 1000-page point where SQLite would checkpoint by itself inside a write.
  for (int i = 0; i < 3000; ++i) store->WriteInt("k" + std::to_string(i % 50), i);
  const auto wal = DbPath() + "-wal";
  // A frame is a page plus a 24-byte header, so the bound is 2000 * 1048 = 2,096,000 bytes, about
  // twice what a checkpoint at 1000 such pages would leave.
  EXPECT_GT(fs::file_size(wal),
            2000u * (1024u + 24u));  // 2000 frames of the smallest page size used
  store->Checkpoint();
  EXPECT_EQ(fs::file_size(wal), 0u);
  // Shows that the emptied log takes new writes and that they survive closing.
  store->WriteInt("after", 1);
  store.reset();
  auto reopened = OpenStore();
  // Key k49 was last written at i = 2999, the last i with i % 50 == 49.
  EXPECT_EQ(reopened->ReadInt("k49"), 2999);
  EXPECT_EQ(reopened->ReadInt("after"), 1);
}

// ---- damaged files ----

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that cannot be opened yields an empty string, not an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The result is a sound SQLite file, so only its tables can tell the store that it is not its own.
void MakeForeignDb(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// damage runs on a closed store's file. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct DamageCase {
  const char* name;
  std::function<void(StoreTest* t, const std::string& db)> damage;
};

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarts) {
  {
    auto store = OpenStore();
    // The values alone take 400 * 40 = 16,000 bytes, so the file reaches well past 4096 bytes and
    // the cases that cut or overwrite it there really destroy data.
    for (int i = 0; i < 400; ++i)
      store->WriteText("item" + std::to_string(i), std::string(40, 'x'));
  }  // closed: the log is folded into the file
  GetParam().damage(this, DbPath());
  // Read before the store opens again, since opening moves the file away; the copy is what the
  // file set aside is compared with.
  const std::string damagedBytes = ReadBytes(DbPath());
  lines_.clear();

  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  const auto aside = Aside();
  // Fatal, because aside[0] is used next.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0].string()), damagedBytes);  // kept exactly as found
  EXPECT_TRUE(Logged("is damaged")) << (lines_.empty() ? "" : lines_[0]);
  EXPECT_TRUE(Logged("moved aside as " + aside[0].filename().string()));

  EXPECT_FALSE(store->Contains("item1"));
  store->WriteInt("TotalCoins", 77);
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->ReadInt("TotalCoins"), 77);
  EXPECT_EQ(Aside().size(), 1u);  // the fresh store is not taken for damaged
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        DamageCase{
            "TruncatedToHalf",
            [](StoreTest*, const std::string& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
        DamageCase{"TruncatedToOnePage",
                   [](StoreTest*, const std::string& db) { fs::resize_file(db, 4096); }},
        DamageCase{"TruncatedInsideTheHeader",
                   [](StoreTest*, const std::string& db) { fs::resize_file(db, 50); }},
        DamageCase{"Garbage",
                   [](StoreTest*, const std::string& db) {
                     // The fixed seed gives the same bytes on every run.
                     std::mt19937 gen(7);
                     std::string bytes(8192, '\0');
                     for (auto& c : bytes) c = static_cast<char>(gen());
                     WriteBytes(db, bytes);
                   }},
        DamageCase{"PlainText",
                   [](StoreTest*, const std::string& db) { WriteBytes(db, "TotalCoins=100\n"); }},
        DamageCase{"PagesOverwritten",
                   [](StoreTest*, const std::string& db) {
                     std::string bytes = ReadBytes(db);
                     // The first 4096 bytes stay intact, so the file still starts with a valid
                     // header and the damage shows only in what follows.
                     for (size_t i = 4096; i < bytes.size(); i += 7)
                       bytes[i] = static_cast<char>(0xA5);
                     WriteBytes(db, bytes);
                   }},
        DamageCase{"ForeignSchema",
                   [](StoreTest*, const std::string& db) {
                     // The store's own file goes first; otherwise the statements would add a table
                     // to a valid store.
                     fs::remove(db);
                     MakeForeignDb(
                         db,
                         "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores "
                         "VALUES('a', 1);");
                   }},
        DamageCase{"ForeignTableNamedSettings",
                   [](StoreTest*, const std::string& db) {
                     fs::remove(db);
                     MakeForeignDb(db, "CREATE TABLE settings(id INTEGER PRIMARY KEY, blob BLOB);");
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// SQLite takes a file of zero length for a new database, so there is nothing to keep and nothing
// to report.
TEST_F(StoreTest, EmptyFileIsAFreshStoreNotDamage) {
  WriteBytes(DbPath(), "");
  auto store = OpenStore();
  EXPECT_TRUE(Aside().empty());
  store->WriteInt("a", 1);
  store.reset();
  EXPECT_EQ(OpenStore()->ReadInt("a"), 1);
}

// ---- writes that cannot be committed ----

// Makes every file growth fail, as a full disk does (works for root, unlike a read-only folder).
class DiskFull {
 public:
  // Growing a file past the limit raises SIGXFSZ, which by default kills the process; ignored, it
  // lets the write fail with an error the store can handle. Only the soft limit drops, so an
  // unprivileged process may raise it again. The limit covers the whole process, so other files
  // cannot grow either while this object lives.
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~DiskFull() { End(); }
  // Runs at most once, and lifts the limit before the old signal handler returns, so no write can
  // meet the limit with the default action in force.
  void End() {
    if (ended_) return;
    ended_ = true;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
  bool ended_ = false;
};

// The four occasions on which a store is expected to commit writes it had to hold back.
enum class FlushBy { FlushPending, LaterWrite, Checkpoint, Closing };

class PendingTest : public StoreTest, public ::testing::WithParamInterface<FlushBy> {};

TEST_P(PendingTest, UncommittedWritesAreKeptAndCommittedLater) {
  auto store = OpenStore();
  store->WriteInt("TotalCoins", 100);
  store->Checkpoint();  // an empty log: the next commit must grow a file
  {
    DiskFull full;
    lines_.clear();
    store->WriteInt("TotalCoins", 250);
    store->WriteText("Tagname", "Expert");
    EXPECT_EQ(store->ReadInt("TotalCoins"), 250);  // reads see the write
    EXPECT_EQ(store->ReadText("Tagname"), "Expert");
    EXPECT_TRUE(Logged("could not save \"TotalCoins\""));
    EXPECT_TRUE(Logged("could not save \"Tagname\""));
    // False means that writes are still waiting; they stay readable and are not dropped by the
    // failed attempt.
    EXPECT_FALSE(store->FlushPending());
  }
  // The limit was lifted at the end of the block above, so each way can now succeed.
  switch (GetParam()) {
    case FlushBy::FlushPending:
      EXPECT_TRUE(store->FlushPending());
      break;
    case FlushBy::LaterWrite:
      // This commit must carry the two waiting writes along with its own.
      store->WriteInt("LevelPlayed", 1);
      EXPECT_TRUE(store->FlushPending());  // nothing left
      break;
    case FlushBy::Checkpoint:
      store->Checkpoint();
      EXPECT_TRUE(store->FlushPending());
      break;
    case FlushBy::Closing:
      // Nothing to do here: the reset below has to save the waiting writes by itself.
      break;
  }
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->ReadInt("TotalCoins"), 250);
  EXPECT_EQ(reopened->ReadText("Tagname"), "Expert");
  if (GetParam() == FlushBy::LaterWrite) {
    EXPECT_EQ(reopened->ReadInt("LevelPlayed"), 1);
  }
  EXPECT_TRUE(Aside().empty());  // a full disk is not damage
}

INSTANTIATE_TEST_SUITE_P(Ways, PendingTest,
                         ::testing::Values(FlushBy::FlushPending, FlushBy::LaterWrite,
                                           FlushBy::Checkpoint, FlushBy::Closing));

TEST_F(StoreTest, FolderThatCannotBeWrittenAtOpenKeepsWritesUntilItCan) {
  std::unique_ptr<SettingsStore> store;
  {
    DiskFull full;
    // Opening succeeds although no file can grow, and the store then serves reads from memory.
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->WriteInt("TotalCoins", 30);
    EXPECT_EQ(store->ReadInt("TotalCoins"), 30);
    EXPECT_FALSE(store->FlushPending());
  }
  EXPECT_TRUE(store->FlushPending());
  store.reset();
  EXPECT_EQ(OpenStore()->ReadInt("TotalCoins"), 30);
  EXPECT_TRUE(Aside().empty());
}

TEST_F(StoreTest, FileDamagedWhileUnwritableIsReplacedWithEverythingTheGameHasSeen) {
  auto store = OpenStore();
  store->WriteInt("TotalCoins", 100);  // committed to the file that will be lost
  store->Checkpoint();
  {
    DiskFull full;
    store->WriteInt("LevelPlayed", 4);  // pending
  }
  // Comes after the limit is lifted, because this write has to grow the file itself. The store is
  // still open, so it finds the damage only when it next commits.
  WriteBytes(DbPath(), "not a database any more, not a database any more, not a database any more");
  EXPECT_TRUE(store->FlushPending());
  EXPECT_EQ(Aside().size(), 1u);
  store.reset();
  auto reopened = OpenStore();
  // The committed 100 was no longer in the file, so the store must have rewritten it from memory
  // along with the pending value.
  EXPECT_EQ(reopened->ReadInt("TotalCoins"), 100);
  EXPECT_EQ(reopened->ReadInt("LevelPlayed"), 4);
}

// ---- a committed write survives the process being killed ----

TEST_F(StoreTest, CommittedWritesSurviveSigkill) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    std::string error;
    auto store = SettingsStore::Open(dir_, folderLocks, &error);
    if (!store) _exit(3);
    // Has no end of its own: the child writes until it is killed or the pipe fails.
    for (int i = 0;; ++i) {
      store->WriteInt("count", i);
      store->WriteText("key" + std::to_string(i), "v" + std::to_string(i));
      // Acknowledged only once both writes have returned.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  }
  // With its own write end open the parent would never see the end of the pipe, and the draining
  // loop below would hang.
  close(pipeFds[1]);
  int last = -1, got = 0;
  while (last < 3000 && read(pipeFds[0], &got, sizeof got) == sizeof got) last = got;
  ASSERT_GE(last, 3000) << "the writer died early";
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells a death by signal from the child's own exits with status 3 or 4.
  ASSERT_TRUE(WIFSIGNALED(status));
  while (read(pipeFds[0], &got, sizeof got) == sizeof got)
    last = got;  // acknowledged before the kill
  close(pipeFds[0]);

  auto store = OpenStore();
  ASSERT_NE(store, nullptr);  // the dead writer's lock is gone
  EXPECT_TRUE(Aside().empty());
  // May exceed last: the child can have committed the next count and been killed before
  // acknowledging it.
  EXPECT_GE(store->ReadInt("count", -1), last);
  for (int i = 0; i <= last; ++i)
    ASSERT_EQ(store->ReadText("key" + std::to_string(i)), "v" + std::to_string(i));
}

}  // namespace
}  // namespace eng
