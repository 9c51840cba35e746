#include "engine/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

std::string readHolder(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  std::string pid = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
  return pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() ? " (process " + pid + ")" : "";
}

// The lock file is written, so it must be the game's own: never followed
// through a symbolic link, made afresh when missing, and a plain file with
// no other name (a hard link would be another file of the player's).
int openLockFile(const std::filesystem::path& file) {
  for (;;) {
    int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;  // another copy made it just now
    return fd;
  }
}

}  // namespace

StoreLock::StoreLock(const std::filesystem::path& store) {
  std::filesystem::path file = store;
  file += ".lock";
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error("preference store \"" + store.string() + "\": " + what);
  };
  fd_ = openLockFile(file);
  if (fd_ < 0 && errno == ELOOP)
    fail("its lock file \"" + file.string() + "\" is a symbolic link; remove it, then start again");
  if (fd_ < 0) fail(std::string("cannot make the lock file: ") + std::strerror(errno));
  struct stat st {};
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    ::close(fd_);
    fd_ = -1;
    fail("its lock file \"" + file.string() + "\" is not a plain file of the game's own; remove it, then start again");
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const std::string holder = readHolder(fd_);
    ::close(fd_);
    throw std::runtime_error("preference store \"" + store.string() + "\" is in use by another running copy of the game" +
                             holder + "; close it, then start again");
  }
  // The holder's id is only for the message another copy prints; without it
  // that message names no process, nothing more.
  const std::string pid = std::to_string(getpid());
  if (ftruncate(fd_, 0) == 0) (void)!pwrite(fd_, pid.data(), pid.size(), 0);
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
