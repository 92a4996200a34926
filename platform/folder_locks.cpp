/*
 * Opens the lock file in the data folder, takes an exclusive flock on it without waiting, and
 * hands the open descriptor to the caller inside an owning handle. The kernel ties the lock to
 * that open descriptor, so destroying the handle or ending the process releases it, while the file
 * itself stays behind.
 */
#include "platform/folder_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/store/log.h"

namespace plat {

namespace {

class HeldFile final : public eng::FolderLocks::Held {
 public:
  explicit HeldFile(int fd) : fd_(fd) {}
  ~HeldFile() override { ::close(fd_); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

 private:
  int fd_;
};

}  // namespace

FlockFolderLocks::Result FlockFolderLocks::Take(const std::string& dir,
                                                std::unique_ptr<Held>* held, std::string* why) {
  const std::string path = (std::filesystem::path(dir) / kLockName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so a file this user may only read can still be locked; the pid is
  // then left out, since ftruncate fails below.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = "cannot create " + path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because later calls may change errno.
    const int err = errno;
    if (err == EWOULDBLOCK) {
      char buf[32] = {};
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      *why = "the data folder " + dir + " is in use by another process";
      if (n > 0) *why += eng::Str(" (pid ", std::string(buf, n), ")");
      ::close(fd);
      return Result::Busy;
    }
    *why = "cannot lock " + path + ": " + std::strerror(err);
    ::close(fd);
    return Result::Unavailable;
  }
  // The holder's pid, for the refusal message of a second process; best effort.
  const std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  *held = std::make_unique<HeldFile>(fd);
  return Result::Taken;
}

}  // namespace plat
