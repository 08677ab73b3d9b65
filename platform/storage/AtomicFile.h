#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace storage {

// Replaces the file at `path` with `contents` so that a crash or a failed write at any point
// leaves either the old file or the new one, never a truncated mix: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary is renamed over the target.
// On failure the temporary is removed and the target is untouched. The folder must exist.
// A file that already holds exactly `contents` is left as it is: nothing is written or flushed.
// Each call also removes the temporaries of `path` that writers no longer running left behind.
[[nodiscard]] engine::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents);
[[nodiscard]] engine::Status WriteFileAtomically(const std::string& path, std::string_view contents);

// Whether `name` (a file name, no folder) is a temporary that WriteFileAtomically makes for a file
// named `target`: "<target>.<process id>.<count>.tmp". Unique to its writer, so two processes
// writing one file never write into the same temporary.
[[nodiscard]] bool IsTemporaryNameFor(std::string_view name, std::string_view target);

}  // namespace storage
