#include "gameplay/level/content/ContentJson.h"

#include <set>
#include <string>
#include <vector>

#include "gameplay/level/content/JsonPath.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Follows the parser's events to know the path of the object being read, so a duplicate key can
// be reported where it is.
class DuplicateKeyFinder {
 public:
  explicit DuplicateKeyFinder(FileIssues& issues) : _issues(issues) {}

  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        _frames.push_back({false, 0, {}, {}});
        break;
      case Json::parse_event_t::array_start:
        _frames.push_back({true, 0, {}, {}});
        break;
      case Json::parse_event_t::key:
        OnKey(parsed.get<std::string>());
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!_frames.empty()) _frames.pop_back();
        ElementDone();
        break;
      case Json::parse_event_t::value:
        ElementDone();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool isArray;
    std::size_t index;
    std::string key;
    std::set<std::string> keys;
  };

  void OnKey(std::string key) {
    if (_frames.empty()) return;
    Frame& object = _frames.back();
    if (!object.keys.insert(key).second)
      _issues.Error(JsonPathKey(PathOfTop(), key), "the key \"" + key + "\" is given twice in one object");
    object.key = std::move(key);
  }

  void ElementDone() {
    if (!_frames.empty() && _frames.back().isArray) ++_frames.back().index;
  }

  // The path of the innermost open object or array.
  std::string PathOfTop() const {
    std::string path(kJsonRoot);
    for (std::size_t i = 0; i + 1 < _frames.size(); ++i)
      path = _frames[i].isArray ? JsonPathIndex(path, _frames[i].index) : JsonPathKey(path, _frames[i].key);
    return path;
  }

  FileIssues& _issues;
  std::vector<Frame> _frames;
};

}  // namespace

std::optional<Json> ParseContentJson(std::string_view text, FileIssues& issues) {
  try {
    return Json::parse(text, DuplicateKeyFinder(issues), true, true);
  } catch (const Json::parse_error& error) {
    std::string message = error.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; keep where and why.
    if (const auto tagEnd = message.find("] "); message.starts_with("[json.exception") && tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    issues.Error(std::string(kJsonRoot), "not valid JSON: " + message);
    return std::nullopt;
  }
}

std::string_view JsonTypeName(const Json& value) noexcept {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unknown value";
}

}  // namespace Managers::Level
