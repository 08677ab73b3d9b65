/*
 * Parses an MS-NRBF byte stream in one forward pass into a Graph, then checks the references once
 * the whole stream is known. A cursor does the bounds-checked reads, and the parser on top of it
 * turns object records into objects stored by id. Objects nested in place are read by recursion
 * through the value readers, which leave an ObjectRef where the object stood. Ids, libraries,
 * layouts and the item budget are shared by all those calls. Failures throw, and ReadGraph turns
 * the throw into an error result.
 */
#include "platform/storage/NrbfReader.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace storage::nrbf {
namespace {

class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds-checked little-endian reads over the input.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  [[nodiscard]] std::size_t Remaining() const { return _bytes.size() - _position; }
  [[nodiscard]] std::size_t Position() const { return _position; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw StreamError(what + " at byte " + std::to_string(_position));
  }

  std::uint8_t Byte() {
    Need(1);
    return _bytes[_position++];
  }

  // `size` may be at most 8, as a wider value would shift past the 64 bits. Need runs first, so a
  // failed read leaves the position where it was.
  std::uint64_t LittleEndian(std::size_t size) {
    Need(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{_bytes[_position + i]} << (8 * i);
    _position += size;
    return value;
  }

  std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }

  // A count that must be at least zero and, when each counted thing takes at least one byte,
  // no larger than the bytes left.
  std::size_t Count(std::string_view what, bool boundedByBytes) {
    const std::int32_t count = Int32();
    if (count < 0) Fail("negative " + std::string(what));
    if (boundedByBytes && static_cast<std::size_t>(count) > Remaining()) Fail(std::string(what) + " beyond the stream");
    return static_cast<std::size_t>(count);
  }

  // A string preceded by its byte length in 7-bit groups, at most five of them.
  std::string LengthPrefixedString() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      const std::uint8_t byte = Byte();
      // The fifth byte can add only bits 28 to 30. The test also refuses a set continuation bit,
      // so the loop ends here at the latest. Example: AC 02 gives 0x2C + (2 << 7) = 300.
      if (group == 4 && byte > 0x07) Fail("string length over 31 bits");
      length |= std::uint32_t{byte & 0x7Fu} << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    if (length > Remaining()) Fail("string beyond the stream");
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
    if (!IsValidUtf8(text)) Fail("string not UTF-8");
    _position += length;
    return text;
  }

 private:
  void Need(std::size_t size) const {
    // Comparing with the bytes left, instead of adding `size` to the position, cannot overflow.
    // `_position` never passes the end, so Remaining() does not wrap.
    if (Remaining() < size) Fail("truncated stream");
  }

  std::span<const std::uint8_t> _bytes;
  std::size_t _position = 0;
};

// One record read where a value belongs; a run of nulls stands for `count` items.
struct ValueRecord {
  Value value;
  std::size_t count = 1;
};

class GraphParser {
 public:
  GraphParser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : _in(bytes), _limits(limits) {}

