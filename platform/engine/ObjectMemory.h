#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace engine {

// The memory of scene objects and components. A level builds and tears down hundreds of them at a
// time, of a few dozen sizes; freed blocks wait in a list per size and the next object of that
// size takes one at once, where the general heap would sort and merge them every time.
//
// Each thread keeps lists of its own, so taking or freeing a block takes no lock (only carving a
// new slab does); a block freed on another thread than the one that made it simply joins that
// thread's list. Blocks are carved from slabs that live as long as the process, and the free
// blocks of a thread that ends stay unused: the game makes and frees its objects on one thread. Sizes over
// kLargestPooled go to the general heap, and so does everything in a sanitizer build, so the sanitizers still see every
// use after free.
class ObjectMemory {
 public:
  static constexpr std::size_t kLargestPooled = 1024;

  [[nodiscard]] static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

// An allocator over the object memory, for the small lists every object keeps (its components,
// its children): most hold one to a few entries, and are made and freed with their object.
template <typename T>
struct ObjectAllocator {
  using value_type = T;

  ObjectAllocator() noexcept = default;
  template <typename U>
  ObjectAllocator(const ObjectAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(ObjectMemory::Allocate(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { ObjectMemory::Free(block, count * sizeof(T)); }

  template <typename U>
  friend bool operator==(const ObjectAllocator& /*a*/, const ObjectAllocator<U>& /*b*/) noexcept {
    return true;
  }
};

template <typename T>
using ObjectVector = std::vector<T, ObjectAllocator<T>>;

}  // namespace engine
