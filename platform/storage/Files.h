#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace storage {

// No file the game reads is anywhere near this; a bigger one is refused instead of loaded.
inline constexpr std::size_t kMaxReadBytes = 16u * 1024u * 1024u;

// Joins like the platform's path join: `second` wins when it is absolute, and no separator is
// doubled.
[[nodiscard]] std::string JoinPath(std::string_view first, std::string_view second);

[[nodiscard]] bool DirectoryExists(const std::string& path);
// Creates the folder and any missing parents; succeeds when it already exists.
[[nodiscard]] engine::Status CreateDirectories(const std::string& path);
// True for a regular file (or a link to one).
[[nodiscard]] bool FileExists(const std::string& path);
// True when something is at the path (a link is followed) but no regular file: a folder, a pipe,
// a device. What the game reads or writes there is taken as missing, with a warning.
[[nodiscard]] bool IsOtherThanRegularFile(const std::string& path);
// The whole content of a regular file, refused when it is larger than `maxBytes`. Never blocks on
// what is not a regular file (a pipe, a device): that is refused as "not a regular file".
[[nodiscard]] engine::Result<std::vector<std::uint8_t>> ReadFile(const std::string& path,
                                                                 std::size_t maxBytes = kMaxReadBytes);
// Removes a file; succeeds when there was none.
[[nodiscard]] engine::Status DeleteFile(const std::string& path);
// Moves a file to `to`, replacing a file there. The error is the system's reason alone: the caller
// names the files in its own words.
[[nodiscard]] engine::Status RenameFile(const std::string& from, const std::string& to);

// A file the game replaces because it could not use it is kept beside the new one under its own
// name and this suffix, the last one replaced.
inline constexpr std::string_view kDiscardedFileSuffix = ".bad";

}  // namespace storage
