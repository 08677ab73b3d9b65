/*
 * Writes a graph as an MS-NRBF stream, starting at the root and working through a queue of the
 * class and array objects it meets. WriteValue gives an object its id when it is first reached,
 * writes a string on the spot and queues the others, whose records follow later. Library and
 * object ids come from one counter, so the order of the calls decides the numbers. The input graph
 * is only read; one that cannot be written throws, and WriteGraph returns that as an error.
 */
#include "platform/storage/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

namespace storage::nrbf {
namespace {

class GraphError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteSink {
 public:
  void Byte(std::uint8_t value) { _bytes.push_back(value); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

  void LittleEndian(std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  void Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }

  void LengthPrefixedString(std::string_view text) {
    if (!IsValidUtf8(text)) throw GraphError("string not UTF-8");
    if (text.size() > 0x7FFFFFFFu) throw GraphError("string too long");
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so length 0 still writes its one byte. Each group but the last
    // carries the 0x80 flag: 300 gives AC 02.
    do {
      const auto group = static_cast<std::uint8_t>(length & 0x7Fu);
      length >>= 7;
      Byte(length != 0 ? static_cast<std::uint8_t>(group | 0x80u) : group);
    } while (length != 0);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
  }

  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};

std::int32_t CheckedLength(std::size_t size, const char* what) {
  if (size > 0x7FFFFFFFu) throw GraphError(std::string(what) + " too large");
  return static_cast<std::int32_t>(size);
}

class GraphSerializer {
 public:
  explicit GraphSerializer(const Graph& graph) : _graph(graph) {}

  std::vector<std::uint8_t> Serialize() {
    const Object& root = Get(_graph.rootId);
    // First call to Assign, so the root gets id 1 before the header names it.
    const std::int32_t rootId = Assign(_graph.rootId);
    _out.Record(RecordType::SerializedStreamHeader);
    _out.Int32(rootId);
    _out.Int32(kHeaderId);
    _out.Int32(kMajorVersion);
    _out.Int32(kMinorVersion);

    // The queue loop writes class and array objects only, so a string root must be written here.
    if (const auto* text = std::get_if<StringObject>(&root)) {
      WriteString(rootId, *text);
    } else {
      _pending.push_back(_graph.rootId);
    }
    // First in, first out, so queued records follow in the order of their ids. With no libraries
    // and root 1 pointing to arrays A and B, these get 2 and 3; an array found inside A gets 4 and
    // is written after B.
    while (!_pending.empty()) {
      const ObjectId key = _pending.front();
      _pending.pop_front();
      const Object& object = Get(key);
      if (const auto* instance = std::get_if<ClassObject>(&object)) WriteClass(_ids.at(key), *instance);
      if (const auto* array = std::get_if<ArrayObject>(&object)) WriteArray(_ids.at(key), *array);
    }
    _out.Record(RecordType::MessageEnd);
    return _out.Take();
  }

 private:
  const Object& Get(ObjectId key) const {
    const Object* object = _graph.Find(key);
    if (object == nullptr) throw GraphError("reference to missing object " + std::to_string(key));
    return *object;
  }

  std::int32_t Assign(ObjectId key) {
    const std::int32_t id = _nextId++;
    _ids.emplace(key, id);
    return id;
  }

  // Writes a BinaryLibrary record the first time it sees a name, so call it only between records;
  // inside one, the library record would land among its fields.
  std::int32_t LibraryId(const std::string& name) {
    const auto found = _libraryIds.find(name);
    if (found != _libraryIds.end()) return found->second;
    const std::int32_t id = _nextId++;
    _libraryIds.emplace(name, id);
    _out.Record(RecordType::BinaryLibrary);
    _out.Int32(id);
    _out.LengthPrefixedString(name);
    return id;
  }

  // Library records must come before the record that names them.
  void DeclareLibraryOf(const TypeInfo& type) {
    if (type.binaryType == BinaryType::Class) (void)LibraryId(type.libraryName);
  }

  void WriteTypeDetails(const TypeInfo& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!PrimitiveSize(type.primitiveType)) throw GraphError("unsupported primitive type");
        _out.Byte(static_cast<std::uint8_t>(type.primitiveType));
        break;
      case BinaryType::SystemClass:
        _out.LengthPrefixedString(type.className);
        break;
      case BinaryType::Class:
        _out.LengthPrefixedString(type.className);
        // at() finds the id because DeclareLibraryOf ran before this record was begun.
        _out.Int32(_libraryIds.at(type.libraryName));
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
    }
  }

