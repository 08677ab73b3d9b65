/*
 * Builds the save paths and moves a whole record between memory and disk, reporting failures as
 * values for the caller to act on.
 */
#include "core/save/SaveFile.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"

namespace Managers::Data {

std::string SaveFolderPath(std::string_view persistentDataPath) {
  return storage::JoinPath(persistentDataPath, kSaveFolderName);
}

std::string SaveFilePath(std::string_view persistentDataPath) {
  return SaveFolderPath(persistentDataPath) + "/" + std::string(kSaveFileName);
}

SaveReadResult ReadSaveFile(const std::string& path) {
  // Tested before reading, so that an absent file is reported as Missing and not as a read error.
  if (!storage::FileExists(path)) return {SaveReadOutcome::Missing, std::nullopt, {}};
  auto bytes = storage::ReadFile(path);
  if (!bytes) return {SaveReadOutcome::Unreadable, std::nullopt, bytes.GetError().message};
  // Has to come before decoding, or a file of length 0 could not be told from a damaged one.
  if (bytes->empty()) return {SaveReadOutcome::Empty, std::nullopt, {}};
  auto save = DecodeUserSave(*bytes);
  if (!save) return {SaveReadOutcome::Unreadable, std::nullopt, save.GetError().message};
  return {SaveReadOutcome::Loaded, std::move(*save), {}};
}

engine::Status WriteSaveFile(const std::string& path, const UserSave& save, const UserSaveEncoding& encoding) {
  auto bytes = EncodeUserSave(save, encoding);
  // Encoding finishes in memory first, so a record that cannot be encoded never reaches the file.
  if (!bytes) return bytes.GetError();
  return storage::WriteFileAtomically(path, *bytes);
}

}  // namespace Managers::Data
