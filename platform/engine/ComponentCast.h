#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/engine/Component.h"

namespace engine {

// The searches for a component by its class (GetComponent and its kin) ask each component in turn
// whether it is a T. A dynamic_cast answers by walking the class's bases and comparing their names;
// here each class a component is made as has a number, and for each T asked for, the answer per
// number is worked out once and remembered: whether a class is a T never changes.
class ComponentCast {
 public:
  // Classes past this many are not numbered and keep going through dynamic_cast.
  static constexpr std::size_t kNumbered = 512;

  // The number of T, from 1; 0 when every number is taken.
  template <typename T>
  [[nodiscard]] static std::uint16_t NumberOf() noexcept {
    static const std::uint16_t number = Next();
    return number;
  }

  // The component as a T, or null when it is not one (or null itself): dynamic_cast's answer.
  template <typename T>
  [[nodiscard]] static T* As(Component* component) noexcept {
    if (!component) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
      return component;
    } else {
      const std::uint16_t number = component->_typeNumber;
      if (number == 0) return dynamic_cast<T*>(component);
      // 0: not asked yet; 1: a T; 2: not a T. Many threads may work one out; they agree.
      static std::array<std::atomic<std::uint8_t>, kNumbered> answers{};
      std::uint8_t answer = answers[number].load(std::memory_order_relaxed);
      if (answer == 0) {
        answer = dynamic_cast<T*>(component) ? 1 : 2;
        answers[number].store(answer, std::memory_order_relaxed);
      }
      if (answer == 2) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
      else return dynamic_cast<T*>(component);  // an interface beside Component: a cross-cast
    }
  }
  template <typename T>
  [[nodiscard]] static const T* As(const Component* component) noexcept {
    return As<const T>(const_cast<Component*>(component));
  }

 private:
  [[nodiscard]] static std::uint16_t Next() noexcept;
};

}  // namespace engine
