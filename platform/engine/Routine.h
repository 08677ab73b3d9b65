#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/engine/ObjectMemory.h"

namespace engine {

class Scheduler;

namespace detail {
struct Chain;
}

// A timed routine: a lazy coroutine that a component starts (see Component::StartRoutine) or that
// another routine awaits. Write routines as member functions or free functions taking their
// arguments by value: a reference parameter dangles after the first wait.
//
//   Routine Glide(Vec3 to) { while (...) { ...; co_await NextFrame(); } }
//   Routine Intro() { co_await WaitSeconds(0.5); co_await Glide(target); }
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::Chain* chain = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr exception;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // A routine's frames come and go with every effect played and every move glided: they take
    // their memory from the object memory, as the objects do.
    [[nodiscard]] static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { ObjectMemory::Free(frame, size); }
  };

  // Awaiting a routine runs it at once, inside the awaiting chain: it shares the chain's owner and
  // its stop, and the awaiting routine goes on in the same frame the child ends.
  // The awaiter owns the child, and lives in the parent's frame while the child runs, so
  // destroying the root frame tears down the whole chain.
  struct ChildAwaiter;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  ChildAwaiter operator co_await() && noexcept;

  [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(_handle); }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) noexcept : _handle(handle) {}
  void Reset() noexcept {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle Release() noexcept { return std::exchange(_handle, {}); }

  Handle _handle;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child._handle; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept { return ChildAwaiter{std::move(*this)}; }

// A weak handle to a started routine. It stays valid after the routine ends; stopping a routine
// that has ended, was stopped, or never started (an empty handle) does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  [[nodiscard]] bool IsEmpty() const noexcept { return _slot == kNone; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  friend class Scheduler;
  static constexpr std::uint32_t kNone = ~0u;
  RoutineHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
  std::uint32_t _slot = kNone;
  std::uint32_t _generation = 0;
};

enum class WaitKind { NextFrame, GameSeconds, RealSeconds };

// Suspends until a later frame. `co_await NextFrame();`
struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame, also while game time is stopped.
[[nodiscard]] inline WaitAwaiter NextFrame() noexcept { return {WaitKind::NextFrame, 0}; }
// Resumes on the first later frame whose game time is at least `seconds` past the game time of
// the frame the wait began in. Stalls while the time scale is 0. A wait of 0 lasts one frame.
[[nodiscard]] inline WaitAwaiter WaitSeconds(double seconds) noexcept { return {WaitKind::GameSeconds, seconds}; }
// The same against real (unscaled) time.
[[nodiscard]] inline WaitAwaiter WaitRealSeconds(double seconds) noexcept { return {WaitKind::RealSeconds, seconds}; }

}  // namespace engine
