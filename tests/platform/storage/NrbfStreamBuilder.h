/*
 * Appends records and raw fields to one byte vector through calls that each return the builder, so
 * a stream is written as a chain in file order. Nothing checks ids, counts or order, which lets a
 * test state a broken stream as easily as a sound one.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/NrbfFormat.h"

namespace testing_support {

// Hand-assembles MS-NRBF bytes, including ones no writer would produce.
class NrbfStreamBuilder {
 public:
  using RecordType = storage::nrbf::RecordType;

  NrbfStreamBuilder& Byte(std::uint8_t value) {
    _bytes.push_back(value);
    return *this;
  }
  NrbfStreamBuilder& Record(RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
  // Writes the lowest byte first, so 256 becomes 00 01 00 00. The cast to unsigned makes the shift
  // work on the plain bit pattern, and -1 gives FF FF FF FF.
  NrbfStreamBuilder& Int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A 7-bit length prefix claiming `length` bytes, whatever follows.
  NrbfStreamBuilder& Length(std::uint64_t length) {
    // Lowest seven bits first, with the top bit set while more groups follow: 300 gives AC 02. The
    // loop body runs once even for 0, which must still produce one 00 byte.
    do {
      const auto group = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(length != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length != 0);
    return *this;
  }
  // The prefix counts bytes, not characters, so non-ASCII text has a larger length than it has
  // letters.
  NrbfStreamBuilder& String(std::string_view text) {
    Length(text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
    return *this;
  }
  NrbfStreamBuilder& Header(std::int32_t rootId = 1, std::int32_t major = 1) {
    return Record(RecordType::SerializedStreamHeader).Int32(rootId).Int32(-1).Int32(major).Int32(0);
  }
  NrbfStreamBuilder& Library(std::int32_t id, std::string_view name = "Lib") {
    return Record(RecordType::BinaryLibrary).Int32(id).String(name);
  }
  // A class "Node" of library 2 with one member "next" typed as a Node; its value follows.
  NrbfStreamBuilder& NodeClass(std::int32_t id) {
    // The first 1 is the member count. Of the two closing 2s, the first is the library of the
    // member's type and the second that of the class itself, so a valid stream needs Library(2)
    // earlier.
    return Record(RecordType::ClassWithMembersAndTypes)
        .Int32(id)
        .String("Node")
        .Int32(1)
        .String("next")
        .Byte(static_cast<std::uint8_t>(storage::nrbf::BinaryType::Class))
        .String("Node")
        .Int32(2)
        .Int32(2);
  }
  // Reuses the class description of the record whose id is metadataId; the default fits a
  // NodeClass(1) written before. The value of "next" has to follow here too.
  NrbfStreamBuilder& NodeWithId(std::int32_t id, std::int32_t metadataId = 1) {
    return Record(RecordType::ClassWithId).Int32(id).Int32(metadataId);
  }
  NrbfStreamBuilder& Reference(std::int32_t id) { return Record(RecordType::MemberReference).Int32(id); }
  NrbfStreamBuilder& Null() { return Record(RecordType::ObjectNull); }
  NrbfStreamBuilder& End() { return Record(RecordType::MessageEnd); }

  // The reference is into the builder, so copy the bytes if they must outlive it, as after a chain
  // on a temporary.
  [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

 private:
  std::vector<std::uint8_t> _bytes;
};

}  // namespace testing_support
