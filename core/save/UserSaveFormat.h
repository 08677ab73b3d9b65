#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/UserSave.h"
#include "platform/engine/Result.h"

#ifndef VELMORA_SAVE_LIBRARY
#error "VELMORA_SAVE_LIBRARY must name the library the save classes are written under"
#endif

namespace Managers::Data {

// The library the save's classes belong to in the stream. A .NET reader resolves it, so it must
// name the game's code library; our reader ignores it.
inline constexpr std::string_view kSaveLibrary = VELMORA_SAVE_LIBRARY;

// The most stages a save may hold, far above any stage list. The writer takes no more and the
// reader accepts no more, so whatever is read can be written back.
inline constexpr std::size_t kMaxSavedStages = std::size_t{1} << 15;

struct UserSaveEncoding {
  std::string libraryName{kSaveLibrary};
  // Length of the stage list's backing array; nullopt: what a .NET list grown by appends holds.
  std::optional<std::int32_t> listCapacity;
};

// The capacity a .NET List<T> has after `count` appends to an empty one: 0, then 4, doubling.
[[nodiscard]] std::int32_t ListCapacityAfterAppends(std::size_t count);

// The save as the .NET serializer writes a UserSave object graph. Errors for more stages than the
// limit, a capacity below the stage count, or text that is not UTF-8. The capacity past the
// stages is one run of nulls, so any capacity costs a few bytes.
[[nodiscard]] engine::Result<std::vector<std::uint8_t>> EncodeUserSave(const UserSave& save,
                                                                       const UserSaveEncoding& encoding = {});
// The same through the general object graph, with no shortcut for the save's own shape: what
// the shortcut is checked against.
[[nodiscard]] engine::Result<std::vector<std::uint8_t>> EncodeUserSaveThroughGraph(
    const UserSave& save, const UserSaveEncoding& encoding = {});

// Reads a save stream. Errors for empty or malformed input and for any root other than a
// UserSave; members are taken by position, and the library name is not checked.
[[nodiscard]] engine::Result<UserSave> DecodeUserSave(std::span<const std::uint8_t> bytes);
// The same through the general reader only.
[[nodiscard]] engine::Result<UserSave> DecodeUserSaveThroughGraph(std::span<const std::uint8_t> bytes);

}  // namespace Managers::Data