  Graph Parse() {
    ReadHeader();
    for (;;) {
      const auto type = static_cast<RecordType>(_in.Byte());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        (void)ReadObject(type, 0);
      } else {
        _in.Fail("unexpected record " + std::to_string(static_cast<int>(type)));
      }
    }
    // References may point forward to records not read yet, so they can be judged only after
    // MessageEnd.
    CheckReferences();
    return std::move(_graph);
  }

 private:
  static bool IsObjectRecord(RecordType type) {
    return type == RecordType::ClassWithId || type == RecordType::SystemClassWithMembersAndTypes ||
           type == RecordType::ClassWithMembersAndTypes || type == RecordType::BinaryObjectString ||
           type == RecordType::BinaryArray;
  }

  void ReadHeader() {
    if (static_cast<RecordType>(_in.Byte()) != RecordType::SerializedStreamHeader) _in.Fail("no stream header");
    _graph.rootId = _in.Int32();
    (void)_in.Int32();  // header id: only meaningful to remoting
    const std::int32_t major = _in.Int32();
    const std::int32_t minor = _in.Int32();
    if (major != kMajorVersion || minor != kMinorVersion) _in.Fail("unknown format version");
  }

  void ReadLibrary() {
    const std::int32_t id = _in.Int32();
    if (id <= 0) _in.Fail("library id not positive");
    Spend(1);
    std::string name = _in.LengthPrefixedString();
    if (!_libraries.emplace(id, std::move(name)).second) _in.Fail("library id used twice");
  }

  const std::string& LibraryName(std::int32_t id) const {
    const auto found = _libraries.find(id);
    if (found == _libraries.end()) _in.Fail("library " + std::to_string(id) + " not declared before use");
    return found->second;
  }

  // Claims an object id before the object's content is read, so nested records cannot reuse it.
  void ClaimId(ObjectId id) {
    if (id == 0) _in.Fail("object id 0");
    Spend(1);
    // Object{} is a ClassObject without a layout that holds the place until the finished object is
    // assigned over it.
    if (!_graph.objects.emplace(id, Object{}).second) _in.Fail("object id " + std::to_string(id) + " used twice");
  }

  void Spend(std::size_t items) {
    // `_itemsSpent` never exceeds the limit, so the subtraction cannot wrap, and a huge `items`
    // cannot overflow a sum. With a limit of 10 and 8 spent, 2 more pass and 3 fail.
    if (items > _limits.maxItems - _itemsSpent) _in.Fail("stream holds too much");
    _itemsSpent += items;
  }

  ObjectId ReadObject(RecordType type, std::size_t depth) {
    // Bounds the recursion and so the call stack. Top-level records start at 0 and each record
    // nested in place adds 1; with the default limit, depth 32 is read and 33 fails.
    if (depth > _limits.maxDepth) _in.Fail("records nested too deep");
    switch (type) {
      case RecordType::ClassWithMembersAndTypes:
        return ReadClassWithTypes(false, depth);
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadClassWithTypes(true, depth);
      case RecordType::ClassWithId:
        return ReadClassWithId(depth);
      case RecordType::BinaryObjectString:
        return ReadString();
      case RecordType::BinaryArray:
        return ReadArray(depth);
      default:
        _in.Fail("unexpected record " + std::to_string(static_cast<int>(type)));
    }
  }

  TypeInfo ReadTypeDetails(BinaryType binaryType) {
    TypeInfo info;
    info.binaryType = binaryType;
    switch (binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        info.primitiveType = static_cast<PrimitiveType>(_in.Byte());
        // Later code dereferences PrimitiveSize of a stored type without a test, so a type that
        // has no size must be stopped here.
        if (!PrimitiveSize(info.primitiveType)) _in.Fail("unsupported primitive type");
        break;
      case BinaryType::SystemClass:
        info.className = _in.LengthPrefixedString();
        break;
      case BinaryType::Class:
        info.className = _in.LengthPrefixedString();
        info.libraryName = LibraryName(_in.Int32());
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
    }
    return info;
  }

  // The stream groups a class by column: all member names, then all type bytes, then all type
  // details, then the library id if there is one. The loops must keep that order.
  ObjectId ReadClassWithTypes(bool systemClass, std::size_t depth) {
    const ObjectId id = _in.Int32();
    ClaimId(id);
    auto layout = std::make_shared<ClassLayout>();
    layout->name = _in.LengthPrefixedString();
    // Each member takes at least a name length byte and a type byte.
    const std::size_t memberCount = _in.Count("member count", true);
    Spend(memberCount);
    layout->members.resize(memberCount);
    for (auto& member : layout->members) member.name = _in.LengthPrefixedString();
    std::vector<BinaryType> types(memberCount);
    for (auto& type : types) {
      const std::uint8_t raw = _in.Byte();
      if (!IsKnownBinaryType(raw)) _in.Fail("unknown member type");
      type = static_cast<BinaryType>(raw);
    }
    for (std::size_t i = 0; i < memberCount; ++i) layout->members[i].type = ReadTypeDetails(types[i]);
    if (!systemClass) layout->libraryName = LibraryName(_in.Int32());

    // Registered before the values are read, since a member object nested in place may be of the
    // same class and name this id as its metadata.
    _layouts[id] = layout;
    return ReadClassValues(id, std::move(layout), depth);
  }

  ObjectId ReadClassWithId(std::size_t depth) {
    const ObjectId id = _in.Int32();
    ClaimId(id);
    const auto found = _layouts.find(_in.Int32());
    if (found == _layouts.end()) _in.Fail("class metadata not found");
    std::shared_ptr<const ClassLayout> layout = found->second;
    // Filed under the new id too, so a later record may name this object as its metadata instead
    // of the first one. The layout itself is shared, not copied.
    _layouts[id] = layout;
    return ReadClassValues(id, std::move(layout), depth);
  }

  ObjectId ReadClassValues(ObjectId id, std::shared_ptr<const ClassLayout> layout, std::size_t depth) {
    Spend(layout->members.size());
    ClassObject object;
    object.members.reserve(layout->members.size());
    // A member is exactly one value: with `inArray` false, null runs are refused, so the dropped
    // `count` is 1.
    for (const auto& member : layout->members)
      object.members.push_back(ReadTypedValue(member.type, depth, false).value);
    object.layout = std::move(layout);
    _graph.objects[id] = std::move(object);
    return id;
  }

  ObjectId ReadString() {
    const ObjectId id = _in.Int32();
    ClaimId(id);
    _graph.objects[id] = StringObject{_in.LengthPrefixedString()};
    return id;
  }

  ObjectId ReadArray(std::size_t depth) {
    const ObjectId id = _in.Int32();
    ClaimId(id);
    if (static_cast<BinaryArrayType>(_in.Byte()) != BinaryArrayType::Single) _in.Fail("unsupported array shape");
    if (_in.Int32() != 1) _in.Fail("unsupported array rank");
    // Not bounded by the bytes left, since one null run can fill any number of items.
    const std::size_t length = _in.Count("array length", false);
    const std::uint8_t rawType = _in.Byte();
    if (!IsKnownBinaryType(rawType)) _in.Fail("unknown array item type");
    ArrayObject array;
    array.itemType = ReadTypeDetails(static_cast<BinaryType>(rawType));
    if (array.itemType.binaryType == BinaryType::Primitive) {
      // Dividing the bytes left avoids the overflow that length times size could have where
      // std::size_t is 32 bits. With 10 bytes left and 4-byte items, length 2 passes and 3 fails.
      if (length > _in.Remaining() / *PrimitiveSize(array.itemType.primitiveType)) _in.Fail("array beyond the stream");
      Spend(length);
    }

    // Each record costs the budget once, and so does each item held in memory: a run of nulls
    // inside the array is held item by item, the run that ends it as a count (a list's unused
    // capacity).
    array.items.reserve(std::min(length, _in.Remaining()));
    while (array.Length() < length) {
      ValueRecord record = ReadTypedValue(array.itemType, depth, true);
      if (record.count > length - array.items.size()) _in.Fail("null run beyond the array");
      if (array.itemType.binaryType != BinaryType::Primitive) Spend(1);
      // For length 16 with 4 items read, a run of 12 costs 1 and is kept as a count. A run of 5
      // there costs 1 + 4 and becomes five items. A final single null is stored as an item.
      if (record.count > 1 && record.count == length - array.items.size()) {
        array.trailingNulls = record.count;
        break;
      }
      if (record.count > 1) Spend(record.count - 1);
      array.items.insert(array.items.end(), record.count, record.value);
    }
    _graph.objects[id] = std::move(array);
    return id;
  }

  ValueRecord ReadTypedValue(const TypeInfo& type, std::size_t depth, bool inArray) {
    // A primitive lies bare in the stream without a record type byte; the declared type alone
    // gives its size.
    if (type.binaryType == BinaryType::Primitive)
      return {PrimitiveValue{type.primitiveType, _in.LittleEndian(*PrimitiveSize(type.primitiveType))}};
    return ReadValueRecord(depth, inArray);
  }

  // A member value or array item that is a record of its own: a reference, a null (or a run of
  // them, in arrays only), or an object written in place. Library records may precede it.
  ValueRecord ReadValueRecord(std::size_t depth, bool inArray) {
    for (;;) {
      const auto type = static_cast<RecordType>(_in.Byte());
      switch (type) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          continue;
        case RecordType::MemberReference: {
          const ObjectId id = _in.Int32();
          if (id == 0) _in.Fail("reference to object id 0");
          // The target may come later in the stream, so the id is only noted here and looked up in
          // CheckReferences.
          _references.push_back(id);
          return {ObjectRef{id}};
        }
        case RecordType::ObjectNull:
          return {NullValue{}};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!inArray) _in.Fail("null run outside an array");
          const std::size_t count =
              type == RecordType::ObjectNullMultiple256 ? _in.Byte() : _in.Count("null count", false);
          if (count == 0) _in.Fail("empty null run");
          return {NullValue{}, count};
        }
        default:
          if (!IsObjectRecord(type)) _in.Fail("unexpected record " + std::to_string(static_cast<int>(type)));
          // The object goes into the graph under its own id and the value keeps just the
          // reference, so nested and referenced objects look alike afterwards.
          return {ObjectRef{ReadObject(type, depth + 1)}};
      }
    }
  }

  // Every reference names an object of the stream, and the graph below the root is acyclic and
  // no path from the root is longer than the limit: an object reached again is not walked again,
  // but the longest chain below it still counts on every path that reaches it.
  void CheckReferences() {
    // Runs before Height, which uses at(): a missing id there would throw std::out_of_range, which
    // ReadGraph does not catch. Objects written in place need no check, as their id was claimed.
    for (const ObjectId id : _references)
      if (!_graph.objects.contains(id)) Fail("reference to missing object " + std::to_string(id));
    if (!_graph.objects.contains(_graph.rootId)) Fail("root object missing");
    (void)Height(_graph.rootId, 0);
  }

  // The longest chain of references below `id`, reached at `depth` references from the root.
  std::size_t Height(ObjectId id, std::size_t depth) {
    if (depth > _limits.maxDepth) Fail("references nested too deep");
    // The stored height spares a second walk, but the depth may differ this time. With a limit of
    // 32 and a height of 5, arriving at depth 27 passes and at 28 fails.
    if (const auto known = _heights.find(id); known != _heights.end()) {
      if (known->second > _limits.maxDepth - depth) Fail("references nested too deep");
      return known->second;
    }
    // `_open` holds the ids on the path being walked, and finished objects return above. An id
    // already in it is therefore an ancestor, while an object reached by two separate branches is
    // no cycle.
    if (!_open.insert(id).second) Fail("reference cycle through object " + std::to_string(id));
    std::size_t height = 0;
    const auto visitValues = [&](const std::vector<Value>& values) {
      for (const Value& value : values)
        if (const auto* ref = std::get_if<ObjectRef>(&value)) height = std::max(height, 1 + Height(ref->id, depth + 1));
    };
    const Object& object = _graph.objects.at(id);
    if (const auto* instance = std::get_if<ClassObject>(&object)) visitValues(instance->members);
    if (const auto* array = std::get_if<ArrayObject>(&object)) visitValues(array->items);
    _open.erase(id);
    _heights.emplace(id, height);
    return height;
  }

  [[noreturn]] static void Fail(const std::string& what) { throw StreamError(what); }

  ByteCursor _in;
  ReadLimits _limits;
  Graph _graph;
  std::unordered_map<std::int32_t, std::string> _libraries;
  std::unordered_map<ObjectId, std::shared_ptr<const ClassLayout>> _layouts;
  std::vector<ObjectId> _references;
  std::size_t _itemsSpent = 0;
  std::unordered_set<ObjectId> _open;
  std::unordered_map<ObjectId, std::size_t> _heights;  // objects walked, by the longest chain below them
};

}  // namespace

// Other exceptions, such as std::bad_alloc, pass through to the caller. After a failure the partly
// built graph is dropped with the parser.
engine::Result<Graph> ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  try {
    return GraphParser(bytes, limits).Parse();
  } catch (const StreamError& error) {
    return engine::Error{error.what()};
  }
}

}  // namespace storage::nrbf
