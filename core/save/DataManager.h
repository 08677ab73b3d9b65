#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/save/UserSave.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/storage/Files.h"

namespace Managers::Data {

// Owns the save record: creates the save file with defaults when there is none, loads it when
// the component is created, discards it when it is empty or unreadable, when "newDataManager"
// reads 0 or when its data version is 21 or below (keeping the file as "velmora.qz.bad"), and
// writes the whole record back on Save.
// Everything else reads and changes UserData in place; nothing reaches the file until Save.
// A save file that exists but cannot be read (an I/O error, too large) is left alone for the
// whole run: play goes on from a default record in memory, and the next launch tries again.
class DataManager : public engine::Component {
 public:
  // The data version of this build, stamped into every save. Readable without an instance,
  // because the remote configuration compares against it before the game scene exists.
  static constexpr int kBuildVersion = 25;
  // Saves of this data version or below are replaced by defaults.
  static constexpr int kLastDiscardedVersion = 21;
  static constexpr std::string_view Directory = kSaveFolderName;
  static constexpr std::string_view File = kSaveFileName;
  // A save replaced by defaults as too old, unreadable, or without its "newDataManager" marker is
  // kept beside the new one under this suffix ("velmora.qz.bad"), the last one discarded.
  static constexpr std::string_view DiscardedSuffix = storage::kDiscardedFileSuffix;

  // The first DataManager created.
  [[nodiscard]] static DataManager* Instance() noexcept { return _instance.Get(); }
  // The save folder, set when the component is created.
  [[nodiscard]] static const std::string& FullPath() noexcept { return _fullPath; }

  // PROVISIONAL: the number of stages, which sizes a new save and reconciles a loaded one. The
  // game manager's stage list will supply it once the level content exists; until then the
  // scene wiring sets it.
  int stageCount = 0;
  // PROVISIONAL: the number of levels of each stage, by stage index, for keeping a loaded
  // InstantLevelNumber inside its stage. A stage without an entry (all of them, until the level
  // content exists) is only kept at 0 or above.
  std::vector<int> levelCounts;
  // The data version this component stamps; the build's unless a test sets another.
  int Version = kBuildVersion;

  // The in-memory record. After creation there always is one, also when no file could be made.
  [[nodiscard]] std::optional<UserSave>& UserData() noexcept { return _userData; }
  [[nodiscard]] const std::optional<UserSave>& UserData() const noexcept { return _userData; }
  void SetUserData(std::optional<UserSave> data) { _userData = std::move(data); }

  // Writes UserData to the file, atomically. False (and a warning) when there is no record or
  // the write fails; the previous file then stays whole. False, with one warning in the run, while
  // the file on disk is one that could not be read at start-up.
  bool Save();
  // Deletes the save file and every preference key, then writes "newDataManager" = 1 (not
  // flushed). UserData stays as it is.
  void DeleteDataBase();
  // Replaces the record in memory with a new player's (the file is not written).
  void ResetRecord() { _userData = DefaultRecord(); }
  // 1 when the file already exists, 2 when a new one has been created and written, 0 on failure.
  int CreateDatabaseIfThereIsNoDataBase();
  void LoadSaveData();
  // `madeThisRun`: the file is the default one this run has just made, so discarding it loses nothing.
  void Load(bool madeThisRun);
  void UpdateDatabase();
  void LogReset(const std::string& why) const;

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  [[nodiscard]] std::string SavePath() const;
  [[nodiscard]] UserSave DefaultRecord() const;
  void ReplaceWithDefaults();
  // Logs the reset, keeps the save aside (`keptWhy` in its warning) and replaces it with defaults.
  void DiscardSave(const std::string& why, const std::string& keptWhy);
  void KeepDiscardedSave(const std::string& why) const;
  void Reconcile(UserSave& save) const;

  static inline engine::Ref<DataManager> _instance;
  static inline std::string _fullPath;

  std::optional<UserSave> _userData;
  // Set when the save file could not be read: writing over it would lose the player's progress
  // to what may be a passing fault.
  bool _keepUnreadFile = false;
  bool _warnedKeptFile = false;
};

}  // namespace Managers::Data
