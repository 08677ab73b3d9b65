#include "platform/engine/ObjectMemory.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORA_OBJECT_MEMORY_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELMORA_OBJECT_MEMORY_POOLED 0
#endif
#endif
#ifndef VELMORA_OBJECT_MEMORY_POOLED
#define VELMORA_OBJECT_MEMORY_POOLED 1
#endif

namespace engine {
namespace {

// Every block is a multiple of the strictest alignment new gives, so every object is aligned.
constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kClasses = ObjectMemory::kLargestPooled / kGrain;
// A slab holds this many blocks of its size: a size used once costs 32 blocks of it, at most 32 KiB.
constexpr std::size_t kBlocksPerSlab = 32;

struct FreeBlock {
  FreeBlock* next;
};

// The slabs of every thread, kept so the memory stays reachable (and is never reported lost).
struct Slabs {
  std::mutex lock;
  std::vector<void*> all;
};

Slabs& AllSlabs() {
  static Slabs* slabs = new Slabs();  // never destroyed: blocks may be freed during static teardown
  return *slabs;
}

class FreeLists {
 public:
  void* Take(std::size_t sizeClass) {
    FreeBlock*& head = _heads[sizeClass];
    if (!head) Refill(sizeClass);
    FreeBlock* block = head;
    head = block->next;
    return block;
  }
  void Give(void* block, std::size_t sizeClass) noexcept {
    _heads[sizeClass] = ::new (block) FreeBlock{_heads[sizeClass]};
  }

 private:
  void Refill(std::size_t sizeClass) {
    const std::size_t blockSize = (sizeClass + 1) * kGrain;
    auto* slab = static_cast<unsigned char*>(::operator new(blockSize* kBlocksPerSlab));
    {
      Slabs& slabs = AllSlabs();
      const std::lock_guard<std::mutex> hold(slabs.lock);
      try {
        slabs.all.push_back(slab);
      } catch (...) {
        ::operator delete(slab);
        throw;
      }
    }
    // Linked in address order, so consecutive objects sit side by side.
    for (std::size_t i = kBlocksPerSlab; i-- > 0;) Give(slab + i * blockSize, sizeClass);
  }

  std::array<FreeBlock*, kClasses> _heads{};
};

FreeLists& ThreadLists() {
  thread_local FreeLists lists;
  return lists;
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size) {
  if (VELMORA_OBJECT_MEMORY_POOLED && size > 0 && size <= kLargestPooled)
    return ThreadLists().Take((size - 1) / kGrain);
  return ::operator new(size);
}

void ObjectMemory::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (VELMORA_OBJECT_MEMORY_POOLED && size > 0 && size <= kLargestPooled) {
    ThreadLists().Give(block, (size - 1) / kGrain);
    return;
  }
  ::operator delete(block);
}

}  // namespace engine
