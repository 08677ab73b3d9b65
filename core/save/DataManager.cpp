#include "core/save/DataManager.h"

#include <algorithm>

#include "core/lives/MyHeartManager.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "core/save/UserSaveFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"

namespace Managers::Data {
namespace {

UserStageData DefaultStage(std::size_t index) { return {0, 0, false, index != 0}; }

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const auto& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

}  // namespace

void DataManager::OnCreate() {
  if (DataManager* first = Instance(); first != nullptr && first != this) {
    GetWorld().Destroy(*this);  // only this component: its object may hold others
    return;
  }
  _instance = this;
  GetWorld().KeepAcrossLoads(GetObject());
  const std::string& persistent = storage::PersistentDataPath();
  _fullPath = persistent.empty() ? std::string() : SaveFolderPath(persistent);
  LoadSaveData();
}

// Saving when the application goes to the background or quits keeps what changed since the last
// save point: a phone may end a backgrounded game without another callback.
// A failed write is warned of by Save itself; the game goes on (or away) either way.
void DataManager::OnPause(bool paused) {
  if (paused) static_cast<void>(Save());
}

void DataManager::OnQuit() { static_cast<void>(Save()); }  // warned of by Save; the game quits anyway

std::string DataManager::SavePath() const { return _fullPath + "/" + std::string(File); }

UserSave DataManager::DefaultRecord() const {
  UserLevelData levels;
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(stageCount, 0)); ++i)
    levels.StageData.push_back(DefaultStage(i));
  return UserSave(Version, std::move(levels), UserPowerUpData{}, MyHeartManager::MAXHeart);
}

void DataManager::LoadSaveData() {
  const int created = CreateDatabaseIfThereIsNoDataBase();
  if (created == 2) {
    engine::Log::Info("created");
    Load(true);
  } else if (created == 1) {
    engine::Log::Info("already have");
    Load(false);
  } else {
    // Once more, as the first attempt may have failed on a folder still being made; a second
    // failure has logged its reason, and play goes on from a default record in memory.
    static_cast<void>(CreateDatabaseIfThereIsNoDataBase());
  }
  if (!_userData) {
    // Everything after start-up reads the record; later save points try the file again.
    engine::Log::Warning("no save file could be made; playing on with a default record in memory");
    _userData = DefaultRecord();
  }
  UpdateDatabase();
}

int DataManager::CreateDatabaseIfThereIsNoDataBase() {
  const auto fail = [](const std::string& why) {
    engine::Log::Error("hata: " + why);
    return 0;
  };
  if (_fullPath.empty()) return fail("the persistent data path is not set");
  if (storage::FileExists(SavePath())) return 1;
  // A pipe, a device or a folder there is never opened (a pipe would block): the new save is
  // written in its place where it can be.
  if (storage::IsOtherThanRegularFile(SavePath()))
    engine::Log::Warning(SavePath() + " is not a regular file; playing on as without a save");
  if (!storage::DirectoryExists(_fullPath))
    if (const engine::Status made = storage::CreateDirectories(_fullPath); !made) return fail(made.GetError().message);
  _userData = DefaultRecord();
  if (!Save()) return 0;
  return 2;
}

void DataManager::Load(bool madeThisRun) {
  auto bytes = storage::ReadFile(SavePath());
  if (!bytes) {
    // The file is there but cannot be opened: keep it for a later launch rather than wipe it, and
    // do not write over it either, since that would wipe it just as well.
    engine::Log::Error("save file cannot be opened: " + bytes.GetError().message +
                       "; playing on with a default record, and the file is kept for the next launch");
    _keepUnreadFile = true;
    _userData = DefaultRecord();
    return;
  }
  const bool freshInstall = PlayerPrefSetting::IsNewDataManager() == 0 && !PlayerPrefSetting::IsNewDataManagerLost();
  if (bytes->empty() && !freshInstall) LogReset("an empty save");
  // An empty file holds nothing to keep, and one this run made holds only the defaults.
  if (!bytes->empty() && freshInstall && !madeThisRun)
    KeepDiscardedSave("\"newDataManager\" reads 0 in the preferences");
  if (bytes->empty() || freshInstall) {
    ReplaceWithDefaults();
    return;
  }
  auto save = DecodeUserSave(*bytes);
  if (!save) {
    DiscardSave(save.GetError().message, "it cannot be read: " + save.GetError().message);
    return;
  }
  _userData = std::move(*save);
  Reconcile(*_userData);
}

void DataManager::UpdateDatabase() {
  if (_userData->Version() == Version) return;
  if (_userData->Version() <= kLastDiscardedVersion) {
    const std::string why = "a save of data version " + std::to_string(_userData->Version()) + ", " +
                            std::to_string(kLastDiscardedVersion) + " or older";
    DiscardSave(why, why);
  }
  _userData->SetVersion(Version);
  static_cast<void>(Save());  // warned of by Save; the record in memory plays, later save points try again
}

