#pragma once

// Names of the game's small integer enumerations, for content files, tools and test output.
// An enumeration takes part by specialising EnumNames with its enumerator names in value order.
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Managers {

template <typename E>
struct EnumNames;

// The enumerator's name, or an empty view for a value outside the enumeration.
template <typename E>
[[nodiscard]] constexpr std::string_view EnumName(E value) noexcept {
  const auto index = static_cast<long long>(value);
  const auto& names = EnumNames<E>::names;
  if (index < 0 || index >= static_cast<long long>(names.size())) return {};
  return names[static_cast<std::size_t>(index)];
}

template <typename E>
[[nodiscard]] constexpr bool IsKnownValue(E value) noexcept {
  return !EnumName(value).empty();
}

// The enumerator with this exact (case-sensitive) name.
template <typename E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view name) noexcept {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// "Egg, Kiss, Heart", for messages that list the accepted names.
template <typename E>
[[nodiscard]] std::string EnumNameList() {
  std::string text;
  for (const std::string_view name : EnumNames<E>::names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The name, or the number itself for a value outside the enumeration.
template <typename E>
[[nodiscard]] std::string EnumText(E value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

// Number of enumerators.
template <typename E>
[[nodiscard]] constexpr int EnumCount() noexcept {
  return static_cast<int>(EnumNames<E>::names.size());
}

}  // namespace Managers
