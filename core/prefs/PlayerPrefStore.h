#pragma once

#include "platform/storage/PreferenceStore.h"

namespace Managers {

// The store the player's settings live in: the current preference store. A game without one is
// wired wrong: this throws std::logic_error, which the platform catches and logs as an error.
[[nodiscard]] storage::PreferenceStore& PlayerPrefStore();

}  // namespace Managers
