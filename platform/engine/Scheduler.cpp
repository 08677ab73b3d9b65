#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// A stopped chain's timed entry may stay behind this often before the heap is swept.
constexpr std::size_t kStaleWaitsKept = 64;

// Orders a heap of waits with the earliest due first; ties in the order they were registered.
struct DueLater {
  template <typename Wait>
  bool operator()(const Wait& a, const Wait& b) const noexcept {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
  }
};

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.continuation && !promise.chain->cancelled) {
    promise.chain->leaf = promise.continuation;
    return promise.continuation;
  }
  // The root finished, or the chain was stopped: control goes back to the scheduler.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  detail::Chain* chain = parent.promise().chain;
  if (chain->cancelled) return std::noop_coroutine();  // a stopped chain starts no child
  auto& promise = child._handle.promise();
  promise.chain = chain;
  promise.continuation = parent;
  chain->leaf = child._handle;
  return child._handle;
}

void Routine::ChildAwaiter::await_resume() const {
  if (child._handle && child._handle.promise().exception) std::rethrow_exception(child._handle.promise().exception);
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) const noexcept {
  detail::Chain* chain = waiting.promise().chain;
  chain->scheduler->Suspend(*chain, kind, seconds, waiting);
}

Scheduler::~Scheduler() {
  for (auto& slot : _slots) {
    if (slot.chain && slot.chain->root) slot.chain->root.destroy();
  }
}

RoutineHandle Scheduler::Start(const void* owner, detail::OwnerLabel label, Routine routine) {
  if (!routine.Valid()) return {};
  std::uint32_t index = 0;
  if (!_freeSlots.empty()) {
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  auto chain = std::make_unique<detail::Chain>();
  chain->scheduler = this;
  chain->owner = owner;
  ++_chainsByOwner[owner];
  chain->ownerLabel = label;
  chain->root = routine.Release();
  chain->root.promise().chain = chain.get();
  chain->leaf = chain->root;
  chain->slot = index;
  chain->generation = _slots[index].generation;
  detail::Chain& started = *chain;
  _slots[index].chain = std::move(chain);
  const RoutineHandle handle(index, started.generation);
  Resume(started);
  return handle;
}

void Scheduler::Suspend(detail::Chain& chain, WaitKind kind, double seconds, std::coroutine_handle<> leaf) {
  chain.leaf = leaf;
  if (chain.cancelled) return;  // stopped during this step: the chain ends here
  chain.waiting = true;
  chain.waitKind = kind;
  chain.waitSequence = _nextWaitSequence++;
  Wait wait{0, _clock.FrameCount() + 1, chain.waitSequence, RoutineHandle(chain.slot, chain.generation)};
  if (kind == WaitKind::NextFrame) {
    _nextFrameWaits.push_back(wait);
    return;
  }
  wait.due = (kind == WaitKind::RealSeconds ? _clock.RealTime() : _clock.GameTime()) + seconds;
  // A wait of NaN seconds never falls due, and it would break the heap's order.
  if (std::isnan(wait.due)) return;
  TimedWaits& waits = TimedFor(kind);
  waits.heap.push_back(wait);
  std::push_heap(waits.heap.begin(), waits.heap.end(), DueLater{});
  chain.timedQueued = true;
}

void Scheduler::Resume(detail::Chain& chain) {
  chain.waiting = false;
  chain.running = true;
  chain.leaf.resume();
  chain.running = false;
  if (chain.root.done()) {
    if (chain.root.promise().exception)
      Log::Error("Routine on " + Label(chain) +
                 " ended by an exception: " + DescribeException(chain.root.promise().exception));
    Free(chain);
  } else if (chain.cancelled || !chain.waiting) {
    Free(chain);
  }
}

void Scheduler::Free(detail::Chain& chain) {
  Slot& slot = _slots[chain.slot];
  std::unique_ptr<detail::Chain> owned = std::move(slot.chain);
  if (const auto count = _chainsByOwner.find(owned->owner); count != _chainsByOwner.end() && --count->second == 0)
    _chainsByOwner.erase(count);
  ++slot.generation;
  _freeSlots.push_back(chain.slot);
  if (owned->timedQueued) {
    // Stopped while its timed wait runs: the entry stays behind, so many stops of long waits (or
    // any while game time stands still) must not pile them up.
    TimedWaits& waits = TimedFor(owned->waitKind);
    if (++waits.stale > kStaleWaitsKept && waits.stale * 2 > waits.heap.size()) DropStale(waits);
  }
  // Destroying the frames runs the destructors of their locals, which may start or stop other
  // routines; this chain is already out of the table, so it cannot be reached again.
  owned->root.destroy();
}

detail::Chain* Scheduler::Find(RoutineHandle handle) const {
  if (handle.IsEmpty() || handle._slot >= _slots.size()) return nullptr;
  const Slot& slot = _slots[handle._slot];
  if (slot.generation != handle._generation || !slot.chain) return nullptr;
  return slot.chain.get();
}

void Scheduler::Stop(RoutineHandle handle) {
  detail::Chain* chain = Find(handle);
  if (!chain || chain->cancelled) return;
  if (chain->running) {
    chain->cancelled = true;
    chain->waiting = false;
    return;
  }
  Free(*chain);
}

void Scheduler::StopAll(const void* owner) {
  // Most objects that go inactive or are destroyed run no routine: they cost one look-up.
  if (!_chainsByOwner.contains(owner)) return;
  std::vector<RoutineHandle> handles;
  for (const auto& slot : _slots)
    if (slot.chain && slot.chain->owner == owner)
      handles.push_back(RoutineHandle(slot.chain->slot, slot.chain->generation));
  for (const auto& handle : handles) Stop(handle);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  const detail::Chain* chain = Find(handle);
  return chain && !chain->cancelled;
}

std::vector<std::string> Scheduler::RunningLabels() const {
  std::vector<std::string> labels;
  for (const auto& slot : _slots)
    if (slot.chain && !slot.chain->cancelled) labels.push_back(Label(*slot.chain));
  return labels;
}

std::size_t Scheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return s.chain && !s.chain->cancelled; }));
}

