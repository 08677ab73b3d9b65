#pragma once

// The object graph an MS-NRBF stream carries: what the reader produces and the writer consumes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/storage/NrbfFormat.h"

namespace storage::nrbf {

using ObjectId = std::int32_t;

// The declared type of a member or of an array's items.
struct TypeInfo {
  BinaryType binaryType = BinaryType::Primitive;
  PrimitiveType primitiveType = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                               // SystemClass and Class only
  std::string libraryName;                             // Class only

  static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static TypeInfo SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static TypeInfo Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }

  bool operator==(const TypeInfo&) const = default;
};

struct MemberInfo {
  std::string name;
  TypeInfo type;

  bool operator==(const MemberInfo&) const = default;
};

// A class's name, library and members, shared by every object of the class.
struct ClassLayout {
  std::string name;
  std::optional<std::string> libraryName;  // nullopt: a system class, which has no library record
  std::vector<MemberInfo> members;

  bool operator==(const ClassLayout&) const = default;
};

struct NullValue {
  bool operator==(const NullValue&) const = default;
};

// A fixed-size primitive, kept as its little-endian bits.
struct PrimitiveValue {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;

  static PrimitiveValue Int32(std::int32_t value) { return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)}; }
  static PrimitiveValue Boolean(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u}; }
  [[nodiscard]] std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  // Any nonzero byte is true, as the .NET reader has it.
  [[nodiscard]] bool AsBoolean() const { return bits != 0; }

  bool operator==(const PrimitiveValue&) const = default;
};

struct ObjectRef {
  ObjectId id = 0;

  bool operator==(const ObjectRef&) const = default;
};

using Value = std::variant<NullValue, PrimitiveValue, ObjectRef>;

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> members;  // in layout order

  // Compares layouts by content, not by identity.
  bool operator==(const ClassObject& other) const;
};

// The items of an array; a run of nulls that ends the array is kept as a count, so a list's
// unused capacity costs neither memory nor the reader's budget.
struct ArrayObject {
  TypeInfo itemType;
  std::vector<Value> items;
  std::size_t trailingNulls = 0;  // nulls after `items`

  [[nodiscard]] std::size_t Length() const noexcept { return items.size() + trailingNulls; }
  // The item at `index` (below Length()), a null past `items`.
  [[nodiscard]] const Value& At(std::size_t index) const noexcept;
  // Compares the items as the stream has them, however the nulls at the end are kept.
  bool operator==(const ArrayObject& other) const;
};

struct StringObject {
  std::string text;

  bool operator==(const StringObject&) const = default;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

// Objects by id. The reader keys them by the ids in the stream and checks that every reference
// resolves; the writer takes the keys only as identities and numbers the objects itself.
struct Graph {
  ObjectId rootId = 0;
  std::unordered_map<ObjectId, Object> objects;

  [[nodiscard]] const Object* Find(ObjectId id) const;
  bool operator==(const Graph&) const = default;
};

}  // namespace storage::nrbf
