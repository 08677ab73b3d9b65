/*
 * Feeds hand-built binary streams to ReadGraph and checks which it refuses and which it reads.
 * Small helpers produce the shapes the cases share: a node awaiting its member, nesting, reference
 * chains and arrays. The table of hostile streams pairs each with a piece of the expected error
 * message, so a stream refused for the wrong reason fails its test. The closing tests show the
 * other side: unusual but valid streams, depths within the limit, and the item budget.
 */
#include "platform/storage/NrbfReader.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <functional>

#include "tests/platform/storage/NrbfStreamBuilder.h"

namespace {

using storage::nrbf::BinaryType;
using storage::nrbf::RecordType;
using testing_support::NrbfStreamBuilder;

// Header, library 2, then a Node whose "next" value the case supplies.
NrbfStreamBuilder NodeStream(std::int32_t rootId = 1) {
  NrbfStreamBuilder stream;
  // The stream stops inside the node's record, so the caller must append one value for "next"
  // before any further top-level record. A rootId other than 1 names an object this helper does
  // not write.
  stream.Header(rootId).Library(2).NodeClass(1);
  return stream;
}

// Each node sits directly inside the one before it. A depth of 3 gives node 1 holding node 2
// holding node 3, whose member is the single closing null.
std::vector<std::uint8_t> InlineNesting(int depth) {
  NrbfStreamBuilder stream = NodeStream();
  for (int id = 2; id <= depth; ++id) stream.NodeWithId(id);
  return stream.Null().End().Bytes();
}

// The nodes are top-level records side by side, each pointing forward to the next. Nothing is
// nested in the bytes, so the depth appears only when the references are followed. A length of 3
// gives 1 to 2, 2 to 3, and 3 to null.
std::vector<std::uint8_t> ReferenceChain(int length) {
  NrbfStreamBuilder stream = NodeStream();
  stream.Reference(2);
  for (int id = 2; id <= length; ++id) {
    stream.NodeWithId(id);
    if (id < length) {
      stream.Reference(id + 1);
    } else {
      // The last node ends the chain, since a reference to length + 1 would name a missing object
      // and fail for another reason.
      stream.Null();
    }
  }
  return stream.End().Bytes();
}

// An array of `length` Node items whose content the case supplies.
NrbfStreamBuilder ArrayStream(std::int32_t length, std::uint8_t arrayShape = 0, std::int32_t rank = 1) {
  NrbfStreamBuilder stream;
  stream.Header().Library(2).Record(RecordType::BinaryArray).Int32(1).Byte(arrayShape).Int32(rank);
  // Writes one length per dimension, so a header of rank 2 is complete and is refused for its
  // rank, not for misread bytes.
  for (int i = 0; i < rank; ++i) stream.Int32(length);
  stream.Byte(static_cast<std::uint8_t>(BinaryType::Class)).String("Node").Int32(2);
  return stream;
}

// A root array of two items. The first names a shared node 10 directly, with a chain of `below`
// nodes under it; the second reaches the same node through a chain of `before` nodes (100, ...).
// The longest path from the root is before + 1 + below references.
std::vector<std::uint8_t> SharedNodeBehindAChain(int before, int below) {
  // With before 2 and below 1 the array holds references to 10 and 100, node 10 leads to 11, and
  // 100 leads through 101 to 10. The longest path is array, 100, 101, 10, 11: four references, or
  // 2 + 1 + 1.
  NrbfStreamBuilder stream = ArrayStream(2);
  stream.Reference(10).Reference(100).NodeClass(10);
  // Each round first fills the open member of the previous node, then opens the next node. One
  // member is therefore still open after the loop, even when below is 0, and the null that follows
  // fills it.
  for (int id = 11; id <= 10 + below; ++id) stream.Reference(id).NodeWithId(id, 10);
  stream.Null();
  for (int id = 100; id < 100 + before; ++id) {
    stream.NodeWithId(id, 10);
    // The last node of this chain points back to the shared node 10, which was already read by
    // then.
    stream.Reference(id + 1 < 100 + before ? id + 1 : 10);
  }
  return stream.End().Bytes();
}

struct ReadCase {
  const char* name;
  const char* reason;  // part of the error message
  // A function rather than ready bytes, so a large stream is built only when its own case runs.
  std::function<std::vector<std::uint8_t>()> stream;
};

void PrintTo(const ReadCase& testCase, std::ostream* out) { *out << testCase.name; }

class NrbfHostileStreamTest : public testing::TestWithParam<ReadCase> {};

TEST_P(NrbfHostileStreamTest, IsRefused) {
  const auto bytes = GetParam().stream();
  const auto graph = storage::nrbf::ReadGraph(bytes);
  ASSERT_FALSE(graph);
  // Matching only a part leaves the rest of the message free to change.
  EXPECT_THAT(graph.GetError().message, testing::HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfHostileStreamTest,
    testing::Values(
        ReadCase{"Empty", "truncated", [] { return std::vector<std::uint8_t>{}; }},
        ReadCase{"NoHeader", "no stream header", [] { return NrbfStreamBuilder().End().Bytes(); }},
        ReadCase{"UnknownVersion", "unknown format version",
                 [] { return NrbfStreamBuilder().Header(1, 2).End().Bytes(); }},
        ReadCase{"NoMessageEnd", "truncated", [] { return NodeStream().Null().Bytes(); }},
        ReadCase{"NoObjects", "root object missing", [] { return NrbfStreamBuilder().Header().End().Bytes(); }},
        ReadCase{"RootMissing", "root object missing", [] { return NodeStream(7).Null().End().Bytes(); }},
        ReadCase{"UnknownRecordType", "unexpected record 42",
                 [] { return NrbfStreamBuilder().Header().Byte(0x2A).End().Bytes(); }},
        ReadCase{
            "UnsupportedRecordType", "unexpected record 17",
            [] {
              // The record type has a name in the enum and the record is complete, yet the reader
              // does not accept it.
              return NrbfStreamBuilder().Header().Record(RecordType::ArraySingleString).Int32(1).Int32(0).End().Bytes();
            }},
        ReadCase{"HugeStringLength", "string beyond the stream",
                 [] {
                   // Only the length is written, without the text. It is the largest length 31
                   // bits can hold, so it passes the range check and must be refused by comparing
                   // it with the bytes that are left.
                   return NrbfStreamBuilder()
                       .Header()
                       .Record(RecordType::BinaryLibrary)
                       .Int32(2)
                       .Length(0x7FFFFFFF)
                       .End()
                       .Bytes();
                 }},
        ReadCase{"StringLengthOver31Bits", "over 31 bits",
                 [] {
                   // Lengths are stored seven bits to a byte, lowest first, with the high bit
                   // meaning that more follow. Four bytes of 0xFF give 28 set bits and 0x0F adds
                   // four more, making 32, one bit too many.
                   return NrbfStreamBuilder()
                       .Header()
                       .Record(RecordType::BinaryLibrary)
                       .Int32(2)
                       .Byte(0xFF)
                       .Byte(0xFF)
                       .Byte(0xFF)
                       .Byte(0xFF)
                       .Byte(0x0F)
                       .End()
                       .Bytes();
                 }},
        ReadCase{"StringLengthOfSixGroups", "over 31 bits",
                 [] {
                   // The value encoded here is zero, but it is spread over six bytes. The refusal
                   // is for the number of groups, since five are enough for 31 bits.
                   return NrbfStreamBuilder()
                       .Header()
                       .Record(RecordType::BinaryLibrary)
                       .Int32(2)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x00)
                       .End()
                       .Bytes();
                 }},
        ReadCase{"StringNotUtf8", "not UTF-8",
                 [] {
                   // These three bytes follow the UTF-8 bit pattern but encode a surrogate, which
                   // UTF-8 forbids, so checking lead and continuation bytes alone would let them
                   // through.
                   return NrbfStreamBuilder()
                       .Header()
                       .Record(RecordType::BinaryObjectString)
                       .Int32(1)
                       .String("\xED\xA0\x80")
                       .End()
                       .Bytes();
                 }},
        ReadCase{"HugeMemberCount", "member count beyond",
                 [] {
                   // The count promises over two billion members while a single name follows. It
                   // has to be checked against the remaining bytes before space is set aside for
                   // that many.
                   return NrbfStreamBuilder()
                       .Header()
                       .Library(2)
                       .Record(RecordType::ClassWithMembersAndTypes)
                       .Int32(1)
                       .String("Node")
                       .Int32(0x7FFFFFFF)
                       .String("a")
                       .End()
                       .Bytes();
                 }},
        ReadCase{"NegativeMemberCount", "negative member count",
                 [] {
                   return NrbfStreamBuilder()
                       .Header()
                       .Library(2)
                       .Record(RecordType::ClassWithMembersAndTypes)
                       .Int32(1)
                       .String("Node")
                       .Int32(-1)
                       .Int32(2)
                       .End()
                       .Bytes();
                 }},
        ReadCase{"UnknownMemberType", "unknown member type",
                 [] {
                   // The format's member types run from 0 to 7, so 8 is the first value past the
                   // end.
                   return NrbfStreamBuilder()
                       .Header()
                       .Library(2)
                       .Record(RecordType::ClassWithMembersAndTypes)
                       .Int32(1)
                       .String("Node")
                       .Int32(1)
                       .String("a")
                       .Byte(8)
                       .Int32(2)
                       .Null()
                       .End()
                       .Bytes();
                 }},
        ReadCase{"UnsupportedPrimitive", "unsupported primitive",
                 [] {
                   // Type 0 announces a primitive and 5 is the format's decimal, which is stored
                   // as text. The value is present and well formed, so only the kind of primitive
                   // can cause the refusal.
                   return NrbfStreamBuilder()
                       .Header()
                       .Library(2)
                       .Record(RecordType::ClassWithMembersAndTypes)
                       .Int32(1)
                       .String("Node")
                       .Int32(1)
                       .String("a")
                       .Byte(0)
                       .Byte(5)
                       .Int32(2)
                       .String("1.5")
                       .End()
                       .Bytes();
                 }},
        ReadCase{// Nulls inside an array are held one by one, so they cost one each.
                 "HugeRunOfNullsInsideAnArray", "too much",
                 [] {
                   // The run and the single null after it add up to the array's length: 0x7FFFFFFE
                   // + 1 = 0x7FFFFFFF. The extra null keeps the run from being the one that ends
                   // the array, so it cannot be kept as a mere count.
                   return ArrayStream(0x7FFFFFFF)
                       .Record(RecordType::ObjectNullMultiple)
                       .Int32(0x7FFFFFFE)
                       .Null()
                       .End()
                       .Bytes();
                 }},
        ReadCase{"NegativeArrayLength", "negative array length", [] { return ArrayStream(-1).End().Bytes(); }},
        ReadCase{"NullRunBeyondTheArray", "null run beyond",
                 [] { return ArrayStream(2).Record(RecordType::ObjectNullMultiple256).Byte(3).End().Bytes(); }},
        ReadCase{
            "EmptyNullRun", "empty null run",
            [] {
              // After the empty run comes another of the same record type, 0x0D, covering both
              // items. The array is thus filled correctly, and only the check for a run of zero
              // can refuse the stream.
              return ArrayStream(2).Record(RecordType::ObjectNullMultiple256).Byte(0).Byte(0x0D).Byte(2).End().Bytes();
            }},
        ReadCase{"NullRunAsAMember", "null run outside",
                 [] { return NodeStream().Record(RecordType::ObjectNullMultiple256).Byte(1).End().Bytes(); }},
        ReadCase{"ArrayOfTwoDimensions", "array rank", [] { return ArrayStream(1, 0, 2).Null().End().Bytes(); }},
        ReadCase{"JaggedArray", "array shape", [] { return ArrayStream(1, 1).Null().End().Bytes(); }},
        ReadCase{"ReferenceToAMissingId", "missing object 99", [] { return NodeStream().Reference(99).End().Bytes(); }},
        ReadCase{"ReferenceToIdZero", "object id 0", [] { return NodeStream().Reference(0).End().Bytes(); }},
        ReadCase{"SelfReference", "cycle", [] { return NodeStream().Reference(1).End().Bytes(); }},
        ReadCase{"ReferenceCycle", "cycle",
                 [] { return NodeStream().Reference(2).NodeWithId(2).Reference(1).End().Bytes(); }},
        ReadCase{"DeepInlineNesting", "nested too deep", [] { return InlineNesting(100000); }},
        ReadCase{"DeepReferenceChain", "nested too deep", [] { return ReferenceChain(1000); }},
        // The shared node is first met near the root: the deep path to it must still count.
        ReadCase{"DeepPathThroughASharedObject", "nested too deep", [] { return SharedNodeBehindAChain(20, 20); }},
        ReadCase{"DuplicateObjectId", "used twice",
                 [] { return NodeStream().Null().NodeWithId(1).Null().End().Bytes(); }},
        ReadCase{"NestedObjectReusingItsParentsId", "used twice",
                 [] { return NodeStream().NodeWithId(1).Null().End().Bytes(); }},
        ReadCase{"ObjectIdZero", "object id 0", [] { return NodeStream().Null().NodeWithId(0).Null().End().Bytes(); }},
        ReadCase{"DuplicateLibraryId", "library id used twice",
                 [] { return NodeStream().Null().Library(2, "Other").End().Bytes(); }},
        ReadCase{"LibraryIdNotPositive", "not positive",
                 [] { return NrbfStreamBuilder().Header().Library(-2).End().Bytes(); }},
        ReadCase{"UndeclaredLibrary", "not declared",
                 [] { return NrbfStreamBuilder().Header().NodeClass(1).Null().End().Bytes(); }},
        ReadCase{"UnknownClassMetadata", "metadata not found",
                 [] { return NodeStream().Null().NodeWithId(2, 5).Null().End().Bytes(); }},
        ReadCase{"TopLevelReference", "unexpected record 9",
                 [] { return NodeStream().Null().Reference(1).End().Bytes(); }}),
    [](const testing::TestParamInfo<ReadCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(NrbfReader, AcceptsWhatTheFormatAllows) {
  // Forward references, a shared object, a library record just before an inline object, and
  // bytes after the end.
  NrbfStreamBuilder stream;
  // Members a and b both refer to object 3, which is written last, and c holds the Leaf inline,
  // right after the record that declares its library. The byte after the end record would be an
  // unexpected record if the reader went on.
  stream.Header()
      .Library(2)
      .Record(RecordType::ClassWithMembersAndTypes)
      .Int32(1)
      .String("Pair")
      .Int32(3)
      .String("a")
      .String("b")
      .String("c")
      .Byte(static_cast<std::uint8_t>(BinaryType::Object))
      .Byte(static_cast<std::uint8_t>(BinaryType::Object))
      .Byte(static_cast<std::uint8_t>(BinaryType::Object))
      .Int32(2)
      .Reference(3)
      .Reference(3)
      .Library(4, "Other")
      .Record(RecordType::ClassWithMembersAndTypes)
      .Int32(5)
      .String("Leaf")
      .Int32(0)
      .Int32(4)
      .Record(RecordType::BinaryObjectString)
      .Int32(3)
      .String("shared")
      .End()
      .Byte(0xEE);
  const auto graph = storage::nrbf::ReadGraph(stream.Bytes());
  ASSERT_TRUE(graph) << graph.GetError().message;
  const auto& root = std::get<storage::nrbf::ClassObject>(*graph->Find(1));
  // Equal members show that both references lead to the same object and that sharing is not
  // mistaken for a cycle or a duplicate id.
  EXPECT_EQ(root.members[0], root.members[1]);
  // The Leaf names library 4, so finding "Other" shows that a library declared in the middle of
  // another object's members is registered in time.
  EXPECT_EQ(std::get<storage::nrbf::ClassObject>(*graph->Find(5)).layout->libraryName, "Other");
}

TEST(NrbfReader, NestingWithinTheLimitIsRead) {
  EXPECT_TRUE(storage::nrbf::ReadGraph(InlineNesting(20)));
  EXPECT_TRUE(storage::nrbf::ReadGraph(ReferenceChain(20)));
  // The longest path here is 5 + 1 + 20 = 26 references, which the default limit allows; the
  // refused case with 20 and 20 reaches 41.
  const auto shared = storage::nrbf::ReadGraph(SharedNodeBehindAChain(5, 20));
  EXPECT_TRUE(shared) << shared.GetError().message;
}

TEST(NrbfReader, ItemBudgetIsEnforced) {
  // Nulls held item by item cost one each: a run inside the array, ...
  const auto inside = ArrayStream(1001).Record(RecordType::ObjectNullMultiple).Int32(1000).Null().End().Bytes();
  // The same bytes pass with the default limits, so the refusal that follows comes from the budget
  // alone: 1000 nulls already exceed 999.
  EXPECT_TRUE(storage::nrbf::ReadGraph(inside));
  EXPECT_FALSE(storage::nrbf::ReadGraph(inside, {.maxDepth = 32, .maxItems = 999}));
  // ... while the run that ends an array is kept as a count and costs once, however long.
  const auto ending = ArrayStream(0x7FFFFFFF).Record(RecordType::ObjectNullMultiple).Int32(0x7FFFFFFF).End().Bytes();
  // A budget of 8 would be spent at once if the run were counted by item; as a single entry it
  // fits.
  const auto graph = storage::nrbf::ReadGraph(ending, {.maxDepth = 32, .maxItems = 8});
  ASSERT_TRUE(graph) << graph.GetError().message;
  // The length includes the nulls kept only as a count, so code walking the array by its length
  // must not expect a stored item for each position.
  EXPECT_EQ(std::get<storage::nrbf::ArrayObject>(*graph->Find(1)).Length(), 0x7FFFFFFFu);
}

}  // namespace
