/*
 * Writes and reads the save's stream through one template, Walk, which lists every step of the
 * format once. Given a Writer, each step appends bytes; given a Reader, fixed steps are compared
 * with the input and variable ones are stored. Fields carries the values in both directions,
 * pointing to the texts and stages instead of holding them. The first step to return false ends
 * the walk, and the two public functions turn that into nullopt. Because the steps are chained
 * with &&, their order in the code is the byte order of the stream.
 */
#include "core/save/UserSaveShape.h"

#include <cstring>
#include <string>

#include "core/save/UserSaveFormat.h"
#include "platform/storage/NrbfFormat.h"

namespace Managers::Data {
namespace {

namespace nrbf = storage::nrbf;

// Record and type bytes of the stream.
constexpr std::uint8_t kHeader = 0x00, kClassWithId = 0x01, kSystemClass = 0x04, kClass = 0x05, kString = 0x06,
                       kArray = 0x07, kReference = 0x09, kNull = 0x0A, kEnd = 0x0B, kLibrary = 0x0C, kNulls256 = 0x0D,
                       kNulls = 0x0E;
// These codes overlap with the record codes and with each other: 0x01 is kClassWithId, kStringType
// or kBoolean depending on where it stands. A byte therefore has meaning only at its place in the
// walk.
constexpr std::uint8_t kPrimitive = 0x00, kStringType = 0x01, kSystemClassType = 0x03, kClassType = 0x04;
constexpr std::uint8_t kBoolean = 0x01, kInt32 = 0x08;

// The values a save carries, in the order the stream has them. The texts and the stages stay where
// they are: the writer reads them in place, the reader fills the caller's.
struct Fields {
  // EncodeSaveShape fills this struct by position. The first seven members share one type, so
  // swapping two of them would still compile and silently exchange their values.
  std::int32_t version = 0, currentStage = 0, hearts = 0, gold = 0;
  std::int32_t shuffle = 0, cupid = 0, seal = 0;
  std::optional<std::string>* timeInfo = nullptr;
  std::vector<UserStageData>* stages = nullptr;
  std::int32_t capacity = 0;
  std::string* library = nullptr;
};

// The stage list's class names the library of its items; built once per library.
const std::string& ListClass(const std::string& library) {
  // Each thread keeps the last name it built. The returned reference holds that name until the
  // same thread asks for a different library.
  thread_local std::string forLibrary, name;
  // The emptiness test matters on a first call with an empty library, which would otherwise equal
  // the initial forLibrary and return an unbuilt name.
  if (name.empty() || forLibrary != library) {
    forLibrary = library;
    name = "System.Collections.Generic.List`1[[Managers.Data.UserStageData, " + library + "]]";
  }
  return name;
}

// Appends each step to a buffer. Only Text can refuse; the other steps return true so that Walk
// can chain them exactly as it does for the Reader.
class Writer {
 public:
  // Walk branches on this at compile time, for the few steps where reading needs more than a
  // comparison.
  static constexpr bool kReading = false;
  explicit Writer(std::size_t expected) { _bytes.reserve(expected); }

