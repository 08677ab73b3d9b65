#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Routine.h"

namespace engine {

namespace detail {

// One started routine and everything it awaits: a root frame, the frame that runs now (the leaf),
// and the wait the leaf is suspended on.
// Names a routine's owner in the log, asked only when there is something to say.
using OwnerLabel = std::string (*)(const void* owner);

struct Chain {
  Scheduler* scheduler = nullptr;
  const void* owner = nullptr;
  OwnerLabel ownerLabel = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;
  bool running = false;    // a frame of this chain is on the call stack
  bool cancelled = false;  // stopped while running: ends at its next suspension point
  bool waiting = false;
  bool timedQueued = false;  // its wait's entry is in a timed queue: to count when it goes stale
  WaitKind waitKind = WaitKind::NextFrame;
  std::uint64_t waitSequence = 0;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  [[nodiscard]] static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Free(block, size); }
};

}  // namespace detail

// Runs timed routines. Each routine belongs to an owner (a component); the scene stops every
// routine of an owner whose object goes inactive or is destroyed.
//
// The contract:
// - Start runs the routine synchronously up to its first wait (or its end).
// - A wait registered in frame N resumes in frame N+1 at the earliest; due routines resume in the
//   order they suspended.
// - Stop ends a chain for good. A chain stopped from inside its own step (by itself or by a
//   callee) runs on to its next suspension point and ends there: no wait is registered, no child
//   is started, and a finished child does not resume it.
// - Frames are destroyed only when no frame of the chain is on the stack, so the destructors of
//   guards inside a stopped routine run exactly once, after its step.
// - An exception that escapes a routine ends its chain (after passing through the routines
//   awaiting it) and is logged; everything else goes on.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : _clock(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `label` names the owner while the routine runs: a chain never outlives its owner.
  RoutineHandle Start(const void* owner, detail::OwnerLabel label, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t RunningCount() const;
  [[nodiscard]] std::size_t RunningCount(const void* owner) const;
  // The owners' labels of the routines running, for a report that names what piles up.
  [[nodiscard]] std::vector<std::string> RunningLabels() const;

  // Resumes every routine whose wait has fallen due, in the order they suspended. The due set is
  // taken first, so a routine that waits again during the tick resumes in a later frame.
  void Tick();

 private:
  friend struct WaitAwaiter;
  void Suspend(detail::Chain& chain, WaitKind kind, double seconds, std::coroutine_handle<> leaf);
  void Resume(detail::Chain& chain);
  void Free(detail::Chain& chain);
  [[nodiscard]] detail::Chain* Find(RoutineHandle handle) const;
  [[nodiscard]] static std::string Label(const detail::Chain& chain);

  // One registered wait. A chain has at most one wait that counts: an entry whose chain has
  // stopped, ended or waits anew is stale, told by the handle and the sequence, and skipped.
  struct Wait {
    double due = 0;  // on the wait's clock; unused for a next-frame wait
    std::uint64_t minFrame = 0;
    std::uint64_t sequence = 0;
    RoutineHandle handle;
  };
  // The waits on one clock, as a heap with the earliest due first. Stale entries leave when they
  // come to the top, or all at once when they make half the heap.
  struct TimedWaits {
    std::vector<Wait> heap;
    std::size_t stale = 0;
  };
  // The wait's chain while the wait still counts, else null.
  [[nodiscard]] detail::Chain* CurrentChain(const Wait& wait) const;
  [[nodiscard]] TimedWaits& TimedFor(WaitKind kind) noexcept;
  void TakeDue(TimedWaits& waits, double now, std::uint64_t frame);
  void DropStale(TimedWaits& waits);

  struct Slot {
    std::uint32_t generation = 0;
    std::unique_ptr<detail::Chain> chain;
  };

  const Clock& _clock;
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _freeSlots;
  // Chains in the table, by owner; its entries come and go with the routines.
  std::unordered_map<const void*, std::uint32_t, std::hash<const void*>, std::equal_to<const void*>,
                     ObjectAllocator<std::pair<const void* const, std::uint32_t>>>
      _chainsByOwner;
  // A tick visits only the waits that fell due: the next-frame waits in the order they were
  // registered (those of earlier frames lead), and the tops of the two timed heaps.
  std::vector<Wait> _nextFrameWaits;
  TimedWaits _gameTimeWaits;
  TimedWaits _realTimeWaits;
  // One tick's due timed waits and those registered earlier in its frame, kept so a tick
  // allocates nothing.
  std::vector<Wait> _dueTimed;
  std::vector<Wait> _notYetDue;
  std::uint64_t _nextWaitSequence = 0;
};

}  // namespace engine
