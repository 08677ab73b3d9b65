#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// A callback with an identity: the target object and the method it calls. Two callbacks made
// separately for the same target and method are equal, so the second one removes the first.
// A callback on a scene object or component watches its target and does nothing once the target
// is destroyed, so a listener that forgot to unsubscribe cannot be called after it is gone.
template <typename... Args>
class Callback {
 public:
  Callback() = default;

  template <typename T>
  static Callback Of(T* target, void (T::*method)(Args...)) {
    Callback callback;
    if constexpr (std::is_base_of_v<Object, T>) {
      callback._function = [watched = Ref<T>(target), method](Args... args) {
        if (T* alive = watched.Get()) (alive->*method)(std::forward<Args>(args)...);
      };
    } else {
      callback._function = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }
    callback._target = target;
    callback._type = std::type_index(typeid(T));
    static_assert(sizeof(method) <= kKeySize);
    std::memcpy(callback._key.data(), &method, sizeof(method));
    return callback;
  }

  static Callback Of(void (*function)(Args...)) {
    Callback callback;
    callback._function = function;
    callback._type = std::type_index(typeid(void (*)(Args...)));
    static_assert(sizeof(function) <= kKeySize);
    std::memcpy(callback._key.data(), &function, sizeof(function));
    return callback;
  }

  // A function object whose identity is given by the caller: `target` plus a `tag` that stands
  // for the method (any distinct integer per handler of that target).
  static Callback Bind(const void* target, int tag, std::function<void(Args...)> function) {
    Callback callback;
    callback._function = std::move(function);
    callback._target = target;
    callback._type = std::type_index(typeid(Callback));
    std::memcpy(callback._key.data(), &tag, sizeof(tag));
    return callback;
  }

  void operator()(Args... args) const {
    if (_function) _function(std::forward<Args>(args)...);
  }

  [[nodiscard]] bool SameAs(const Callback& other) const noexcept {
    return _target == other._target && _type == other._type && _key == other._key;
  }
  [[nodiscard]] const void* Target() const noexcept { return _target; }
  [[nodiscard]] explicit operator bool() const noexcept { return static_cast<bool>(_function); }

 private:
  static constexpr std::size_t kKeySize = 2 * sizeof(void*);
  std::function<void(Args...)> _function;
  const void* _target = nullptr;
  std::type_index _type = std::type_index(typeid(void));
  std::array<unsigned char, kKeySize> _key{};
};

// An ordered list of callbacks, raised all at once. Raising calls a copy of the list, so a
// handler may add or remove handlers (itself included) during a raise; such changes count from
// the next raise. A handler's exception reaches the raiser and skips the handlers after it.
template <typename... Args>
class MulticastDelegate {
 public:
  using Handler = Callback<Args...>;

  void Add(Handler handler) { _handlers.push_back(std::move(handler)); }
  template <typename T>
  void Add(T* target, void (T::*method)(Args...)) {
    Add(Handler::Of(target, method));
  }

  // Removes the most recent subscription equal to `handler`, as `-=` on an event does.
  void Remove(const Handler& handler) {
    for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
      if (it->SameAs(handler)) {
        _handlers.erase(std::next(it).base());
        return;
      }
    }
  }
  template <typename T>
  void Remove(T* target, void (T::*method)(Args...)) {
    Remove(Handler::Of(target, method));
  }

  // Removes every subscription equal to `handler`.
  void RemoveAll(const Handler& handler) {
    std::erase_if(_handlers, [&](const Handler& h) { return h.SameAs(handler); });
  }
  // Removes every subscription of one target, whatever its method.
  void RemoveTarget(const void* target) {
    std::erase_if(_handlers, [&](const Handler& h) { return h.Target() == target; });
  }

  void Raise(Args... args) const {
    const std::vector<Handler> snapshot = _handlers;
    for (const auto& handler : snapshot) handler(args...);
  }

  void Clear() noexcept { _handlers.clear(); }
  [[nodiscard]] bool Empty() const noexcept { return _handlers.empty(); }
  [[nodiscard]] std::size_t Count() const noexcept { return _handlers.size(); }

 private:
  std::vector<Handler> _handlers;
};

// The registry of static hooks, so the handlers of a scene's objects can be dropped all at once
// when that scene unloads: a static hook must not outlive the objects it calls.
class StaticHookRegistry {
 public:
  static void Register(void* hook, void (*clear)(void*));
  static void Unregister(void* hook);
  static void ClearAll();
};

// A multicast delegate kept in a static field: cleared when the game scene unloads.
template <typename... Args>
class StaticHook : public MulticastDelegate<Args...> {
 public:
  StaticHook() {
    StaticHookRegistry::Register(this, [](void* self) { static_cast<StaticHook*>(self)->Clear(); });
  }
  ~StaticHook() { StaticHookRegistry::Unregister(this); }
  StaticHook(const StaticHook&) = delete;
  StaticHook& operator=(const StaticHook&) = delete;
};

}  // namespace engine
