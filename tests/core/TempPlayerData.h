#pragma once

#include <memory>
#include <string>

#include "core/save/SaveFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace testing_support {

// A data folder of its own for one test: the process's persistent data path points into a
// temporary folder, and the current preference store is one kept there.
class TempPlayerData {
 public:
  TempPlayerData() : _previousPath(storage::PersistentDataPath()) {
    storage::SetPersistentDataPath(temp.Path());
    ReopenPreferences();
  }
  ~TempPlayerData() {
    _current.reset();
    storage::SetPersistentDataPath(_previousPath);
  }
  TempPlayerData(const TempPlayerData&) = delete;
  TempPlayerData& operator=(const TempPlayerData&) = delete;

  // Drops the store's unsaved changes and reads its file again, as a new launch does.
  void ReopenPreferences() {
    _current.reset();
    _store = std::make_unique<storage::PreferenceStore>(PreferencePath());
    _current = std::make_unique<storage::ScopedCurrentPreferenceStore>(*_store);
  }

  [[nodiscard]] storage::PreferenceStore& Preferences() { return *_store; }
  [[nodiscard]] std::string PreferencePath() const { return storage::PreferenceStore::PathIn(temp.Path()); }
  [[nodiscard]] std::string SaveFolder() const { return Managers::Data::SaveFolderPath(temp.Path()); }
  [[nodiscard]] std::string SavePath() const { return Managers::Data::SaveFilePath(temp.Path()); }

  TempFolder temp;

 private:
  std::string _previousPath;
  std::unique_ptr<storage::PreferenceStore> _store;
  std::unique_ptr<storage::ScopedCurrentPreferenceStore> _current;
};

}  // namespace testing_support
