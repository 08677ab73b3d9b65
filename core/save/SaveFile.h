#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/UserSave.h"
#include "core/save/UserSaveFormat.h"
#include "platform/engine/Result.h"

namespace Managers::Data {

inline constexpr std::string_view kSaveFolderName = "gData";
inline constexpr std::string_view kSaveFileName = "velmora.qz";

// The save folder: the persistent data path joined with "gData".
[[nodiscard]] std::string SaveFolderPath(std::string_view persistentDataPath);
// The save file: the save folder followed by the literal "/velmora.qz".
[[nodiscard]] std::string SaveFilePath(std::string_view persistentDataPath);

enum class SaveReadOutcome {
  Loaded,
  Missing,     // no file at the path
  Empty,       // a file of length 0
  Unreadable,  // the file cannot be read, or holds no readable save
};

struct SaveReadResult {
  SaveReadOutcome outcome = SaveReadOutcome::Missing;
  std::optional<UserSave> save;  // set when Loaded
  std::string error;             // why, when Unreadable
};

[[nodiscard]] SaveReadResult ReadSaveFile(const std::string& path);

// Encodes the save and replaces the file atomically; the folder must exist. A failure leaves the
// previous file as it was.
[[nodiscard]] engine::Status WriteSaveFile(const std::string& path, const UserSave& save,
                                           const UserSaveEncoding& encoding = {});

}  // namespace Managers::Data
