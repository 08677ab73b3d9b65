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

 public:
  // The path of the value being read: the field after the last key, or the next array element.
  std::string PathOfCurrent() const {
    if (_frames.empty()) return std::string(kJsonRoot);
    const Frame& top = _frames.back();
    return top.isArray ? JsonPathIndex(PathOfTop(), top.index) : JsonPathKey(PathOfTop(), top.key);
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

// Drops the library's "[json.exception.parse_error.101] " tag; keeps where and why.
std::string WithoutLibraryTag(std::string message) {
  if (const auto tagEnd = message.find("] "); message.starts_with("[json.exception") && tagEnd != std::string::npos)
    message.erase(0, tagEnd + 2);
  return message;
}

}  // namespace

std::optional<Json> ParseContentJson(std::string_view text, FileIssues& issues) {
  // The parser copies its callback, so the finder is handed over by reference.
  DuplicateKeyFinder finder(issues);
  const auto callback = [&finder](int depth, Json::parse_event_t event, Json& parsed) {
    return finder(depth, event, parsed);
  };
  try {
    return Json::parse(text, callback, true, true);
  } catch (const Json::parse_error& error) {
    issues.Error(std::string(kJsonRoot), "not valid JSON: " + WithoutLibraryTag(error.what()));
  } catch (const Json::exception& error) {
    // A number past the range of a double (1e400, a 400-digit integer): the text is JSON, so the
    // value is named where it stands.
    issues.Error(finder.PathOfCurrent(), "a number out of range: " + WithoutLibraryTag(error.what()));
  }
  return std::nullopt;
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
