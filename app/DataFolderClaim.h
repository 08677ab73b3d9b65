#pragma once

#include <optional>
#include <string>

#include "platform/engine/Result.h"
#include "platform/storage/DataFolderLock.h"

namespace app {

// The exit status of a start refused because another game holds its data folder.
inline constexpr int kDataFolderInUse = 3;

// Takes the data folder that a game given `dataDir` plays on, for as long as the returned lock
// lives: a front end holds it from before the game reads anything there until the process ends.
// The error, when another game holds the folder, is the message for the player; that start must
// then touch nothing. A folder that cannot be locked at all is played on with a warning.
[[nodiscard]] engine::Result<storage::DataFolderLock> ClaimDataFolder(const std::optional<std::string>& dataDir);

}  // namespace app
