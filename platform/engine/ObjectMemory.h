#pragma once

#include <cstddef>

namespace engine {

// The memory of scene objects and components. A level builds and tears down hundreds of them at a
// time, of a few dozen sizes; freed blocks wait in a list per size and the next object of that
// size takes one at once, where the general heap would sort and merge them every time.
//
// Each thread keeps lists of its own, so no lock is taken; a block freed on another thread than
// the one that made it simply joins that thread's list. Blocks are carved from slabs that live as
// long as the process. Sizes over kLargestPooled go to the general heap, and so does everything in
// a sanitizer build, so the sanitizers still see every use after free.
class ObjectMemory {
 public:
  static constexpr std::size_t kLargestPooled = 1024;

  [[nodiscard]] static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine
