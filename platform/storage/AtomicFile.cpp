#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/storage/Files.h"

namespace storage {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

engine::Error Failure(std::string_view what, const std::string& path, int code) {
  return engine::Error{std::string(what) + " " + path + ": " + std::strerror(code)};
}

std::filesystem::path FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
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
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// True when the regular file at `path` holds exactly `contents`. A pipe, a larger file or one that
// cannot be read is simply not the same.
bool HoldsAlready(const std::string& path, std::span<const std::uint8_t> contents) {
  const auto held = ReadFile(path, contents.size());
  return held && std::ranges::equal(*held, contents);
}

// The process id in a temporary's name, when `name` is one of `target`'s.
std::optional<long> WriterOf(std::string_view name, std::string_view target) {
  if (name.size() <= target.size() + 1 || !name.starts_with(target) || name[target.size()] != '.' ||
      !name.ends_with(kTemporarySuffix))
    return std::nullopt;
  const std::string_view middle =
      name.substr(target.size() + 1, name.size() - target.size() - 1 - kTemporarySuffix.size());
  const auto dot = middle.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto allDigits = [](std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view pid = middle.substr(0, dot);
  if (!allDigits(pid) || !allDigits(middle.substr(dot + 1))) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (error != std::errc() || end != pid.data() + pid.size()) return std::nullopt;
  return value;
}

bool ProcessGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// A writer that crashed between creating its temporary and the rename left it behind. Only those
// of processes that no longer run are removed: a live writer's temporary is its own business.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string target = std::filesystem::path(path).filename().string();
  const long self = static_cast<long>(::getpid());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    const std::string name = entry.path().filename().string();
    const auto writer = WriterOf(name, target);
    if (writer && *writer != self && ProcessGone(*writer)) ::unlink(entry.path().c_str());
  }
}

std::atomic<unsigned long> g_temporaryCount{0};

struct Temporary {
  int fd = -1;
  std::string path;
  int error = 0;  // why it could not be created
};

// Creates a temporary of `path` no other writer uses; O_EXCL also refuses a link planted there.
Temporary CreateTemporary(const std::string& path) {
  const std::string prefix = path + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0;; ++attempt) {
    Temporary temporary{-1, prefix + std::to_string(g_temporaryCount++) + std::string(kTemporarySuffix)};
    temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temporary.fd >= 0) return temporary;
    temporary.error = errno;
    // Taken only by a leftover of an earlier process with this id: the next count is free.
    if (temporary.error != EEXIST || attempt >= 100) return temporary;
  }
}

}  // namespace

bool IsTemporaryNameFor(std::string_view name, std::string_view target) { return WriterOf(name, target).has_value(); }

engine::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents) {
  RemoveStaleTemporaries(path);
  if (HoldsAlready(path, contents)) return engine::Status::Ok();

  const Temporary created = CreateTemporary(path);
  if (created.fd < 0) return Failure("cannot create", created.path, created.error);
  const int fd = created.fd;
  const std::string& temporary = created.path;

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
