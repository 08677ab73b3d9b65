#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// A failure with a message a person can act on.
struct Error {
  std::string message;
};

// A value or an error (g++ 12 in C++20 mode has no std::expected).
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _data(std::in_place_index<0>, std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Result(Error error) : _data(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool HasValue() const noexcept { return _data.index() == 0; }
  explicit operator bool() const noexcept { return HasValue(); }

  [[nodiscard]] T& Value() & { return std::get<0>(_data); }
  [[nodiscard]] const T& Value() const& { return std::get<0>(_data); }
  [[nodiscard]] T&& Value() && { return std::get<0>(std::move(_data)); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T&& operator*() && { return std::move(*this).Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

  [[nodiscard]] const Error& GetError() const { return std::get<1>(_data); }

 private:
  std::variant<T, Error> _data;
};

// A result that carries no value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : _error(std::move(error)), _failed(true) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] static Status Ok() { return {}; }
  [[nodiscard]] bool IsOk() const noexcept { return !_failed; }
  explicit operator bool() const noexcept { return IsOk(); }
  [[nodiscard]] const Error& GetError() const { return _error; }

 private:
  Error _error;
  bool _failed = false;
};

}  // namespace engine