  bool Byte(std::uint8_t value) {
    _bytes.push_back(value);
    return true;
  }
  bool Literal(std::string_view text) {
    Length(text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
    return true;
  }
  // Puts the low byte first by shifting, so the result does not depend on the machine's byte
  // order: 258 becomes 02 01 00 00, and -1 becomes four FF bytes.
  bool Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t le[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    _bytes.insert(_bytes.end(), le, le + 4);
    return true;
  }
  bool Value(std::int32_t& value) { return Int32(value); }
  bool Value(bool& value) { return Byte(value ? 1 : 0); }
  // The text is validated before it is appended, since the format's strings are UTF-8. A refusal
  // makes the whole walk fail, and the bytes gathered so far are dropped.
  bool Text(std::string& text) { return nrbf::IsValidUtf8(text) && Literal(text); }
  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  // Writes seven bits per byte, lowest group first, with the high bit set while more follow. 300
  // becomes AC 02. The loop body runs at least once, so a length of zero still yields one zero
  // byte.
  void Length(std::size_t length) {
    do {
      const auto group = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      _bytes.push_back(length != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length != 0);
  }
  std::vector<std::uint8_t> _bytes;
};

// Checks and consumes the input from the front. _at never passes the end of _bytes, which keeps
// the subtraction _bytes.size() - _at from wrapping in the length checks.
class Reader {
 public:
  static constexpr bool kReading = true;
  explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  // A mismatch still moves the position. That does no harm because a failed step ends the walk; a
  // step that has to choose between records uses Peek first.
  bool Byte(std::uint8_t value) { return _at < _bytes.size() && _bytes[_at++] == value; }
  bool Literal(std::string_view text) {
    std::size_t length = 0;
    // Once the length is known to match and to fit in what is left, the comparison below cannot
    // run past the input.
    if (!Length(length) || length != text.size() || _bytes.size() - _at < length) return false;
    if (std::memcmp(_bytes.data() + _at, text.data(), length) != 0) return false;
    _at += length;
    return true;
  }
  bool Int32(std::int32_t expected) {
    std::int32_t value = 0;
    return Value(value) && value == expected;
  }
  bool Value(std::int32_t& value) {
    if (_bytes.size() - _at < 4) return false;
    // Each byte is widened to 32 unsigned bits before its shift, so that the top byte does not
    // land in the sign bit of an int.
    const std::uint32_t bits = std::uint32_t{_bytes[_at]} | std::uint32_t{_bytes[_at + 1]} << 8 |
                               std::uint32_t{_bytes[_at + 2]} << 16 | std::uint32_t{_bytes[_at + 3]} << 24;
    value = static_cast<std::int32_t>(bits);
    _at += 4;
    return true;
  }
  // The general writer only ever writes 0 or 1; any other byte goes to the general reader.
  bool Value(bool& value) {
    if (_at >= _bytes.size() || _bytes[_at] > 1) return false;
    value = _bytes[_at++] == 1;
    return true;
  }
  bool Text(std::string& text) {
    std::size_t length = 0;
    // The stated length is held against the bytes that remain before anything is copied, so a huge
    // length in a short input allocates nothing.
    if (!Length(length) || _bytes.size() - _at < length) return false;
    text.assign(reinterpret_cast<const char*>(_bytes.data() + _at), length);
    _at += length;
    return nrbf::IsValidUtf8(text);
  }
  [[nodiscard]] bool AtEnd() const { return _at == _bytes.size(); }
  [[nodiscard]] bool Peek(std::uint8_t value) const { return _at < _bytes.size() && _bytes[_at] == value; }

 private:
  // The shortest form only, as the general writer makes it.
  bool Length(std::size_t& length) {
    length = 0;
    // Reverses the Writer's groups: AC 02 gives 44, then adds 2 << 7, making 300. Five groups are
    // the most allowed.
    for (int group = 0; group < 5; ++group) {
      if (_at >= _bytes.size()) return false;
      const std::uint8_t byte = _bytes[_at++];
      length |= std::size_t{byte & 0x7Fu} << (7 * group);
      // A final zero byte is accepted only as the first group. 80 00 would also mean zero, but in
      // a longer form than the Writer produces, so it is refused.
      if ((byte & 0x80) == 0) return (byte != 0 || group == 0) && length <= 0x7FFFFFFF;
    }
    return false;
  }
  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
};

std::string BackingField(std::string_view property) { return "<" + std::string(property) + ">k__BackingField"; }

// The stream, once, for both directions: the writer emits each step, the reader checks it.
template <typename Io>
bool Walk(Io& io, Fields& f) {
  constexpr std::int32_t kRoot = 1, kLibraryId = 2, kLevels = 3, kPowerUps = 4;
  static const std::string kVersion = BackingField("Version"), kLevelData = BackingField("UserLevelData"),
                           kPowerUpData = BackingField("UserPowerUpData"), kHearts = BackingField("HeartCount"),
                           kGold = BackingField("GoldAmount"), kTime = BackingField("NextHeartTimeInfo");
  const auto primitive = [&](std::uint8_t type) { return io.Byte(type); };
  // The header and the library.
  if (!(io.Byte(kHeader) && io.Int32(kRoot) && io.Int32(-1) && io.Int32(1) && io.Int32(0))) return false;
  // The library is a variable text, so the Reader accepts any name here. The list's class name
  // further down is built from it and must then agree.
  if (!(io.Byte(kLibrary) && io.Int32(kLibraryId) && io.Text(*f.library))) return false;
  // The root: UserSave.
  if (!(io.Byte(kClass) && io.Int32(kRoot) && io.Literal("Managers.Data.UserSave") && io.Int32(6) &&
        io.Literal(kVersion) && io.Literal(kLevelData) && io.Literal(kPowerUpData) && io.Literal(kHearts) &&
        io.Literal(kGold) && io.Literal(kTime)))
    return false;
  // One kind byte per member comes first, in member order. The extra details follow in the next
  // step, only for the kinds that need them: the string member has none.
  if (!(io.Byte(kPrimitive) && io.Byte(kClassType) && io.Byte(kClassType) && io.Byte(kPrimitive) &&
        io.Byte(kPrimitive) && io.Byte(kStringType)))
    return false;
  if (!(primitive(kInt32) && io.Literal("Managers.Data.UserLevelData") && io.Int32(kLibraryId) &&
        io.Literal("Managers.Data.UserPowerUpData") && io.Int32(kLibraryId) && primitive(kInt32) && primitive(kInt32) &&
        io.Int32(kLibraryId)))
    return false;
  // The nested objects appear here only as ids; their own records come after the root's.
  if (!(io.Value(f.version) && io.Byte(kReference) && io.Int32(kLevels) && io.Byte(kReference) && io.Int32(kPowerUps) &&
        io.Value(f.hearts) && io.Value(f.gold)))
    return false;
  // Later ids depend on what is present. With a time text and two stages, the text is 5, the list
  // 6, the array 7 and the stages 8 and 9; without the text, everything after it moves down by
  // one.
  std::int32_t next = kPowerUps + 1;
  bool hasTime = f.timeInfo->has_value();
  // The Reader's text is still unset at this point, so the next record's byte decides whether
  // there is one.
  if constexpr (Io::kReading) hasTime = io.Peek(kString);
  if (hasTime) {
    if constexpr (Io::kReading) f.timeInfo->emplace();
    if (!(io.Byte(kString) && io.Int32(next++) && io.Text(**f.timeInfo))) return false;
  } else if (!io.Byte(kNull)) {
    return false;
  }
  // UserLevelData.
  const std::int32_t list = next++;
  const std::string& listClass = ListClass(*f.library);
  if (!(io.Byte(kClass) && io.Int32(kLevels) && io.Literal("Managers.Data.UserLevelData") && io.Int32(2) &&
        io.Literal("CurrentStage") && io.Literal("StageData") && io.Byte(kPrimitive) && io.Byte(kSystemClassType) &&
        primitive(kInt32) && io.Literal(listClass) && io.Int32(kLibraryId) && io.Value(f.currentStage) &&
        io.Byte(kReference) && io.Int32(list)))
    return false;
  // UserPowerUpData.
  if (!(io.Byte(kClass) && io.Int32(kPowerUps) && io.Literal("Managers.Data.UserPowerUpData") && io.Int32(3) &&
        io.Literal("shuffleCount") && io.Literal("cupidArrowCount") && io.Literal("sealCount") && io.Byte(kPrimitive) &&
        io.Byte(kPrimitive) && io.Byte(kPrimitive) && primitive(kInt32) && primitive(kInt32) && primitive(kInt32) &&
        io.Int32(kLibraryId) && io.Value(f.shuffle) && io.Value(f.cupid) && io.Value(f.seal)))
    return false;
  // The list: its array, its count and its version (one change per append).
  const std::int32_t array = next++;
  // The Writer starts from the real count; the Reader starts from zero and has it replaced by the
  // stored _size. The step after that requires _version to equal it, so a list with any other
  // change count is left to the general reader.
  auto count = static_cast<std::int32_t>(f.stages->size());
  if (!(io.Byte(kSystemClass) && io.Int32(list) && io.Literal(listClass) && io.Int32(3) && io.Literal("_items") &&
        io.Literal("_size") && io.Literal("_version") && io.Byte(kClassType) && io.Byte(kPrimitive) &&
        io.Byte(kPrimitive) && io.Literal("Managers.Data.UserStageData[]") && io.Int32(kLibraryId) &&
        primitive(kInt32) && primitive(kInt32) && io.Byte(kReference) && io.Int32(array) && io.Value(count) &&
        io.Int32(count)))
    return false;
  // Stands before the resize so that a damaged count cannot ask for a huge allocation.
  if (count < 0 || static_cast<std::size_t>(count) > kMaxSavedStages) return false;
  if constexpr (Io::kReading) f.stages->resize(static_cast<std::size_t>(count));
  // The array: a reference per stage, then the unused capacity as one null run.
  if (!(io.Byte(kArray) && io.Int32(array) && io.Byte(0) && io.Int32(1) && io.Value(f.capacity) &&
        io.Byte(kClassType) && io.Literal("Managers.Data.UserStageData") && io.Int32(kLibraryId)))
    return false;
  // Keeps the null run computed below from being negative.
  if (f.capacity < count) return false;
  const std::int32_t firstStage = next;
  for (std::int32_t i = 0; i < count; ++i)
    if (!(io.Byte(kReference) && io.Int32(firstStage + i))) return false;
  // The run has three forms: one null takes a single byte, 2 to 255 take a code and a byte, and
  // 256 or more a code and four bytes. Five stages in a capacity of 8 leave 3 nulls, written 0D
  // 03.
  const std::int32_t nulls = f.capacity - count;
  if (nulls == 1 && !io.Byte(kNull)) return false;
  if (nulls > 1 && nulls < 256 && !(io.Byte(kNulls256) && io.Byte(static_cast<std::uint8_t>(nulls)))) return false;
  if (nulls >= 256 && !(io.Byte(kNulls) && io.Int32(nulls))) return false;
  // The stages: the first with its class, the rest naming it.
  for (std::int32_t i = 0; i < count; ++i) {
    UserStageData& stage = (*f.stages)[static_cast<std::size_t>(i)];
    // Only the first stage spells out its members. Each later one gives its own id and then the
    // first stage's id, which stands for the class.
    if (i == 0) {
      if (!(io.Byte(kClass) && io.Int32(firstStage) && io.Literal("Managers.Data.UserStageData") && io.Int32(4) &&
            io.Literal("InstantLevelNumber") && io.Literal("KissCountOnStage") && io.Literal("Finished") &&
            io.Literal("Locked") && io.Byte(kPrimitive) && io.Byte(kPrimitive) && io.Byte(kPrimitive) &&
            io.Byte(kPrimitive) && primitive(kInt32) && primitive(kInt32) && primitive(kBoolean) &&
            primitive(kBoolean) && io.Int32(kLibraryId)))
        return false;
    } else if (!(io.Byte(kClassWithId) && io.Int32(firstStage + i) && io.Int32(firstStage))) {
      return false;
    }
    if (!(io.Value(stage.InstantLevelNumber) && io.Value(stage.KissCountOnStage) && io.Value(stage.Finished) &&
          io.Value(stage.Locked)))
      return false;
  }
  return io.Byte(kEnd);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeSaveShape(const UserSave& save, std::string_view library,
                                                         std::int32_t capacity) {
  // The walk takes its fields by reference for both directions; the writer only reads them.
  auto& record = const_cast<UserSave&>(save);
  thread_local std::string libraryName;
  libraryName.assign(library);
  auto timeInfo = const_cast<std::optional<std::string>*>(&save.NextHeartTimeInfo());
  Fields fields{save.Version(),
                save.UserLevelData().CurrentStage,
                save.HeartCount(),
                save.GoldAmount(),
                save.UserPowerUpData().shuffleCount,
                save.UserPowerUpData().cupidArrowCount,
                save.UserPowerUpData().sealCount,
                timeInfo,
                &record.UserLevelData().StageData,
                capacity,
                &libraryName};
  // Each stage after the first takes 24 bytes: 5 for its reference in the array, 9 for its record
  // start and 10 for its values. The 640 is room for the rest, and the buffer still grows if that
  // is not enough.
  Writer writer(640 + 24 * fields.stages->size());
  if (!Walk(writer, fields)) return std::nullopt;
  return writer.Take();
}

std::optional<UserSave> DecodeSaveShape(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::optional<std::string> timeInfo;
  std::vector<UserStageData> stages;
  std::string library;
  Fields fields;
  fields.timeInfo = &timeInfo;
  fields.stages = &stages;
  fields.library = &library;
  // Bytes left over after the end record also count as a different shape, so such input goes to
  // the general reader.
  if (!Walk(reader, fields) || !reader.AtEnd()) return std::nullopt;
  // The capacity and library that were read are dropped here; the record keeps neither.
  UserSave save(fields.version, UserLevelData{fields.currentStage, std::move(stages)},
                UserPowerUpData{fields.shuffle, fields.cupid, fields.seal}, fields.hearts);
  save.SetGoldAmount(fields.gold);
  save.SetNextHeartTimeInfo(std::move(timeInfo));
  return save;
}

}  // namespace Managers::Data
