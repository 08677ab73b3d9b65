/*
 * Turns the fields of one JSON object into typed values and reports what does not fit, without
 * stopping at the first problem. The typed reads reach a field through Field, directly or by way
 * of RequiredField, and Field records where each found value stands. The static As functions
 * decide whether a number fits, and Expected words the error when a value has the wrong type or
 * range. RejectUnknownFields compares that record with the whole object, so it must come after the
 * last read; a field read later would be reported as unknown.
 */
#include "gameplay/level/content/JsonObjectReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "gameplay/level/content/ContentJson.h"

namespace Managers::Level {

using Json = nlohmann::json;

// Keeps a pointer into the given value and a reference to the issue list, so both must outlive the
// reader and the JSON must not change meanwhile.
JsonObjectReader::JsonObjectReader(const Json& value, std::string path, FileIssues& issues)
    : _path(std::move(path)), _issues(issues) {
  // For a non-object _object stays null, and every later read falls back quietly. One wrong value
  // thus gives one error here, not one more for each field.
  if (value.is_object()) _object = &value;
  else _issues.Error(_path, "expected an object, got " + std::string(TypeName(value)));
}

// Asking whether a field exists does not mark it as read, so a field that is only tested this way
// still ends up as unknown.
bool JsonObjectReader::Has(std::string_view key) const { return _object && _object->contains(key); }

const Json* JsonObjectReader::Field(std::string_view key) {
  if (!_object) return nullptr;
  const auto found = _object->find(key);
  if (found == _object->end()) return nullptr;
  // Marked before its type is looked at, so a field of the wrong type is not reported a second
  // time as unknown.
  _read.push_back(&*found);
  return &*found;
}

const Json* JsonObjectReader::RequiredField(std::string_view key) {
  const Json* value = Field(key);
  // A missing field is reported only for a real object; otherwise the constructor has already
  // given the error.
  if (!value && _object) _issues.Error(PathOf(key), "missing field");
  return value;
}

std::optional<int> JsonObjectReader::AsInt(const Json& value) {
  // Must come before the signed test: is_number_integer is also true for unsigned values, and
  // reading a huge one as int64 would wrap. 3000000000 is stored unsigned, exceeds 2147483647 and
  // gives nullopt. A number written as 3.0 is a float and matches neither branch.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

std::optional<float> JsonObjectReader::AsFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // The range is tested while the number is still a double, because casting a double beyond float
  // range is undefined. 1e39 is refused here.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

// True for an empty array, so callers check the size first.
bool JsonObjectReader::AllFloats(const Json& array) {
  return std::all_of(array.begin(), array.end(), [](const Json& n) { return AsFloat(n).has_value(); });
}

std::string_view JsonObjectReader::TypeName(const Json& value) noexcept { return JsonTypeName(value); }

void JsonObjectReader::Expected(std::string_view key, std::string_view what, const Json& value) {
  std::string reason = "expected " + std::string(what) + ", got ";
  // Says that a number is too large rather than naming its type: 3000000000 for an integer field
  // gives "an integer out of range", while 2.5 falls through to the type name.
  if (value.is_number_integer() && !AsInt(value)) reason += "an integer out of range";
  else if (value.is_number() && !AsFloat(value)) reason += "a number out of range";
  else reason += TypeName(value);
  _issues.Error(PathOf(key), std::move(reason));
}

int JsonObjectReader::Int(std::string_view key, int fallback) {
  const Json* value = Field(key);
  if (!value) return fallback;
  if (const std::optional<int> number = AsInt(*value)) return *number;
  Expected(key, "an integer", *value);
  return fallback;
}

int JsonObjectReader::RequiredInt(std::string_view key) {
  // RequiredField is called here only for its "missing field" error. A present field goes to Int,
  // which reports a wrong type, so either way there is one message and the result is 0.
  if (!Has(key) && _object) {
    static_cast<void>(RequiredField(key));
    return 0;
  }
  return Int(key, 0);
}

bool JsonObjectReader::Bool(std::string_view key, bool fallback) {
  const Json* value = Field(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  Expected(key, "true or false", *value);
  return fallback;
}

float JsonObjectReader::Float(std::string_view key, float fallback) {
  const Json* value = Field(key);
  if (!value) return fallback;
  if (const std::optional<float> number = AsFloat(*value)) return *number;
  Expected(key, "a number", *value);
  return fallback;
}

float JsonObjectReader::RequiredFloat(std::string_view key) {
  if (!Has(key) && _object) {
    static_cast<void>(RequiredField(key));
    return 0.0f;
  }
  return Float(key, 0.0f);
}

std::string JsonObjectReader::RequiredString(std::string_view key) {
  const Json* value = RequiredField(key);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  Expected(key, "a string", *value);
  return {};
}

std::string JsonObjectReader::OptionalName(std::string_view key) {
  const Json* value = Field(key);
  if (!value || value->is_null()) return {};
  // An empty string is an error rather than another way to write no name, since "" is what callers
  // get for null or absent.
  if (value->is_string() && !value->get_ref<const std::string&>().empty()) return value->get<std::string>();
  Expected(key, "a name or null", *value);
  return {};
}

engine::Vec3 JsonObjectReader::Vec3(std::string_view key, engine::Vec3 fallback) {
  const Json* value = Field(key);
  if (!value) return fallback;
  // Size and element types are checked before any get, which throws on a value that is not a
  // number. One bad element rejects the whole array, and no partial vector is returned.
  if (value->is_array() && value->size() == 3 && AllFloats(*value)) {
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
  }
  Expected(key, "an array of 3 numbers", *value);
  return fallback;
}

glm::ivec2 JsonObjectReader::IntPair(std::string_view key, glm::ivec2 fallback) {
  const Json* value = Field(key);
  if (!value) return fallback;
  if (value->is_array() && value->size() == 2) {
    const std::optional<int> x = AsInt((*value)[0]);
    const std::optional<int> y = AsInt((*value)[1]);
    if (x && y) return {*x, *y};
  }
  Expected(key, "an array of 2 integers", *value);
  return fallback;
}

engine::Color JsonObjectReader::RequiredColor(std::string_view key) {
  const Json* value = RequiredField(key);
  if (!value) return {};
  if (value->is_array() && value->size() == 4 && AllFloats(*value)) {
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), (*value)[3].get<float>()};
  }
  Expected(key, "an array of 4 numbers (red, green, blue, alpha)", *value);
  return {};
}

// Null stands for both an absent field and one of the wrong type; whatever needed reporting has
// been reported by then, so callers can simply skip it.
const Json* JsonObjectReader::Array(std::string_view key, bool required) {
  const Json* value = required ? RequiredField(key) : Field(key);
  if (!value || value->is_array()) return value;
  Expected(key, "an array", *value);
  return nullptr;
}

const Json* JsonObjectReader::Object(std::string_view key, bool required) {
  const Json* value = required ? RequiredField(key) : Field(key);
  if (!value || value->is_object()) return value;
  Expected(key, "an object", *value);
  return nullptr;
}

void JsonObjectReader::RejectUnknownFields() {
  if (!_object) return;
  // Fields are matched by address, not by name. Sorting allows a binary search for each field, and
  // std::less gives pointers a total order that plain < does not promise. A field read twice
  // appears twice, which does no harm.
  std::sort(_read.begin(), _read.end(), std::less<>());
  for (const auto& [key, value] : _object->items()) {
    if (!std::binary_search(_read.begin(), _read.end(), &value, std::less<>()))
      _issues.Error(PathOf(key), "unknown field");
  }
}

}  // namespace Managers::Level
