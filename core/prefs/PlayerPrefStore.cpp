/*
 * Asks for the current store on every call and keeps no pointer between calls.
 */
#include "core/prefs/PlayerPrefStore.h"

#include <stdexcept>

namespace Managers {

storage::PreferenceStore& PlayerPrefStore() {
  storage::PreferenceStore* store = storage::PreferenceStore::Current();
  if (store == nullptr) throw std::logic_error("no preference store is set");
  return *store;
}

}  // namespace Managers
