#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/WallClock.h"

namespace Managers::Data {

// The saved text of a refill period start: "dd/MM/yyyy HH:mm:ss" as the en-US culture writes it
// ("05/03/2025 14:07:09"), on the local clock. Written and read by hand, so no locale of the
// machine can change it. Fractions of a second are dropped.
[[nodiscard]] std::string FormatHeartTime(engine::LocalTime time);

// Reads exactly that pattern: two-digit day, month, hour (00-23), minute and second, a four-digit
// year from 0001, and a real calendar date. Anything else (other widths, separators or spaces)
// gives nullopt.
[[nodiscard]] std::optional<engine::LocalTime> ParseHeartTime(std::string_view text);

}  // namespace Managers::Data
