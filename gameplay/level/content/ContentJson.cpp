#include "gameplay/level/content/ContentJson.h"

#include <string>
#include <vector>

#include "gameplay/level/content/JsonPath.h"

namespace Managers::Level {

namespace {

using Json = nlohmann::json;

// Builds the document from the parser's events, as the library's own builder does, and checks
// each key against the keys its object already holds, so a key given twice costs one lookup. The
// path of a value is spelt out only for a message; and only the first few duplicates of a file
// are reported, so a file of nothing else costs no more than its size to judge. A key given
// twice keeps its last value, as the library has it.
class DocumentBuilder {
 public:
  static constexpr std::size_t kReportedDuplicates = 20;

  explicit DocumentBuilder(FileIssues& issues) : _issues(issues) {}

  [[nodiscard]] Json TakeDocument() { return std::move(_document); }

  // The parser's events.
  bool null() { return Add(nullptr) != nullptr; }
  bool boolean(bool value) { return Add(value) != nullptr; }
  bool number_integer(Json::number_integer_t value) { return Add(value) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value) != nullptr; }
  bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Add(value) != nullptr; }
  bool string(Json::string_t& value) { return Add(std::move(value)) != nullptr; }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t /*size*/) {
    _frames.push_back({Add(Json::object()), nullptr});
    return true;
  }
  bool start_array(std::size_t /*size*/) {
    _frames.push_back({Add(Json::array()), nullptr});
    return true;
  }
  bool end_object() {
    _frames.pop_back();
    return true;
  }
  bool end_array() {
    _frames.pop_back();
    return true;
  }
  bool key(Json::string_t& key) {
    Frame& object = _frames.back();
    // The key is moved only when the object does not hold it yet.
    auto [entry, added] = object.container->get_ptr<Json::object_t*>()->try_emplace(std::move(key));
    if (!added) ReportDuplicate(entry->first);
    object.key = &entry->first;
    _slot = &entry->second;
    return true;
  }
  template <typename Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
    throw error;
  }

  // The path of the value being read: the field after the last key, or the next array element.
  [[nodiscard]] std::string PathOfCurrent() const { return PathThrough(_frames.size(), false); }

  // Says how many duplicates went unreported, once the whole file has been read.
  void Finish() {
    if (_unreported > 0)
      _issues.Error(std::string(kJsonRoot), std::to_string(_unreported) +
                                                " more keys are given twice in one object beyond the " +
                                                std::to_string(kReportedDuplicates) + " named");
  }

 private:
  struct Frame {
    Json* container;
    const std::string* key;  // the object's last key, kept in the object itself
  };

  // Puts a value where the document stands: the whole document, the next element of the open
  // array, or the field of the open object's last key. Returns where it went.
  Json* Add(Json value) {
    if (_frames.empty()) {
      _document = std::move(value);
      return &_document;
    }
    Json& container = *_frames.back().container;
    if (container.is_array()) return &container.get_ptr<Json::array_t*>()->emplace_back(std::move(value));
    *_slot = std::move(value);
    return _slot;
  }

  // The path through the first `depth` open containers, each one's place named by its parent;
  // `lastHoldsChild`: the innermost one already holds what the path ends at (an open container).
  [[nodiscard]] std::string PathThrough(std::size_t depth, bool lastHoldsChild) const {
    std::string path(kJsonRoot);
    for (std::size_t i = 0; i < depth; ++i) {
      const Frame& frame = _frames[i];
      // Each step appended in place, so a path through a deep file costs its length, once.
      if (frame.container->is_array()) {
        const bool holdsChild = i + 1 < depth || lastHoldsChild;
        path += JsonPathIndex("", frame.container->size() - (holdsChild ? 1 : 0));
      } else {
        path += JsonPathKey("", frame.key ? *frame.key : std::string());
      }
    }
    return path;
  }

  void ReportDuplicate(const std::string& key) {
    if (_reported < kReportedDuplicates) {
      ++_reported;
      const std::string objectPath = PathThrough(_frames.size() - 1, true);
      _issues.Error(JsonPathKey(objectPath, key), "the key \"" + key + "\" is given twice in one object");
    } else {
      ++_unreported;
    }
  }

  FileIssues& _issues;
  Json _document;
  std::vector<Frame> _frames;
  Json* _slot = nullptr;  // the field of the open object's last key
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
  DocumentBuilder builder(issues);
  try {
    Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true);
    builder.Finish();
    return builder.TakeDocument();
  } catch (const Json::parse_error& error) {
    issues.Error(std::string(kJsonRoot), "not valid JSON: " + WithoutLibraryTag(error.what()));
  } catch (const Json::exception& error) {
    // A number past the range of a double (1e400, a 400-digit integer): the text is JSON, so the
    // value is named where it stands.
    issues.Error(builder.PathOfCurrent(), "a number out of range: " + WithoutLibraryTag(error.what()));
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