std::size_t Scheduler::RunningCount(const void* owner) const {
  return static_cast<std::size_t>(std::count_if(_slots.begin(), _slots.end(), [owner](const Slot& s) {
    return s.chain && !s.chain->cancelled && s.chain->owner == owner;
  }));
}

detail::Chain* Scheduler::CurrentChain(const Wait& wait) const {
  detail::Chain* chain = Find(wait.handle);
  return chain && chain->waiting && !chain->cancelled && chain->waitSequence == wait.sequence ? chain : nullptr;
}

Scheduler::TimedWaits& Scheduler::TimedFor(WaitKind kind) noexcept {
  return kind == WaitKind::RealSeconds ? _realTimeWaits : _gameTimeWaits;
}

void Scheduler::DropStale(TimedWaits& waits) {
  std::erase_if(waits.heap, [this](const Wait& wait) { return !CurrentChain(wait); });
  std::make_heap(waits.heap.begin(), waits.heap.end(), DueLater{});
  waits.stale = 0;
}

void Scheduler::TakeDue(TimedWaits& waits, double now, std::uint64_t frame) {
  _notYetDue.clear();
  while (!waits.heap.empty() && now + kTimeEpsilon >= waits.heap.front().due) {
    std::pop_heap(waits.heap.begin(), waits.heap.end(), DueLater{});
    const Wait wait = waits.heap.back();
    waits.heap.pop_back();
    detail::Chain* chain = CurrentChain(wait);
    if (!chain) {
      --waits.stale;
    } else if (wait.minFrame > frame) {
      _notYetDue.push_back(wait);  // a short wait registered earlier in this frame
    } else {
      chain->timedQueued = false;
      _dueTimed.push_back(wait);
    }
  }
  for (const Wait& wait : _notYetDue) {
    waits.heap.push_back(wait);
    std::push_heap(waits.heap.begin(), waits.heap.end(), DueLater{});
  }
}

void Scheduler::Tick() {
  const std::uint64_t frame = _clock.FrameCount();
  _dueTimed.clear();
  TakeDue(_gameTimeWaits, _clock.GameTime(), frame);
  TakeDue(_realTimeWaits, _clock.RealTime(), frame);
  if (_dueTimed.size() > 1)
    std::sort(_dueTimed.begin(), _dueTimed.end(), [](const Wait& a, const Wait& b) { return a.sequence < b.sequence; });
  // Next-frame waits are listed as they were registered, so the due ones lead: those registered in
  // this frame, before the tick, wait for the next. Waits registered during the tick are appended
  // behind them.
  std::size_t nextFrameDue = 0;
  while (nextFrameDue < _nextFrameWaits.size() && _nextFrameWaits[nextFrameDue].minFrame <= frame) ++nextFrameDue;
  // Both lists are in suspend order: merged, they resume in it. A routine resumed here cannot tick
  // the scheduler again, so the due part of each list stays as it was taken.
  std::size_t next = 0;
  std::size_t timed = 0;
  while (next < nextFrameDue || timed < _dueTimed.size()) {
    const bool takeTimed = timed < _dueTimed.size() &&
                           (next == nextFrameDue || _dueTimed[timed].sequence < _nextFrameWaits[next].sequence);
    const Wait entry = takeTimed ? _dueTimed[timed++] : _nextFrameWaits[next++];
    // Skip a chain stopped before its turn (in this tick or earlier), or one that waits anew.
    if (detail::Chain* chain = CurrentChain(entry)) Resume(*chain);
  }
  _nextFrameWaits.erase(_nextFrameWaits.begin(), _nextFrameWaits.begin() + static_cast<std::ptrdiff_t>(nextFrameDue));
}

std::string Scheduler::Label(const detail::Chain& chain) {
  return chain.ownerLabel ? chain.ownerLabel(chain.owner) : std::string("a routine");
}

}  // namespace engine
