/*
 * Finds the data folder, tries to lock it and turns the outcome into a lock to hold or an error.
 */
#include "app/DataFolderClaim.h"

#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"

namespace app {

engine::Result<storage::DataFolderLock> ClaimDataFolder(const std::optional<std::string>& dataDir) {
  const auto folder = storage::ResolveDataFolder(dataDir);
  if (!folder) return storage::DataFolderLock();  // nothing is kept, so there is nothing to share
  storage::DataFolderLock lock = storage::DataFolderLock::Take(*folder);
  // Only InUse refuses the start. Held and NotLocked both reach the return below, so a successful
  // result alone does not prove that the folder is locked.
  switch (lock.GetOutcome()) {
    case storage::DataFolderLock::Outcome::Held:
      break;
    case storage::DataFolderLock::Outcome::InUse:
      return engine::Error{lock.Reason() + "; one game plays on a data folder at a time"};
    case storage::DataFolderLock::Outcome::NotLocked:
      engine::Log::Warning(lock.Reason() + "; a second game started on it would not be stopped");
      break;
  }
  return lock;
}

}  // namespace app