  void WriteClass(std::int32_t id, const ClassObject& object) {
    if (!object.layout) throw GraphError("class object without a layout");
    const ClassLayout& layout = *object.layout;
    if (object.members.size() != layout.members.size())
      throw GraphError("class " + layout.name + ": member count does not match its layout");

    // The flag keeps a class without a library apart from a library class of the same name.
    const auto key = std::make_tuple(layout.libraryName.has_value(), layout.libraryName.value_or(""), layout.name);
    if (const auto found = _classes.find(key); found != _classes.end()) {
      // ClassWithId carries no layout, so a reader takes the first one written. Objects may hold
      // separate layout instances as long as the content is equal.
      if (!(*found->second.layout == layout)) throw GraphError("class " + layout.name + " with two layouts");
      _out.Record(RecordType::ClassWithId);
      _out.Int32(id);
      _out.Int32(found->second.id);
    } else {
      if (layout.libraryName) (void)LibraryId(*layout.libraryName);
      for (const auto& member : layout.members) DeclareLibraryOf(member.type);
      _out.Record(layout.libraryName ? RecordType::ClassWithMembersAndTypes
                                     : RecordType::SystemClassWithMembersAndTypes);
      _out.Int32(id);
      _out.LengthPrefixedString(layout.name);
      _out.Int32(CheckedLength(layout.members.size(), "member count"));
      for (const auto& member : layout.members) _out.LengthPrefixedString(member.name);
      for (const auto& member : layout.members) _out.Byte(static_cast<std::uint8_t>(member.type.binaryType));
      for (const auto& member : layout.members) WriteTypeDetails(member.type);
      if (layout.libraryName) _out.Int32(_libraryIds.at(*layout.libraryName));
      // Registered under this object's id: if the first object of a class is 2, a later one
      // numbered 5 is written as ClassWithId 5, 2. The layout pointer stays valid because the
      // graph keeps the layout alive and outlives the serializer.
      _classes.emplace(key, WrittenClass{id, &layout});
    }
    for (std::size_t i = 0; i < layout.members.size(); ++i) WriteValue(layout.members[i].type, object.members[i]);
  }

  void WriteArray(std::int32_t id, const ArrayObject& array) {
    DeclareLibraryOf(array.itemType);
    _out.Record(RecordType::BinaryArray);
    _out.Int32(id);
    _out.Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    _out.Int32(1);
    _out.Int32(CheckedLength(array.Length(), "array"));
    _out.Byte(static_cast<std::uint8_t>(array.itemType.binaryType));
    WriteTypeDetails(array.itemType);

    std::size_t nulls = 0;
    for (const Value& item : array.items) {
      // A null in a primitive array is not counted; it goes on to WriteValue, which throws.
      if (std::holds_alternative<NullValue>(item) && array.itemType.binaryType != BinaryType::Primitive) {
        ++nulls;
        continue;
      }
      WriteNulls(nulls);
      nulls = 0;
      WriteValue(array.itemType, item);
    }
    if (array.trailingNulls > 0 && array.itemType.binaryType == BinaryType::Primitive)
      throw GraphError("a primitive array cannot hold nulls");
    // Nulls at the end of `items` and the counted ones form one run, so {a, null} plus 4 and {a}
    // plus 5 give the same bytes.
    WriteNulls(nulls + array.trailingNulls);
  }

  // Picks the shortest record: 1 null takes 1 byte, 2 to 255 take 2 bytes, and 256 or more take 5.
  void WriteNulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
      _out.Record(RecordType::ObjectNull);
    } else if (count < 256) {
      _out.Record(RecordType::ObjectNullMultiple256);
      _out.Byte(static_cast<std::uint8_t>(count));
    } else {
      _out.Record(RecordType::ObjectNullMultiple);
      _out.Int32(CheckedLength(count, "null run"));
    }
  }

  void WriteValue(const TypeInfo& type, const Value& value) {
    if (type.binaryType == BinaryType::Primitive) {
      const auto* primitive = std::get_if<PrimitiveValue>(&value);
      if (primitive == nullptr || primitive->type != type.primitiveType)
        throw GraphError("value does not match its primitive type");
      _out.LittleEndian(primitive->bits, *PrimitiveSize(type.primitiveType));
      return;
    }
    // Reached only for class members, as WriteArray folds its nulls.
    if (std::holds_alternative<NullValue>(value)) {
      _out.Record(RecordType::ObjectNull);
      return;
    }
    const auto* ref = std::get_if<ObjectRef>(&value);
    if (ref == nullptr) throw GraphError("primitive value where an object belongs");
    const Object& target = Get(ref->id);
    // The id exists from the moment an object is queued, so this may refer forward to a record
    // still to be written.
    if (const auto found = _ids.find(ref->id); found != _ids.end()) {
      _out.Record(RecordType::MemberReference);
      _out.Int32(found->second);
      return;
    }
    const std::int32_t id = Assign(ref->id);
    if (const auto* text = std::get_if<StringObject>(&target)) {
      WriteString(id, *text);
      return;
    }
    _pending.push_back(ref->id);
    _out.Record(RecordType::MemberReference);
    _out.Int32(id);
  }

  void WriteString(std::int32_t id, const StringObject& text) {
    _out.Record(RecordType::BinaryObjectString);
    _out.Int32(id);
    _out.LengthPrefixedString(text.text);
  }

  struct WrittenClass {
    std::int32_t id;
    const ClassLayout* layout;
  };

  const Graph& _graph;
  ByteSink _out;
  std::int32_t _nextId = 1;
  std::unordered_map<ObjectId, std::int32_t> _ids;
  std::unordered_map<std::string, std::int32_t> _libraryIds;
  // An ordered map, as the standard library has no std::hash for tuples.
  std::map<std::tuple<bool, std::string, std::string>, WrittenClass> _classes;
  std::deque<ObjectId> _pending;
};

}  // namespace

// A GraphError discards the bytes written so far, so the caller gets a whole stream or none. Other
// exceptions pass through.
engine::Result<std::vector<std::uint8_t>> WriteGraph(const Graph& graph) {
  try {
    return GraphSerializer(graph).Serialize();
  } catch (const GraphError& error) {
    return engine::Error{error.what()};
  }
}

}  // namespace storage::nrbf
