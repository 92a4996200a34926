// SIGTERM quits the game as the window's close button does: pending writes committed, the store
// folded back, a clean exit; with the disk still full the exit message counts what was lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/store/store.h"
#include "modique_runner.h"
#include "platform/folder_locks.h"

namespace {

namespace fs = std::filesystem;

// The program on `--script -`, one command at a time.
class Interactive {
 public:
  explicit Interactive(const std::string& dataDir) {
    int in[2], out[2], err[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    // A pipe, not a file: a full disk must not silence what the program says.
    EXPECT_EQ(pipe(err), 0);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      close(in[1]);
      close(out[0]);
      close(err[0]);
      // A file past its size limit fails with EFBIG, as a full disk fails with ENOSPC.
      signal(SIGXFSZ, SIG_IGN);
      const std::string bin = testing_modique::ModiquePath();
      execl(bin.c_str(), bin.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--seed", "1",
            "--clock", "2026-03-02T10:00:00", "--script", "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
    errReader_ = std::thread([this, fd = err[0]] {
      char buf[4096];
      ssize_t n;
      while ((n = read(fd, buf, sizeof buf)) > 0) {
        std::lock_guard lock(errMu_);
        err_.append(buf, static_cast<size_t>(n));
      }
      close(fd);
    });
  }
  ~Interactive() {
    if (to_) std::fclose(to_);
    if (from_) std::fclose(from_);
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (errReader_.joinable()) errReader_.join();
  }
  std::string Send(const std::string& command) {
    std::fprintf(to_, "%s\n", command.c_str());
    std::fflush(to_);
    char line[4096];
    if (!std::fgets(line, sizeof line, from_)) return "<eof>";
    std::string s = line;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  // Lets no file of the program grow (on) or lifts that again (off).
  void DiskFull(bool on) {
    rlimit r{};
    prlimit(pid_, RLIMIT_FSIZE, nullptr, &r);
    r.rlim_cur = on ? 0 : r.rlim_max;
    EXPECT_EQ(prlimit(pid_, RLIMIT_FSIZE, &r, nullptr), 0);
  }
  // SIGTERM, then what it printed after and how it ended.
  int Terminate(std::string* rest) {
    kill(pid_, SIGTERM);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, from_)) > 0) rest->append(buf, n);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    if (errReader_.joinable()) errReader_.join();
    return status;
  }
  std::string Stderr() {
    std::lock_guard lock(errMu_);
    return err_;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
  std::thread errReader_;
  std::mutex errMu_;
  std::string err_;
};

class QuitSignal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(testing_modique::ModiquePath())) GTEST_SKIP() << "modique is not built";
    root_ =
        fs::temp_directory_path() / ("modique-quit-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
  }
  void TearDown() override {
    if (!getenv("KEEP_QUIT_TEST")) fs::remove_all(root_);
  }
  int Stored(const std::string& key) {
    plat::FlockFolderLocks locks;
    std::string error;
    auto store = eng::SettingsStore::Open((root_ / "data").string(), locks, &error);
    return store ? store->ReadInt(key, -1) : -2;
  }
  fs::path root_;
};

TEST_F(QuitSignal, SigtermCommitsPendingWritesAndExitsCleanly) {
  Interactive game((root_ / "data").string());
  EXPECT_EQ(game.Send("frames 2"), "ok");
  EXPECT_EQ(game.Send("set-int TotalCoins 10"), "ok");
  game.DiskFull(true);
  // Acknowledged, kept in memory: a text larger than the write-ahead log has room for.
  EXPECT_EQ(game.Send("set-int TotalCoins 2147483647"), "ok");
  EXPECT_EQ(game.Send("set-text Tagname " + std::string(60000, 'x')), "ok");
  EXPECT_EQ(game.Send("frames 2"), "ok");  // the toast is up
  game.DiskFull(false);
  std::string rest;
  const int status = game.Terminate(&rest);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << game.Stderr();
  EXPECT_NE(game.Stderr().find("Your progress cannot be saved until there is space"),
            std::string::npos)
      << game.Stderr();
  EXPECT_FALSE(fs::exists(root_ / "data/settings.db-wal"));  // folded back at the close
  EXPECT_EQ(Stored("TotalCoins"), 2147483647);
}

TEST_F(QuitSignal, ExitWithTheDiskStillFullSaysHowManyChangesWereNotSaved) {
  Interactive game((root_ / "data").string());
  EXPECT_EQ(game.Send("frames 2"), "ok");
  game.DiskFull(true);
  EXPECT_EQ(game.Send("set-int TotalCoins 5"), "ok");
  EXPECT_EQ(game.Send("set-text Tagname " + std::string(60000, 'x')), "ok");
  std::string rest;
  const int status = game.Terminate(&rest);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_NE(game.Stderr().find("2 change(s) could not be saved"), std::string::npos)
      << game.Stderr();
}

}  // namespace
