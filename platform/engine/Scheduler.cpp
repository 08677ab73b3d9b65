#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

namespace engine {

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
  chain.minFrame = _clock.FrameCount() + 1;
  chain.due = (kind == WaitKind::RealSeconds ? _clock.RealTime() : _clock.GameTime()) + seconds;
  chain.waitSequence = _nextWaitSequence++;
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

bool Scheduler::IsDue(const detail::Chain& chain) const {
  if (!chain.waiting || chain.cancelled || _clock.FrameCount() < chain.minFrame) return false;
  switch (chain.waitKind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return _clock.GameTime() + kTimeEpsilon >= chain.due;
    case WaitKind::RealSeconds:
      return _clock.RealTime() + kTimeEpsilon >= chain.due;
  }
  return false;
}

void Scheduler::Tick() {
  _due.clear();
  for (const auto& slot : _slots)
    if (slot.chain && IsDue(*slot.chain))
      _due.push_back({slot.chain->waitSequence, RoutineHandle(slot.chain->slot, slot.chain->generation)});
  std::sort(_due.begin(), _due.end(), [](const Due& a, const Due& b) { return a.sequence < b.sequence; });
  // A routine resumed here cannot tick the scheduler again, so the list stays as it was taken.
  for (std::size_t i = 0; i < _due.size(); ++i) {
    const Due entry = _due[i];
    detail::Chain* chain = Find(entry.handle);
    // Skip a chain stopped by an earlier resume in this tick, or one that waits anew.
    if (!chain || !chain->waiting || chain->cancelled || chain->waitSequence != entry.sequence) continue;
    Resume(*chain);
  }
}

std::string Scheduler::Label(const detail::Chain& chain) {
  return chain.ownerLabel ? chain.ownerLabel(chain.owner) : std::string("a routine");
}

}  // namespace engine
