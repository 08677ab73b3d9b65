#include "gameplay/level/content/ContentJson.h"

#include <set>
#include <string>
#include <vector>

#include "gameplay/level/content/JsonPath.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Follows the parser's events to know the path of the object being read, so a duplicate key can
// be reported where it is. The path of the open containers is kept as one string that grows and
// shrinks with them, so no event walks the stack; and only the first few duplicates of a file are
// reported, so a file of nothing else costs no more than its size to judge.
class DuplicateKeyFinder {
 public:
  static constexpr std::size_t kReportedDuplicates = 20;

  explicit DuplicateKeyFinder(FileIssues& issues) : _issues(issues) {}

  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        Open(false);
        break;
      case Json::parse_event_t::array_start:
        Open(true);
        break;
      case Json::parse_event_t::key:
        OnKey(parsed.get<std::string>());
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        Close();
        ElementDone();
        break;
      case Json::parse_event_t::value:
        ElementDone();
        break;
    }
    return true;
  }

  // The path of the value being read: the field after the last key, or the next array element.
  [[nodiscard]] std::string PathOfCurrent() const {
    if (_frames.empty()) return _path;
    const Frame& top = _frames.back();
    return top.isArray ? JsonPathIndex(_path, top.index) : JsonPathKey(_path, top.key);
  }

  // Says how many duplicates went unreported, once the whole file has been read.
  void Finish() {
    if (_unreported > 0)
      _issues.Error(std::string(kJsonRoot), std::to_string(_unreported) +
                                                " more keys are given twice in one object beyond the " +
                                                std::to_string(kReportedDuplicates) + " named");
  }

 private:
  struct Frame {
    bool isArray;
    std::size_t index;
    std::string key;
    std::set<std::string> keys;
    std::size_t parentPathLength;
  };

  // A container opens where its parent stands: after the parent's last key, or at its next index.
  void Open(bool isArray) {
    const std::size_t parentPathLength = _path.size();
    if (!_frames.empty()) {
      const Frame& parent = _frames.back();
      _path += parent.isArray ? JsonPathIndex("", parent.index) : JsonPathKey("", parent.key);
    }
    _frames.push_back({isArray, 0, {}, {}, parentPathLength});
  }

  void Close() {
    if (_frames.empty()) return;
    _path.resize(_frames.back().parentPathLength);
    _frames.pop_back();
  }

  void OnKey(std::string key) {
    if (_frames.empty()) return;
    Frame& object = _frames.back();
    if (!object.keys.insert(key).second) {
      if (_reported < kReportedDuplicates) {
        ++_reported;
        _issues.Error(JsonPathKey(_path, key), "the key \"" + key + "\" is given twice in one object");
      } else {
        ++_unreported;
      }
    }
    object.key = std::move(key);
  }

  void ElementDone() {
    if (!_frames.empty() && _frames.back().isArray) ++_frames.back().index;
  }

  FileIssues& _issues;
  std::vector<Frame> _frames;
  // The path of the innermost open container.
  std::string _path{kJsonRoot};
  std::size_t _reported = 0;
  std::size_t _unreported = 0;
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
    Json parsed = Json::parse(text, callback, true, true);
    finder.Finish();
    return parsed;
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
