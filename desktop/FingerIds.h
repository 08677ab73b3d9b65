#pragma once

#include <cstdint>
#include <map>

namespace desktop {

// The system's finger ids (large, arbitrary numbers) as the game's pointer ids: each finger on
// the screen gets the smallest id from 1 up that no other finger holds, so two fingers are
// always pointers 1 and 2 whatever the system called them. Pointer 0 is the mouse.
class FingerIds {
 public:
  // The pointer id of a finger, given one when it is new.
  [[nodiscard]] int PointerOf(std::int64_t finger);
  // The finger left the screen: its pointer id is free again.
  void Release(std::int64_t finger) { _pointers.erase(finger); }

 private:
  std::map<std::int64_t, int> _pointers;
};

}  // namespace desktop
