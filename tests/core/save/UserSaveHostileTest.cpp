// Save streams that are damaged or shaped wrong must come back as errors, never as a crash, a
// hang or a huge allocation; whatever does decode must save and load again unchanged.
#include "core/save/UserSaveFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"
#include "tests/core/save/SaveFixtures.h"
#include "tests/core/save/SaveTestHelpers.h"

namespace {

using namespace Managers::Data;
namespace nrbf = storage::nrbf;
using Bytes = std::vector<std::uint8_t>;
using testing_support::PlayedFiveStages;
using testing_support::ReadSaveFixture;

// Each damage test below walks these fixtures, so a file added here is truncated, randomly changed
// and swept byte by byte in all of them.
const char* const kFixtures[] = {"fresh-3-stages.qz", "played-5-stages.qz", "other-class.qz"};

// Decoding either fails or gives a save that survives another round trip.
void ExpectDecodesSafely(const Bytes& bytes) {
  // A damaged stream may still decode, since a changed number is just another number, so success
  // alone is no failure.
  const auto save = DecodeUserSave(bytes);
  if (!save) return;
  // The library name and list capacity of the damaged stream are not carried over; the encoder
  // gets the standard name and no capacity. That is why the records are compared at the end and
  // not the bytes.
  const auto again = EncodeUserSave(*save, {std::string(kSaveLibrary), std::nullopt});
  // A failed assertion here leaves only this helper, and a caller with a loop has to look at
  // HasFatalFailure to stop.
  ASSERT_TRUE(again) << again.GetError().message;
  const auto reread = DecodeUserSave(*again);
  ASSERT_TRUE(reread) << reread.GetError().message;
  EXPECT_EQ(*reread, *save);
}

// The lengths run from 0 to one byte short of the whole file, so the empty stream is included and
// the intact one is not.
TEST(UserSaveFuzz, EveryTruncationIsAnError) {
  for (const char* name : kFixtures) {
    const Bytes fixture = ReadSaveFixture(name);
    for (std::size_t length = 0; length < fixture.size(); ++length) {
      SCOPED_TRACE(testing::Message() << name << " cut to " << length << " bytes");
      EXPECT_FALSE(DecodeUserSave(Bytes(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(length))));
    }
  }
}

// Each case draws from its own seed, so a failure names the one seed that reproduces it.
void FlipBytes(std::uint32_t firstSeed, int cases, int maxFlips) {
  for (const char* name : kFixtures) {
    const Bytes fixture = ReadSaveFixture(name);
    // With an empty fixture, size() - 1 would wrap round to the largest size_t and the positions
    // drawn would lie outside the buffer.
    ASSERT_FALSE(fixture.empty());
    for (int i = 0; i < cases; ++i) {
      // The same seeds serve each fixture: a first seed of 1000 with 3000 cases gives 1000 to
      // 3999. The trace therefore names both the file and the seed.
      const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
      SCOPED_TRACE(testing::Message() << name << " seed=" << seed);
      std::mt19937 random(seed);
      std::uniform_int_distribution<std::size_t> position(0, fixture.size() - 1);
      std::uniform_int_distribution<int> flips(1, maxFlips);
      // Drawn as int and narrowed afterwards, because the standard does not allow
      // uniform_int_distribution over 8-bit types. Both bounds are inclusive.
      std::uniform_int_distribution<int> byte(0, 255);
      Bytes damaged = fixture;
      // The count is an upper limit on the damage: a position can come up twice, and a drawn value
      // can equal the byte already there. The right side of the assignment is evaluated first, so
      // the value is drawn before the position, which matters when replaying a seed by hand.
      for (int n = flips(random); n > 0; --n) damaged[position(random)] = static_cast<std::uint8_t>(byte(random));
      ExpectDecodesSafely(damaged);
      // Stops at the first seed with a fatal failure; a plain mismatch between records is not
      // fatal and lets the run go on.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(UserSaveFuzz, SingleByteChangesNeverCrash) { FlipBytes(1000, 3000, 1); }

// One to eight draws per case, with seeds 500000 to 502999, clear of the range used for single
// bytes.
TEST(UserSaveFuzz, MultiByteChangesNeverCrash) { FlipBytes(500000, 3000, 8); }

// The four values are the ends of the unsigned range and the two sides of the sign bit, where
// lengths, counts and ids held in a byte are likeliest to go wrong. This sweep uses no random
// numbers, so the position and value in the trace are enough to repeat a case.
TEST(UserSaveFuzz, EveryByteSetToEachExtremeNeverCrashes) {
  for (const char* name : kFixtures) {
    const Bytes fixture = ReadSaveFixture(name);
    for (std::size_t i = 0; i < fixture.size(); ++i) {
      for (const std::uint8_t value :
           {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
        // The value is converted to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << name << " byte " << i << " = " << int(value));
        Bytes damaged = fixture;
        damaged[i] = value;
        ExpectDecodesSafely(damaged);
      }
    }
  }
}

// The fixture with exactly one occurrence of `pattern` replaced.
Bytes Patched(const char* fixtureName, const Bytes& pattern, const Bytes& replacement) {
  Bytes bytes = ReadSaveFixture(fixtureName);
  const auto found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  // ASSERT macros need a void function, so the failure is recorded with EXPECT and the next line
  // returns the bytes unpatched.
  EXPECT_NE(found, bytes.end()) << "pattern not in " << fixtureName;
  if (found == bytes.end()) return bytes;
  // The second search starts one byte after the first match, so overlapping matches count as well.
  EXPECT_EQ(std::search(found + 1, bytes.end(), pattern.begin(), pattern.end()), bytes.end()) << "pattern not unique";
  // Overwrites in place without resizing. The replacement has to be as long as the pattern, as in
  // all the calls here, or the bytes after it would no longer line up.
  std::copy(replacement.begin(), replacement.end(), found);
  return bytes;
}

// A fixture's graph changed in one place and written again: a well-formed stream of the wrong shape.
Bytes Reshaped(const std::function<void(nrbf::Graph&)>& change) {
  // Going through the graph lets a case change types, names and member counts, which would shift
  // later bytes in a raw patch. The change must leave layouts and values in step, so that the
  // writer accepts the graph.
  auto graph = nrbf::ReadGraph(ReadSaveFixture("played-5-stages.qz"));
  EXPECT_TRUE(graph);
  if (!graph) return {};
  change(*graph);
  auto bytes = nrbf::WriteGraph(*graph);
  EXPECT_TRUE(bytes) << bytes.GetError().message;
  return bytes ? *bytes : Bytes{};
}

// Matches by prefix because the name of a generic list goes on with its element type. Gives the
// first match in the order of the graph's objects, as a reference that is good only while the
// graph holds that object. With no match it throws, which GoogleTest reports as a failed test.
nrbf::ClassObject& ObjectOfClass(nrbf::Graph& graph, std::string_view prefix) {
  for (auto& [id, object] : graph.objects)
    if (auto* instance = std::get_if<nrbf::ClassObject>(&object);
        instance && instance->layout->name.starts_with(prefix))
      return *instance;
  throw std::logic_error("no such class in the fixture");
}

// Throws if the root id is absent or names something other than a class object, so a case that
// replaces the root cannot call this afterwards.
nrbf::ClassObject& Root(nrbf::Graph& graph) { return std::get<nrbf::ClassObject>(graph.objects.at(graph.rootId)); }

// Layouts are held as pointers to const and can be shared between objects, so the change is made
// to a copy. The caller has to install the copy and set a value of the new type, and the index
// must be within the layout's members.
std::shared_ptr<const nrbf::ClassLayout> WithMemberType(const nrbf::ClassLayout& layout, std::size_t member,
                                                        nrbf::TypeInfo type) {
  auto changed = std::make_shared<nrbf::ClassLayout>(layout);
  changed->members[member].type = std::move(type);
  return changed;
}

// The name doubles as the test's name, so it must be unique and made of letters, digits and
// underscores. The stream is a function so that fixtures are read, and their failures reported,
// while the test runs and not while the suite is being registered.
struct HostileCase {
  const char* name;
  const char* reason;  // part of the error message
  std::function<Bytes()> stream;
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const HostileCase& testCase, std::ostream* out) { *out << testCase.name; }

class UserSaveHostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(UserSaveHostileTest, IsUnreadable) {
  const auto save = DecodeUserSave(GetParam().stream());
  ASSERT_FALSE(save);
  // Checking the reason keeps a case from passing because its stream broke earlier, for something
  // other than the damage it is about.
  EXPECT_THAT(save.GetError().message, testing::HasSubstr(GetParam().reason));
}

// In fresh-3-stages.qz: UserSave refers to 3 and 4, UserLevelData (3) to its list (5), the list
// to its array (6) with _size 3 and _version 3, and the array holds 7, 8, 9 and one null.
INSTANTIATE_TEST_SUITE_P(
    Streams, UserSaveHostileTest,
    testing::Values(
        HostileCase{"ReferenceToAMissingId", "missing object",
                    [] {
                      // Id 3 becomes 0x63, which is 99, an id that no object in the file has.
                      return Patched("fresh-3-stages.qz", {0x09, 0x03, 0, 0, 0}, {0x09, 0x63, 0, 0, 0});
                    }},
        HostileCase{"LevelDataReferringToItself", "cycle",
                    [] {
                      // The reference to list 5 becomes one to 3, the object that holds it.
                      return Patched("fresh-3-stages.qz", {0x09, 0x05, 0, 0, 0}, {0x09, 0x03, 0, 0, 0});
                    }},
        HostileCase{"StageReferringToTheRoot", "cycle",
                    [] {
                      // The array's first element, 7, becomes 1, closing a longer loop: 1 to 3, to
                      // 5, to 6 and back to 1.
                      return Patched("fresh-3-stages.qz", {0x09, 0x07, 0, 0, 0}, {0x09, 0x01, 0, 0, 0});
                    }},
        HostileCase{"SizeBeyondTheArray", "does not fit",
                    [] {
                      // The pattern takes in the reference to array 6 because the four bytes of
                      // _size alone would not be distinctive. A size of 5 is one more than the
                      // array's four slots.
                      return Patched("fresh-3-stages.qz", {0x09, 0x06, 0, 0, 0, 0x03, 0, 0, 0},
                                     {0x09, 0x06, 0, 0, 0, 0x05, 0, 0, 0});
                    }},
        HostileCase{"NegativeSize", "does not fit",
                    [] {
                      // Four 0xFF bytes read as a signed 32-bit number give -1.
                      return Patched("fresh-3-stages.qz", {0x09, 0x06, 0, 0, 0, 0x03, 0, 0, 0},
                                     {0x09, 0x06, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
                    }},
        HostileCase{"NullStageWithinTheSize", "not an object",
                    [] {
                      // A size of 4 does fit the four slots, but the fourth is the null, so the
                      // error must come from the element and not from the size check.
                      return Patched("fresh-3-stages.qz", {0x09, 0x06, 0, 0, 0, 0x03, 0, 0, 0},
                                     {0x09, 0x06, 0, 0, 0, 0x04, 0, 0, 0});
                    }},
        HostileCase{"HugeArrayLength", "unexpected record",
                    [] {
                      // The last four bytes are the length, which goes from 4 to 2147483647 while
                      // the elements after it stay the same.
                      return Patched("fresh-3-stages.qz", {0x07, 0x06, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0x04, 0, 0, 0},
                                     {0x07, 0x06, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
                    }},
        HostileCase{"RootIsAString", "not a class object",
                    [] {
                      return Reshaped(
                          [](nrbf::Graph& graph) { graph.objects.at(graph.rootId) = nrbf::StringObject{"x"}; });
                    }},
        HostileCase{"RootWithAMemberMissing", "member count",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        auto& root = Root(graph);
                        // The layout and the values each lose their last member, so the stream
                        // agrees with itself and only the number of members is wrong.
                        auto layout = std::make_shared<nrbf::ClassLayout>(*root.layout);
                        layout->members.pop_back();
                        root.layout = layout;
                        root.members.pop_back();
                      });
                    }},
        HostileCase{
            "LevelDataOfTheWrongClass", "UserPowerUpData, not a Managers.Data.UserLevelData",
            [] { return Reshaped([](nrbf::Graph& graph) { Root(graph).members[1] = Root(graph).members[2]; }); }},
        HostileCase{"NullLevelData", "UserLevelData is not an object",
                    [] { return Reshaped([](nrbf::Graph& graph) { Root(graph).members[1] = nrbf::NullValue{}; }); }},
        HostileCase{"NullStageList", "StageData is not an object",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        ObjectOfClass(graph, "Managers.Data.UserLevelData").members[1] = nrbf::NullValue{};
                      });
                    }},
        HostileCase{"StageListOfAnotherElementType", "not a stage list",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        auto& list = ObjectOfClass(graph, "System.Collections.Generic.List");
                        auto layout = std::make_shared<nrbf::ClassLayout>(*list.layout);
                        // The name still starts like a list's; only the element type inside the
                        // brackets differs.
                        layout->name = "System.Collections.Generic.List`1[[System.Int32, mscorlib]]";
                        list.layout = layout;
                      });
                    }},
        HostileCase{"StageListWithoutItems", "no _items",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        auto& list = ObjectOfClass(graph, "System.Collections.Generic.List");
                        auto layout = std::make_shared<nrbf::ClassLayout>(*list.layout);
                        // The value stays in its slot under another name, which shows that the
                        // array is looked up by member name and not by position.
                        layout->members[0].name = "_elements";
                        list.layout = layout;
                      });
                    }},
        HostileCase{"StageItemsNotAnArray", "not an array",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        auto& list = ObjectOfClass(graph, "System.Collections.Generic.List");
                        // Points the list at the power-up object, which exists, so the failure is
                        // about its kind and not about a missing id.
                        list.members[0] = Root(graph).members[2];
                      });
                    }},
        HostileCase{"Int32WhereABooleanBelongs", "wrong type",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        // Every stage is changed, so the outcome does not depend on which one the
                        // decoder reaches first. Type and value change together to keep the stream
                        // well formed.
                        for (auto& [id, object] : graph.objects) {
                          auto* stage = std::get_if<nrbf::ClassObject>(&object);
                          if (!stage || stage->layout->name != "Managers.Data.UserStageData") continue;
                          stage->layout =
                              WithMemberType(*stage->layout, 3, nrbf::TypeInfo::Primitive(nrbf::PrimitiveType::Int32));
                          stage->members[3] = nrbf::PrimitiveValue::Int32(1);
                        }
                      });
                    }},
        HostileCase{"Int64Version", "wrong type",
                    [] {
                      return Reshaped([](nrbf::Graph& graph) {
                        auto& root = Root(graph);
                        root.layout =
                            WithMemberType(*root.layout, 0, nrbf::TypeInfo::Primitive(nrbf::PrimitiveType::Int64));
                        // 25 would fit an Int32 easily; the declared type alone has to be refused.
                        root.members[0] = nrbf::PrimitiveValue{nrbf::PrimitiveType::Int64, 25};
                      });
                    }},
        HostileCase{
            "TimeInfoNotAString", "NextHeartTimeInfo is not a string",
            [] {
              return Reshaped([](nrbf::Graph& graph) {
                auto& root = Root(graph);
                // The member is declared as an object so that a reference to the power-up data is
                // valid there as far as the format goes.
                root.layout = WithMemberType(*root.layout, 5, nrbf::TypeInfo{nrbf::BinaryType::Object, {}, {}, {}});
                root.members[5] = root.members[2];
              });
            }}),
    [](const testing::TestParamInfo<HostileCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(UserSaveDecoding, StagesPastTheSizeAreNotPartOfTheList) {
  const Bytes bytes = Reshaped([](nrbf::Graph& graph) {
    // The array keeps its three stages and only _size drops from 3 to 2, so the third must not
    // appear in the result.
    ObjectOfClass(graph, "System.Collections.Generic.List").members[1] = nrbf::PrimitiveValue::Int32(2);
  });
  const auto save = DecodeUserSave(bytes);
  ASSERT_TRUE(save) << save.GetError().message;
  EXPECT_EQ(save->UserLevelData().StageData,
            (std::vector<UserStageData>{{3, 120, true, false}, {1, 40, false, false}}));
}

TEST(UserSaveDecoding, TimeInfoMayBeAReferenceToAStringWrittenLater) {
  // played-5-stages.qz holds the text in place; move it to a record of its own before the end.
  const std::string text = "05/03/2025 14:07:09";
  // A string record: its kind, id 5, the length, then the text. The 19 characters fit a one-byte
  // length, which holds values up to 127.
  Bytes inPlace = {0x06, 0x05, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(text.size())};
  inPlace.insert(inPlace.end(), text.begin(), text.end());
  Bytes bytes = ReadSaveFixture("played-5-stages.qz");
  const auto found = std::search(bytes.begin(), bytes.end(), inPlace.begin(), inPlace.end());
  ASSERT_NE(found, bytes.end());
  const Bytes reference = {0x09, 0x05, 0x00, 0x00, 0x00};
  // The 25-byte record gives way to a 5-byte reference with the same id. The erase invalidates the
  // earlier iterator, so the insertion goes where erase says.
  bytes.insert(bytes.erase(found, found + static_cast<std::ptrdiff_t>(inPlace.size())), reference.begin(),
               reference.end());
  // Inserted before the last byte, which marks the end of the stream and has to stay last.
  bytes.insert(bytes.end() - 1, inPlace.begin(), inPlace.end());

  const auto save = DecodeUserSave(bytes);
  ASSERT_TRUE(save) << save.GetError().message;
  EXPECT_EQ(*save, PlayedFiveStages());
}

TEST(UserSaveDecoding, NonzeroBooleanBytesReadAsTrue) {
  // Stage 1 of fresh-3-stages.qz: 0, 0, Finished 0, Locked 0, then the next stage record.
  const Bytes bytes = Patched("fresh-3-stages.qz", {0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00},
                              {0x02, 0xFF, 0x01, 0x08, 0x00, 0x00, 0x00});
  const auto save = DecodeUserSave(bytes);
  ASSERT_TRUE(save) << save.GetError().message;
  EXPECT_TRUE(save->UserLevelData().StageData[0].Finished);
  EXPECT_TRUE(save->UserLevelData().StageData[0].Locked);
}

}  // namespace
