/*
 * Hands out small pointer ids by searching the held ones for the first gap.
 */
#include "desktop/FingerIds.h"

namespace desktop {

int FingerIds::PointerOf(std::int64_t finger) {
  auto [found, added] = _pointers.try_emplace(finger, 0);
  if (!added) return found->second;
  // The new entry's 0 matches no candidate; with 1 and 3 held, the result is 2.
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [other, pointer] : _pointers) taken = taken || pointer == id;
    if (!taken) break;
  }
  found->second = id;
  return id;
}

}  // namespace desktop