// Says which file is discarded, why, and what goes with it, so a player's report of lost progress
// can be traced in the log.
void DataManager::LogReset(const std::string& why) const {
  engine::Log::Info(SavePath() + ": " + why + "; the save and the preferences are reset to their defaults");
}

void DataManager::DiscardSave(const std::string& why, const std::string& keptWhy) {
  LogReset(why);
  KeepDiscardedSave(keptWhy);
  ReplaceWithDefaults();
}

// A save the rules replace by defaults (too old, unreadable, without its marker) may still hold
// the player's progress: it is moved aside first, over the one discarded before, so that nothing
// is lost for good.
void DataManager::KeepDiscardedSave(const std::string& why) const {
  const std::string kept = SavePath() + std::string(DiscardedSuffix);
  if (const engine::Status renamed = storage::RenameFile(SavePath(), kept); !renamed) {
    engine::Log::Warning(SavePath() + " is replaced by defaults (" + why +
                         ") and could not be kept: " + renamed.GetError().message);
    return;
  }
  engine::Log::Warning(SavePath() + " is replaced by defaults (" + why + "); the discarded save is kept as " + kept);
}

// The default record goes into memory before the file is touched, so a file that cannot be
// deleted or rewritten still leaves no stale or missing record behind.
void DataManager::ReplaceWithDefaults() {
  _userData = DefaultRecord();
  DeleteDataBase();
  static_cast<void>(CreateDatabaseIfThereIsNoDataBase());  // a failure is logged; the defaults in memory play
}

// A save from a build with fewer stages, or edited by hand, would be indexed out of range by the
// game: the record is brought within this build's ranges in memory, and the next save point
// writes it. A longer stage list is kept as it is.
void DataManager::Reconcile(UserSave& save) const {
  std::vector<std::string> changes;
  auto& levels = save.UserLevelData();
  auto& stages = levels.StageData;
  const auto wanted = static_cast<std::size_t>(std::max(stageCount, 0));
  if (stages.size() < wanted) {
    changes.push_back(std::to_string(wanted - stages.size()) + " missing stages added");
    while (stages.size() < wanted) stages.push_back(DefaultStage(stages.size()));
  }
  const int lastStage = std::max(stageCount - 1, 0);
  if (levels.CurrentStage < 0 || levels.CurrentStage > lastStage) {
    const int clamped = std::clamp(levels.CurrentStage, 0, lastStage);
    changes.push_back("CurrentStage " + std::to_string(levels.CurrentStage) + " -> " + std::to_string(clamped));
    levels.CurrentStage = clamped;
  }
  for (std::size_t i = 0; i < stages.size(); ++i) {
    int& level = stages[i].InstantLevelNumber;
    const int known = i < levelCounts.size() ? levelCounts[i] : 0;
    const int clamped = known > 0 ? std::clamp(level, 0, known - 1) : std::max(level, 0);
    if (clamped == level) continue;
    changes.push_back("stage " + std::to_string(i) + " InstantLevelNumber " + std::to_string(level) + " -> " +
                      std::to_string(clamped));
    level = clamped;
  }
  const int hearts = std::clamp(save.HeartCount(), 0, MyHeartManager::MAXHeart);
  if (hearts != save.HeartCount()) {
    changes.push_back("HeartCount " + std::to_string(save.HeartCount()) + " -> " + std::to_string(hearts));
    save.SetHeartCount(hearts);
  }
  if (!changes.empty()) engine::Log::Warning("save reconciled with this build: " + Join(changes));
}

bool DataManager::Save() {
  if (!_userData) return false;
  if (_keepUnreadFile) {
    if (!_warnedKeptFile)
      engine::Log::Warning("save not written: " + SavePath() + " could not be read at start-up and is kept as it is");
    _warnedKeptFile = true;
    return false;
  }
  engine::Status status = engine::Status::Ok();
  if (_fullPath.empty()) status = engine::Error{"the persistent data path is not set"};
  // A folder that could not be made at start-up is tried again at every save point.
  if (status && !storage::DirectoryExists(_fullPath)) status = storage::CreateDirectories(_fullPath);
  if (status) status = WriteSaveFile(SavePath(), *_userData);
  if (!status) {
    engine::Log::Warning("save not written: " + status.GetError().message);
    return false;
  }
  return true;
}

void DataManager::DeleteDataBase() {
  if (!_fullPath.empty()) {
    const engine::Status deleted = storage::DeleteFile(SavePath());
    if (!deleted) engine::Log::Warning("save file not deleted: " + deleted.GetError().message);
    // Once the unread file is gone on purpose there is nothing left to keep.
    if (deleted) _keepUnreadFile = false;
  }
  if (auto* store = storage::PreferenceStore::Current()) store->DeleteAll();
  PlayerPrefSetting::SetIsNewDataManager(1);
}

}  // namespace Managers::Data
