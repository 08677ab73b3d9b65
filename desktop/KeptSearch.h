#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/World.h"

namespace desktop {

// The components of one class that World::FindAll finds, in its order, searched again only once
// the scene has changed (World::SceneVersion: objects made, destroyed, shown, hidden or moved,
// components added or removed). A frame of a still scene then walks no part of it.
template <typename T>
class KeptSearch {
 public:
  [[nodiscard]] const std::vector<T*>& All(const engine::World& world) {
    if (_version != world.SceneVersion()) {
      _found = world.FindAll<T>();
      _version = world.SceneVersion();
    }
    return _found;
  }
  // What World::FindFirst finds: the first of them.
  [[nodiscard]] T* First(const engine::World& world) {
    const std::vector<T*>& all = All(world);
    return all.empty() ? nullptr : all.front();
  }

 private:
  std::vector<T*> _found;
  std::uint64_t _version = 0;  // no world's scene has this version
};

}  // namespace desktop
