/*
 * Builds one object graph in memory, writes it to bytes and reads it back, then checks the values,
 * the sharing between objects and the exact bytes used for runs of nulls. SampleGraph supplies the
 * graph, and the lookups in the tests depend on its ids and on the order of its members. The error
 * cases start from the same graph, break one thing in it and expect WriteGraph to refuse. The
 * unbroken graph is shown to be writable by the round trip, so a refusal points to that one
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace {

using namespace storage::nrbf;

// A graph that uses every construct the writer has: a library class with every primitive
// width, a string used twice, one object reached twice, a second object of a class, a system
// class, and an array with runs of 1, 2, 255, 256 and 424 nulls.
class SampleGraph {
 public:
  // The terms follow the pushes in the constructor, objects and null runs in turn, and add up to
  // 943. Change the two together, or the length check after reading fails.
  static constexpr std::size_t kItemCount = 1 + 1 + 1 + 2 + 1 + 255 + 1 + 256 + 1 + 424;

  SampleGraph() {
    // The three children share one layout object, which keeps them one class; the
    // OneClassTwoLayouts case breaks exactly this.
    auto child = Layout("Child", {{"value", TypeInfo::Primitive(PrimitiveType::Int32)}});
    Add(kChildA, ClassObject{child, {PrimitiveValue::Int32(-7)}});
    Add(kChildB, ClassObject{child, {PrimitiveValue::Int32(8)}});
    Add(kChildC, ClassObject{child, {PrimitiveValue::Int32(9)}});
    Add(kText, StringObject{"héllo"});
    // A layout without a library name stands for a system class. Layout() fills in "Lib" for its
    // callers, so this one is built by hand.
    Add(kList, ClassObject{std::make_shared<const ClassLayout>(
                               ClassLayout{"System.Collections.Generic.List`1[[Child, Lib]]",
                                           std::nullopt,
                                           {{"_size", TypeInfo::Primitive(PrimitiveType::Int32)}}}),
                           {PrimitiveValue::Int32(0)}});

    ArrayObject items{TypeInfo::Class("Child", "Lib"), {}};
    // Captures items by reference, so it must not be called once items has been moved into the
    // graph below.
    const auto nulls = [&](std::size_t count) { items.items.insert(items.items.end(), count, NullValue{}); };
    items.items.push_back(ObjectRef{kChildA});
    nulls(1);
    items.items.push_back(ObjectRef{kChildB});
    nulls(2);
    items.items.push_back(ObjectRef{kChildC});
    nulls(255);
    // Lands at index 261, after 1 + 1 + 1 + 2 + 1 + 255 entries; the round trip compares it with
    // index 0.
    items.items.push_back(ObjectRef{kChildA});
    nulls(256);
    items.items.push_back(ObjectRef{kChildC});
    nulls(424);
    Add(kArray, std::move(items));

    // The order here fixes the positions used by the values below and by the tests: 0 to 5 are
    // primitives, 6 and 7 strings, 8 to 10 children, 11 the array and 12 the list.
    auto sample =
        Layout("Sample", {{"flag", TypeInfo::Primitive(PrimitiveType::Boolean)},
                          {"small", TypeInfo::Primitive(PrimitiveType::Byte)},
                          {"short", TypeInfo::Primitive(PrimitiveType::Int16)},
                          {"count", TypeInfo::Primitive(PrimitiveType::Int32)},
                          {"wide", TypeInfo::Primitive(PrimitiveType::Int64)},
                          {"ratio", TypeInfo::Primitive(PrimitiveType::Double)},
                          {"name", TypeInfo::String()},
                          {"alias", TypeInfo::String()},
                          {"child", TypeInfo::Class("Child", "Lib")},
                          {"other", TypeInfo::Class("Child", "Lib")},
                          {"missing", TypeInfo::Class("Child", "Lib")},
                          {"items", TypeInfo::Class("Child[]", "Lib")},
                          {"list", TypeInfo::SystemClass("System.Collections.Generic.List`1[[Child, Lib]]")}});
    // The two-part form takes raw bits: 0xFFFE as an Int16 is -2 and 0x3FF8000000000000 as a
    // Double is 1.5. The Int64 has its highest and lowest bits set, so losing either half would
    // show.
    Add(kRoot,
        ClassObject{sample,
                    {PrimitiveValue::Boolean(true), PrimitiveValue{PrimitiveType::Byte, 0xAB},
                     PrimitiveValue{PrimitiveType::Int16, 0xFFFE}, PrimitiveValue::Int32(-123456),
                     PrimitiveValue{PrimitiveType::Int64, 0x8000000000000001ull},
                     PrimitiveValue{PrimitiveType::Double, 0x3FF8000000000000ull}, ObjectRef{kText}, ObjectRef{kText},
                     ObjectRef{kChildA}, ObjectRef{kChildB}, NullValue{}, ObjectRef{kArray}, ObjectRef{kList}}});
    graph.rootId = kRoot;
  }

  // The ids must stay distinct and leave 1 and 999 free, since the error cases use those two as
  // ids of no object.
  static constexpr ObjectId kRoot = 500, kChildA = 501, kChildB = 502, kChildC = 503, kText = 504, kArray = 505,
                            kList = 506;
  Graph graph;

 private:
  static std::shared_ptr<const ClassLayout> Layout(std::string name, std::vector<MemberInfo> members) {
    return std::make_shared<const ClassLayout>(ClassLayout{std::move(name), "Lib", std::move(members)});
  }
  void Add(ObjectId id, Object object) { graph.objects.emplace(id, std::move(object)); }
};

// The value must be a reference to a class object that is in this graph: std::get throws on
// another kind, and the result of Find is dereferenced directly.
const ClassObject& ClassAt(const Graph& graph, const Value& value) {
  return std::get<ClassObject>(*graph.Find(std::get<ObjectRef>(value).id));
}

bool Contains(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

// The checks do not assume that ids survive the trip. References are followed inside the graph
// they came from, and only the primitives are compared with the sample member by member.
TEST(NrbfRoundTrip, ReadingWhatWasWrittenGivesTheSameGraph) {
  const SampleGraph sample;
  const auto bytes = WriteGraph(sample.graph);
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  const auto read = ReadGraph(*bytes);
  ASSERT_TRUE(read) << read.GetError().message;

  // Writing again gives the same bytes: nothing was lost or renumbered differently.
  const auto again = WriteGraph(*read);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *bytes);

  const auto& root = std::get<ClassObject>(*read->Find(read->rootId));
  const auto& expectedRoot = std::get<ClassObject>(*sample.graph.Find(SampleGraph::kRoot));
  EXPECT_EQ(*root.layout, *expectedRoot.layout);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(root.members[i], expectedRoot.members[i]) << "member " << i;
  EXPECT_EQ(std::get<StringObject>(*read->Find(std::get<ObjectRef>(root.members[6]).id)).text, "héllo");
  // Equal references show that name and alias still reach one string object, not two with the same
  // text.
  EXPECT_EQ(root.members[6], root.members[7]);
  EXPECT_EQ(ClassAt(*read, root.members[9]).members[0], Value{PrimitiveValue::Int32(8)});
  EXPECT_TRUE(std::holds_alternative<NullValue>(root.members[10]));
  EXPECT_EQ(ClassAt(*read, root.members[12]).layout->libraryName, std::nullopt);

  const auto& items = std::get<ArrayObject>(*read->Find(std::get<ObjectRef>(root.members[11]).id));
  ASSERT_EQ(items.Length(), SampleGraph::kItemCount);
  const auto& expectedItems = std::get<ArrayObject>(*sample.graph.Find(SampleGraph::kArray));
  // Compares only where the nulls stand, because a reference may carry a different id in each
  // graph.
  for (std::size_t i = 0; i < items.Length(); ++i)
    EXPECT_EQ(std::holds_alternative<NullValue>(items.At(i)), std::holds_alternative<NullValue>(expectedItems.At(i)))
        << i;
  EXPECT_EQ(items.At(0), root.members[8]);  // the object reached twice stays one object
  EXPECT_EQ(items.At(0), items.At(261));
}

// Each pattern is a run's record type, its count if it has one, and the first byte of what
// follows. A lone null has no count, 2 and 255 fit a one-byte count, and from 256 the count takes
// four bytes, lowest first: 424 is 0x1A8, hence A8 01 00 00.
TEST(NrbfRoundTrip, NullRunsFoldAsTheDotNetSerializerFoldsThem) {
  const auto bytes = WriteGraph(SampleGraph().graph);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(Contains(*bytes, {0x0A, 0x09}));                          // one null, then a reference
  EXPECT_TRUE(Contains(*bytes, {0x0D, 0x02, 0x09}));                    // two
  EXPECT_TRUE(Contains(*bytes, {0x0D, 0xFF, 0x09}));                    // 255
  EXPECT_TRUE(Contains(*bytes, {0x0E, 0x00, 0x01, 0x00, 0x00, 0x09}));  // 256
  EXPECT_TRUE(Contains(*bytes, {0x0E, 0xA8, 0x01, 0x00, 0x00, 0x04}));  // 424 trailing, then the next record
}

struct WriterErrorCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*breakGraph)(Graph&);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const WriterErrorCase& testCase, std::ostream* out) { *out << testCase.name; }

// Returns a reference into the graph, so edits made through it change the graph itself. The rootId
// must still name a class object.
ClassObject& Root(Graph& graph) { return std::get<ClassObject>(graph.objects.at(graph.rootId)); }

class NrbfWriterErrorTest : public testing::TestWithParam<WriterErrorCase> {};

TEST_P(NrbfWriterErrorTest, RefusesAGraphItCannotWriteFaithfully) {
  SampleGraph sample;
  GetParam().breakGraph(sample.graph);
  EXPECT_FALSE(WriteGraph(sample.graph));
}

// Members are picked by their declared type: 0 is a Boolean, 3 an Int32 and 8 a class. In the text
// case \xC3 opens a two-byte UTF-8 sequence that "(" cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Graphs, NrbfWriterErrorTest,
    testing::Values(WriterErrorCase{"MissingRoot", [](Graph& graph) { graph.rootId = 1; }},
                    WriterErrorCase{"MissingReference", [](Graph& graph) { Root(graph).members[8] = ObjectRef{999}; }},
                    WriterErrorCase{"PrimitiveOfTheWrongType",
                                    [](Graph& graph) { Root(graph).members[0] = PrimitiveValue::Int32(1); }},
                    WriterErrorCase{"NullForAPrimitive", [](Graph& graph) { Root(graph).members[3] = NullValue{}; }},
                    WriterErrorCase{"PrimitiveForAnObject",
                                    [](Graph& graph) { Root(graph).members[8] = PrimitiveValue::Int32(1); }},
                    WriterErrorCase{"MemberCountMismatch", [](Graph& graph) { Root(graph).members.pop_back(); }},
                    WriterErrorCase{"TextNotUtf8",
                                    [](Graph& graph) { graph.objects.at(SampleGraph::kText) = StringObject{"\xC3("}; }},
                    WriterErrorCase{
                        "OneClassTwoLayouts",
                        [](Graph& graph) {
                          // The value still fits the new layout, one Int32 for one Int32 member,
                          // so only the clash with the layout of the other two children is left to
                          // refuse.
                          std::get<ClassObject>(graph.objects.at(SampleGraph::kChildB)).layout =
                              std::make_shared<const ClassLayout>(ClassLayout{
                                  "Child", "Lib", {{"renamed", TypeInfo::Primitive(PrimitiveType::Int32)}}});
                        }}),
    [](const testing::TestParamInfo<WriterErrorCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
