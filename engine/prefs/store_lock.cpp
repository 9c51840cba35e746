#include "engine/prefs/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

StoreLock::StoreLock(const std::filesystem::path& store) {
  std::filesystem::path file = store;
  file += ".lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0)
    throw std::runtime_error("preference store \"" + store.string() + "\": cannot make the lock file: " +
                             std::strerror(errno));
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
