#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace storage {
namespace {

engine::Error Failure(std::string_view what, const std::string& path, int code) {
  return engine::Error{std::string(what) + " " + path + ": " + std::strerror(code)};
}

engine::Status WriteAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Failure("cannot write", path, errno);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return engine::Status::Ok();
}

// Makes the rename itself durable. A failure here cannot undo the new file, so it is not reported.
void SyncFolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

engine::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents) {
  const std::string temporary = TemporaryPathFor(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("cannot create", temporary, errno);

  engine::Status status = WriteAll(fd, contents.data(), contents.size(), temporary);
  if (status && ::fsync(fd) != 0) status = Failure("cannot flush", temporary, errno);
  if (::close(fd) != 0 && status) status = Failure("cannot close", temporary, errno);
  if (status && std::rename(temporary.c_str(), path.c_str()) != 0) status = Failure("cannot replace", path, errno);
  if (!status) {
    ::unlink(temporary.c_str());
    return status;
  }
  SyncFolderOf(path);
  return engine::Status::Ok();
}

engine::Status WriteFileAtomically(const std::string& path, std::string_view contents) {
  return WriteFileAtomically(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()));
}

}  // namespace storage
