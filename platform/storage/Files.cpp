#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace storage {
namespace {

engine::Error SystemError(std::string_view what, const std::string& path, int code) {
  return engine::Error{std::string(what) + " " + path + ": " + std::strerror(code)};
}

// Closes the descriptor on every way out of ReadFile.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  [[nodiscard]] int Get() const { return _fd; }

 private:
  int _fd;
};

}  // namespace

std::string JoinPath(std::string_view first, std::string_view second) {
  return (std::filesystem::path(first) / std::filesystem::path(second)).string();
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

engine::Status CreateDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return engine::Error{"cannot create folder " + path + ": " + error.message()};
  if (!DirectoryExists(path)) return engine::Error{"cannot create folder " + path + ": not a folder"};
  return engine::Status::Ok();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsOtherThanRegularFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

engine::Result<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes) {
  // Without blocking: opening a pipe would wait for a writer, forever. Nothing but a regular file
  // is read past the fstat below, and for one the flag changes nothing.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return SystemError("cannot open", path, errno);

  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return SystemError("cannot inspect", path, errno);
  if (!S_ISREG(info.st_mode)) return engine::Error{"not a regular file: " + path};
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return engine::Error{"file too large: " + path};

  // Read up to one byte past the limit, so a file that grows after the check is still refused.
  const std::size_t ceiling = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  std::vector<std::uint8_t> bytes(std::min(static_cast<std::size_t>(info.st_size) + 1, ceiling));
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > maxBytes) return engine::Error{"file too large: " + path};
      bytes.resize(std::max<std::size_t>(1, std::min(bytes.size() * 2, ceiling)));
    }
    const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      return SystemError("cannot read", path, errno);
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled > maxBytes) return engine::Error{"file too large: " + path};
  bytes.resize(filled);
  return bytes;
}

engine::Status DeleteFile(const std::string& path) {
  // unlink, not filesystem::remove: that one would also take an empty folder of the same name.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError("cannot delete", path, errno);
  return engine::Status::Ok();
}

engine::Status RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return engine::Error{std::strerror(errno)};
  return engine::Status::Ok();
}

}  // namespace storage
