#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/engine/ObjectMemory.h"

namespace engine {

using ObjectId = std::uint64_t;

// The base of everything a scene holds (objects and components): an id, and a life token that
// weak handles watch, so a handle reads empty once its target is destroyed.
class Object {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] ObjectId Id() const noexcept { return _id; }

  // Objects and components come from the pooled object memory; the destructor being virtual,
  // a delete through any base hands back the size of the whole object.
  [[nodiscard]] static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Free(block, size); }
  // A class aligned more strictly than new's default goes to the general heap.
  [[nodiscard]] static void* operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* block, std::size_t /*size*/, std::align_val_t align) noexcept {
    ::operator delete(block, align);
  }

 private:
  template <typename T>
  friend class Ref;
  // The token is made when the first handle is taken: most objects never have one.
  [[nodiscard]] const std::shared_ptr<char>& Life() const {
    if (!_life) _life = std::allocate_shared<char>(ObjectAllocator<char>(), 0);
    return _life;
  }

  ObjectId _id;
  mutable std::shared_ptr<char> _life;
};

// A weak handle to an object or component. It reads empty once the target has been destroyed
// (at the end of the frame in which it was marked), whatever holds it.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _target(target) {  // NOLINT(google-explicit-constructor)
    static_assert(std::is_base_of_v<Object, T>, "Ref needs a scene object or component");
    if (target) _life = static_cast<const Object*>(target)->Life();
  }
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] T* Get() const noexcept { return _life.expired() ? nullptr : _target; }
  T* operator->() const noexcept { return Get(); }
  T& operator*() const noexcept { return *Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  void Reset() noexcept {
    _target = nullptr;
    _life.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

 private:
  T* _target = nullptr;
  std::weak_ptr<char> _life;
};

}  // namespace engine
