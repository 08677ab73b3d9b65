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
[[nodiscard]] engine::Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents);
[[nodiscard]] engine::Status WriteFileAtomically(const std::string& path, std::string_view contents);

// The temporary WriteFileAtomically uses for `path`; a leftover one is overwritten by the next write.
[[nodiscard]] std::string TemporaryPathFor(const std::string& path);

}  // namespace storage
