#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/EnumNames.h"
#include "gameplay/level/content/ContentIssue.h"
#include "gameplay/level/content/JsonPath.h"
#include "platform/engine/Math.h"

namespace Managers::Level {

// Reads the fields of one JSON object of a content file. Every read names the field's path in
// its message; a wrong type or a missing required field is reported and the fallback is used,
// so one pass finds every problem of a file. Fields never read are reported by
// RejectUnknownFields, which catches misspelt names.
class JsonObjectReader {
 public:
  // Reports an error when the value is not an object; the reader then reads nothing.
  JsonObjectReader(const nlohmann::json& value, std::string path, FileIssues& issues);

  [[nodiscard]] bool IsObject() const noexcept { return _object != nullptr; }
  [[nodiscard]] const std::string& Path() const noexcept { return _path; }
  [[nodiscard]] std::string PathOf(std::string_view key) const { return JsonPathKey(_path, key); }
  [[nodiscard]] FileIssues& Issues() const noexcept { return _issues; }

  [[nodiscard]] bool Has(std::string_view key) const;
  // The field's value, marked as read; null when absent.
  [[nodiscard]] const nlohmann::json* Field(std::string_view key);
  // As Field, reporting "missing field" when absent.
  [[nodiscard]] const nlohmann::json* RequiredField(std::string_view key);

  [[nodiscard]] int Int(std::string_view key, int fallback);
  [[nodiscard]] int RequiredInt(std::string_view key);
  [[nodiscard]] bool Bool(std::string_view key, bool fallback);
  [[nodiscard]] float Float(std::string_view key, float fallback);
  [[nodiscard]] float RequiredFloat(std::string_view key);
  [[nodiscard]] std::string RequiredString(std::string_view key);
  // A name that may be null or absent (both read as "").
  [[nodiscard]] std::string OptionalName(std::string_view key);
  [[nodiscard]] engine::Vec3 Vec3(std::string_view key, engine::Vec3 fallback);
  [[nodiscard]] glm::ivec2 IntPair(std::string_view key, glm::ivec2 fallback);
  [[nodiscard]] engine::Color RequiredColor(std::string_view key);
  // The field when it is an array (or an object); reports any other type, and absence when
  // required.
  [[nodiscard]] const nlohmann::json* Array(std::string_view key, bool required);
  [[nodiscard]] const nlohmann::json* Object(std::string_view key, bool required);

  template <typename E>
  [[nodiscard]] E Enum(std::string_view key, E fallback) {
    const nlohmann::json* value = Field(key);
    return value ? ReadEnum<E>(*value, PathOf(key), fallback) : fallback;
  }

  template <typename E>
  [[nodiscard]] E RequiredEnum(std::string_view key, E fallback) {
    const nlohmann::json* value = RequiredField(key);
    return value ? ReadEnum<E>(*value, PathOf(key), fallback) : fallback;
  }

  // An enumeration value written as its name or its number. A number is taken as it stands, so
  // the validator can say that it is out of range.
  template <typename E>
  [[nodiscard]] E ReadEnum(const nlohmann::json& value, const std::string& path, E fallback) {
    if (value.is_string()) {
      const auto& name = value.get_ref<const std::string&>();
      if (const std::optional<E> found = EnumFromName<E>(name)) return *found;
      _issues.Error(path, "unknown name \"" + name + "\"; expected one of " + EnumNameList<E>());
      return fallback;
    }
    if (const std::optional<int> number = AsInt(value)) return static_cast<E>(*number);
    _issues.Error(path, "expected a name (one of " + EnumNameList<E>() + "), got " + std::string(TypeName(value)));
    return fallback;
  }

  // Reports every field that no read asked for.
  void RejectUnknownFields();

  [[nodiscard]] static std::optional<int> AsInt(const nlohmann::json& value);
  // A number a float holds: finite and within float range.
  [[nodiscard]] static std::optional<float> AsFloat(const nlohmann::json& value);
  // True when every element of the array is a number a float holds.
  [[nodiscard]] static bool AllFloats(const nlohmann::json& array);
  [[nodiscard]] static std::string_view TypeName(const nlohmann::json& value) noexcept;

 private:
  void Expected(std::string_view key, std::string_view what, const nlohmann::json& value);

  const nlohmann::json* _object = nullptr;
  std::string _path;
  FileIssues& _issues;
  // The fields a read found, by where they stand in the object: no key is copied.
  std::vector<const nlohmann::json*> _read;
};

}  // namespace Managers::Level
