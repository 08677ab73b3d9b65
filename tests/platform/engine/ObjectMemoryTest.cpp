// The object memory hands out blocks that are aligned, hold their size, never overlap a live
// block, and can be freed on another thread than the one that took them.
#include "platform/engine/ObjectMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

using engine::ObjectMemory;

struct Block {
  unsigned char* bytes;
  std::size_t size;
};

void Fill(const Block& block, unsigned char value) { std::memset(block.bytes, value, block.size); }

bool Holds(const Block& block, unsigned char value) {
  for (std::size_t i = 0; i < block.size; ++i)
    if (block.bytes[i] != value) return false;
  return true;
}

// Every size up to the largest pooled one and a few past it, many blocks of each, taken, filled
// with a pattern of their own, freed in a scattered order and taken again.
TEST(ObjectMemory, BlocksAreAlignedAndKeepTheirContentsApart) {
  std::vector<std::size_t> sizes;
  for (std::size_t size = 1; size <= ObjectMemory::kLargestPooled + 64; size += 7) sizes.push_back(size);
  sizes.push_back(ObjectMemory::kLargestPooled);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<Block> blocks;
    for (int copy = 0; copy < 40; ++copy)
      for (const std::size_t size : sizes)
        blocks.push_back({static_cast<unsigned char*>(ObjectMemory::Allocate(size)), size});
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i].bytes) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
      Fill(blocks[i], static_cast<unsigned char>(i * 31 + 7));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
      ASSERT_TRUE(Holds(blocks[i], static_cast<unsigned char>(i * 31 + 7))) << "block " << i << " was overwritten";
    for (std::size_t i = 0; i < blocks.size(); i += 2) ObjectMemory::Free(blocks[i].bytes, blocks[i].size);
    for (std::size_t i = 1; i < blocks.size(); i += 2) ObjectMemory::Free(blocks[i].bytes, blocks[i].size);
  }
}

// A block freed on another thread joins that thread's lists; both threads go on taking blocks of
// that size without ever handing out one that is still in use.
TEST(ObjectMemory, BlocksFreedOnAnotherThreadAreSafeToReuse) {
  constexpr std::size_t kSize = 96;
  std::vector<void*> taken;
  for (int i = 0; i < 200; ++i) taken.push_back(ObjectMemory::Allocate(kSize));
  std::thread other([&] {
    for (void* block : taken) ObjectMemory::Free(block, kSize);
    std::vector<void*> again;
    for (int i = 0; i < 300; ++i) {
      again.push_back(ObjectMemory::Allocate(kSize));
      std::memset(again.back(), 0xab, kSize);
    }
    for (void* block : again) ObjectMemory::Free(block, kSize);
  });
  other.join();
  std::map<void*, int> live;
  for (int i = 0; i < 300; ++i) {
    void* block = ObjectMemory::Allocate(kSize);
    EXPECT_EQ(live.count(block), 0u) << "a block handed out twice";
    live[block] = i;
    std::memset(block, i & 0xff, kSize);
  }
  for (const auto& [block, value] : live) {
    EXPECT_TRUE(Holds({static_cast<unsigned char*>(block), kSize}, static_cast<unsigned char>(value & 0xff)));
    ObjectMemory::Free(block, kSize);
  }
}

TEST(ObjectMemory, FreeingNothingPutsNoBlockBack) {
  ObjectMemory::Free(nullptr, 64);
  void* first = ObjectMemory::Allocate(64);
  void* second = ObjectMemory::Allocate(64);
  EXPECT_NE(first, nullptr) << "a null put back would be handed out as a block";
  EXPECT_NE(second, nullptr);
  EXPECT_NE(first, second);
  ObjectMemory::Free(first, 64);
  ObjectMemory::Free(second, 64);
}

}  // namespace
