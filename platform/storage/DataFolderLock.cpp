#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "platform/storage/Files.h"

namespace storage {
namespace {

std::string CannotLock(const std::string& folder, const std::string& why) {
  return "cannot lock the data folder " + folder + " (" + why + ")";
}

// The process id the holder wrote, or 0 when the file holds none (yet).
long HolderOf(int fd) {
  char text[32] = {};
  const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
  if (count <= 0) return 0;
  long pid = 0;
  const auto [end, error] = std::from_chars(text, text + count, pid);
  return error == std::errc() && end != text && pid > 0 ? pid : 0;
}

}  // namespace

DataFolderLock::DataFolderLock(Outcome outcome, std::string reason, int fd)
    : _outcome(outcome), _reason(std::move(reason)), _fd(fd) {}

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _outcome(other._outcome), _reason(std::move(other._reason)), _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    _outcome = other._outcome;
    _reason = std::move(other._reason);
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

void DataFolderLock::Release() noexcept {
  if (_fd >= 0) ::close(_fd);  // closing the last descriptor drops the lock
  _fd = -1;
}

DataFolderLock DataFolderLock::Take(const std::string& folder) {
  if (const engine::Status made = CreateDirectories(folder); !made)
    return {Outcome::NotLocked, CannotLock(folder, made.GetError().message)};
  const std::string path = JoinPath(folder, kFileName);
  // Without blocking: a pipe at the path must not hold the start. Never through a link: the id
  // written below would go over the start of the file it points to. A folder that cannot be
  // written still takes a lock through a read-only descriptor.
  bool writable = true;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    writable = false;
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0 && errno == ELOOP) return {Outcome::NotLocked, CannotLock(folder, path + " is not a regular file")};
  if (fd < 0) return {Outcome::NotLocked, CannotLock(folder, path + ": " + std::strerror(errno))};
  DataFolderLock lock(Outcome::NotLocked, {}, fd);

  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    lock._reason = CannotLock(folder, path + " is not a regular file");
    return lock;
  }
  int locked = -1;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    if (errno != EWOULDBLOCK) {
      lock._reason = CannotLock(folder, std::strerror(errno));
      return lock;
    }
    const long holder = HolderOf(fd);
    lock._outcome = Outcome::InUse;
    lock._reason = "the data folder " + folder + " is in use by another game" +
                   (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string());
    lock.Release();
    return lock;
  }
  lock._outcome = Outcome::Held;
  if (writable) {
    // Only a help for the message above. Written over in place, and cut only where a longer id
    // was: freeing the file's blocks is a change a journalling file system may make a start on a
    // busy disk wait milliseconds for.
    const std::string pid = std::to_string(::getpid()) + "\n";
    const auto length = static_cast<off_t>(pid.size());
    if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()) && info.st_size > length)
      (void)!::ftruncate(fd, length);
  }
  return lock;
}

}  // namespace storage
