#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/save/UserSave.h"

namespace Managers::Data {

// The save's own shape of the MS-NRBF stream, written and read in one pass with no object graph:
// the bytes the general serializer makes of a UserSave, for the save points and the start to
// spend next to nothing on them.
//
// The writer gives the general serializer's bytes exactly; nullopt when the record cannot be
// written this way (text that is not UTF-8), and the general path then says why. The reader
// accepts exactly those bytes, every structural byte compared and every length checked, and
// nullopt for anything else, which the general reader then judges.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> EncodeSaveShape(const UserSave& save, std::string_view library,
                                                                       std::int32_t capacity);
[[nodiscard]] std::optional<UserSave> DecodeSaveShape(std::span<const std::uint8_t> bytes);

}  // namespace Managers::Data
