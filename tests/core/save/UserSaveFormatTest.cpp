/*
 * Checks that saves turn into bytes and back without loss, and that the encoder and decoder refuse
 * the same things. Stored fixtures pin the exact bytes, while generated saves cover sizes, signs
 * and texts the fixtures lack. Beside the save, the encoder takes a library name and an optional
 * list capacity; neither affects whether the decoded save equals the original. Some tests go below
 * the save and read the object graph itself, to look at the list's backing array or to alter it.
 */
#include "core/save/UserSaveFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"
#include "tests/core/save/SaveFixtures.h"
#include "tests/core/save/SaveTestHelpers.h"

namespace {

using namespace Managers::Data;
using testing_support::PlayedFiveStages;
using testing_support::ReadSaveFixture;

constexpr const char* kFixtureLibrary = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

UserSave FreshThreeStages() {
  return UserSave(25, UserLevelData{0, {{0, 0, false, false}, {0, 0, false, true}, {0, 0, false, true}}},
                  UserPowerUpData{0, 0, 0}, 5);
}

// One stored file with the capacity of its stage list and the save it must decode to. The save is
// given as a function, so it is built when a test runs and not while the cases are being
// registered.
struct FixtureCase {
  const char* file;
  std::int32_t capacity;
  UserSave (*expected)();
};

// GoogleTest finds this by argument lookup and names the file in a failure instead of dumping the
// struct's bytes.
void PrintTo(const FixtureCase& testCase, std::ostream* out) { *out << testCase.file; }

class SaveFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(SaveFixtureTest, DecodesToTheListedValues) {
  const auto save = DecodeUserSave(ReadSaveFixture(GetParam().file));
  ASSERT_TRUE(save) << save.GetError().message;
  EXPECT_EQ(*save, GetParam().expected());
}

TEST_P(SaveFixtureTest, ReencodingReproducesTheFileByteForByte) {
  const auto fixture = ReadSaveFixture(GetParam().file);
  const auto save = DecodeUserSave(fixture);
  ASSERT_TRUE(save) << save.GetError().message;
  // The capacity is passed in beside the save because the same stages can be written with
  // different ones; a wrong value here would change the bytes.
  const auto bytes = EncodeUserSave(*save, {kFixtureLibrary, GetParam().capacity});
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  EXPECT_EQ(*bytes, fixture);
}

TEST_P(SaveFixtureTest, DefaultEncodingIsTheBuildLibraryAndTheAppendCapacity) {
  // The build's default library is the fixtures' one, so the defaults reproduce the files too.
  ASSERT_EQ(kSaveLibrary, kFixtureLibrary);
  // With no capacity given, the encoder derives it from the stage count: three stages give 4 and
  // five give 8, the values listed for the two fixtures.
  const auto bytes = EncodeUserSave(GetParam().expected());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, ReadSaveFixture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveFixtureTest,
                         testing::Values(FixtureCase{"fresh-3-stages.qz", 4, FreshThreeStages},
                                         FixtureCase{"played-5-stages.qz", 8, PlayedFiveStages}));

TEST(UserSaveFormat, AnotherClassIsAnError) {
  const auto fixture = ReadSaveFixture("other-class.qz");
  ASSERT_TRUE(storage::nrbf::ReadGraph(fixture));  // a sound stream, only not a save
  const auto save = DecodeUserSave(fixture);
  ASSERT_FALSE(save);
  EXPECT_THAT(save.GetError().message, testing::HasSubstr("Managers.Data.NotASave"));
}

TEST(UserSaveFormat, EmptyInputIsAnError) {
  // A fixture that cannot be opened also comes back empty, but ReadSaveFixture has then already
  // failed the test, so a lost file does not pass for an empty one.
  const auto fixture = ReadSaveFixture("empty.qz");
  ASSERT_TRUE(fixture.empty());
  EXPECT_FALSE(DecodeUserSave(fixture));
}

TEST(UserSaveFormat, LibraryNameIsNotChecked) {
  const auto bytes = EncodeUserSave(PlayedFiveStages(), {"Some.Other.Library, Version=9.9.9.9", std::nullopt});
  ASSERT_TRUE(bytes);
  const auto save = DecodeUserSave(*bytes);
  ASSERT_TRUE(save) << save.GetError().message;
  EXPECT_EQ(*save, PlayedFiveStages());
}

struct CapacityCase {
  std::size_t count;
  std::int32_t capacity;
};

class ListCapacityTest : public testing::TestWithParam<CapacityCase> {};

// Capacity starts at 0, becomes 4 with the first append and doubles whenever the list is full.
// Nine stages pass 4 and 8 and need 16; 600 pass 512 and need 1024.
TEST_P(ListCapacityTest, FollowsTheListGrowth) {
  EXPECT_EQ(ListCapacityAfterAppends(GetParam().count), GetParam().capacity);
}

INSTANTIATE_TEST_SUITE_P(Counts, ListCapacityTest,
                         testing::Values(CapacityCase{0, 0}, CapacityCase{1, 4}, CapacityCase{3, 4}, CapacityCase{4, 4},
                                         CapacityCase{5, 8}, CapacityCase{8, 8}, CapacityCase{9, 16},
                                         CapacityCase{12, 16}, CapacityCase{600, 1024}));

// An empty capacity leaves the choice to the encoder. An empty timeInfo means no text at all,
// which has to stay distinct from the text "".
struct RoundTripCase {
  const char* name;
  std::size_t stages;
  std::optional<std::int32_t> capacity;
  std::optional<std::string> timeInfo;
  int sign;  // -1 fills the numbers with negative values
};

void PrintTo(const RoundTripCase& testCase, std::ostream* out) { *out << testCase.name; }

// Does not use the case's capacity; a test that wants one passes it to the encoder itself.
UserSave MakeSave(const RoundTripCase& testCase) {
  const int s = testCase.sign;
  UserLevelData levels{s * 2, {}};
  for (std::size_t i = 0; i < testCase.stages; ++i) {
    const int n = static_cast<int>(i);
    // The remainders by 2 and 3 give the two flags all four combinations within the first four
    // stages: both, neither, first only, second only.
    levels.StageData.push_back({s * n, s * 1000 * n, i % 2 == 0, i % 3 == 0});
  }
  // The largest int keeps its magnitude under either sign, as -2147483647 still fits.
  UserSave save(s * 2147483647, levels, UserPowerUpData{s * 4, s * 5, s * 6}, s * 5);
  save.SetGoldAmount(s * 1234567);
  save.SetNextHeartTimeInfo(testCase.timeInfo);
  return save;
}

class UserSaveRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(UserSaveRoundTripTest, DecodesWhatWasEncoded) {
  const UserSave save = MakeSave(GetParam());
  const auto bytes = EncodeUserSave(save, {std::string(kSaveLibrary), GetParam().capacity});
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  const auto decoded = DecodeUserSave(*bytes);
  ASSERT_TRUE(decoded) << decoded.GetError().message;
  EXPECT_EQ(*decoded, save);

  // The backing array is as long as asked, with the slots past the stages empty.
  const auto graph = storage::nrbf::ReadGraph(*bytes);
  ASSERT_TRUE(graph);
  // For example, 3 stages with capacity 300 leave 297 null slots, and 1 stage with none given has
  // length 4 and 3 null slots.
  const auto expectedLength =
      static_cast<std::size_t>(GetParam().capacity.value_or(ListCapacityAfterAppends(GetParam().stages)));
  for (const auto& [id, object] : graph->objects) {
    if (const auto* array = std::get_if<storage::nrbf::ArrayObject>(&object)) {
      // Fatal, because the loop below indexes up to expectedLength and must not run past a shorter
      // array.
      ASSERT_EQ(array->Length(), expectedLength);
      for (std::size_t i = GetParam().stages; i < expectedLength; ++i)
        EXPECT_TRUE(std::holds_alternative<storage::nrbf::NullValue>(array->At(i)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UserSaveRoundTripTest,
    testing::Values(RoundTripCase{"NoStages", 0, std::nullopt, std::nullopt, 1},
                    RoundTripCase{"OneStageThreeNullSlots", 1, std::nullopt, std::nullopt, 1},
                    RoundTripCase{"FourStagesNoNullSlot", 4, std::nullopt, "01/01/2025 00:00:00", 1},
                    RoundTripCase{"ManyStagesLongNullRun", 600, std::nullopt, std::nullopt, 1},
                    RoundTripCase{"CapacityEqualToSize", 5, 5, std::nullopt, 1},
                    RoundTripCase{"CapacityAboveTheGrowthRule", 3, 300, std::nullopt, 1},
                    RoundTripCase{"NegativeNumbers", 3, std::nullopt, "x", -1},
                    RoundTripCase{"EmptyText", 2, std::nullopt, "", 1},
                    RoundTripCase{"NonAsciiText", 2, std::nullopt, "ÇİFTLERİ EŞLEŞTİR", 1},
                    RoundTripCase{"LongText", 2, std::nullopt, std::string(300, 'z'), 1}),
    [](const testing::TestParamInfo<RoundTripCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(UserSaveFormat, EncodingRefusesWhatItCouldNotReadBack) {
  // Five stages do not fit a capacity of 4. The next lines try a negative capacity, a byte that
  // cannot occur in UTF-8, and one stage over the limit; the limit itself is accepted.
  EXPECT_FALSE(EncodeUserSave(MakeSave({"", 5, 4, std::nullopt, 1}), {std::string(kSaveLibrary), 4}));
  EXPECT_FALSE(EncodeUserSave(MakeSave({"", 0, -1, std::nullopt, 1}), {std::string(kSaveLibrary), -1}));
  EXPECT_FALSE(EncodeUserSave(MakeSave({"", 1, std::nullopt, "\xFF", 1})));
  EXPECT_FALSE(EncodeUserSave(MakeSave({"", kMaxSavedStages + 1, std::nullopt, std::nullopt, 1})));
  EXPECT_TRUE(EncodeUserSave(MakeSave({"", kMaxSavedStages, std::nullopt, std::nullopt, 1})));
}

TEST(UserSaveFormat, ListCapacityOfAnySizeIsReadAndWrittenBack) {
  // The reference serializer writes a list that once held 262,144 stages and was cleared down
  // to three as one null run: a few bytes, read once, whatever its length.
  constexpr std::int32_t kCapacity = std::int32_t{1} << 18;
  const UserSave save = MakeSave({"", 3, kCapacity, "05/03/2025 14:07:09", 1});
  const auto bytes = EncodeUserSave(save, {std::string(kSaveLibrary), kCapacity});
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  // The 262,141 empty slots would exceed this bound even at one byte each, so the limit holds only
  // if they are stored as a run.
  EXPECT_LT(bytes->size(), 1200u);
  const auto decoded = DecodeUserSave(*bytes);
  ASSERT_TRUE(decoded) << decoded.GetError().message;
  EXPECT_EQ(*decoded, save);
  const auto again = EncodeUserSave(*decoded, {std::string(kSaveLibrary), kCapacity});
  ASSERT_TRUE(again) << again.GetError().message;
  EXPECT_EQ(*again, *bytes);
  // Here the capacity falls back to the one derived from three stages, which is 4.
  EXPECT_TRUE(EncodeUserSave(*decoded)) << "and with the capacity the game writes";
}

TEST(UserSaveFormat, ReaderRefusesMoreStagesThanTheWriterTakes) {
  // The largest save the writer makes, with one stage more added to its graph.
  namespace nrbf = storage::nrbf;
  // The doubled capacity leaves null slots after the last stage, so one can be traded for the
  // extra stage without changing the array's length.
  const auto bytes = EncodeUserSave(MakeSave({"", kMaxSavedStages, std::nullopt, std::nullopt, 1}),
                                    {std::string(kSaveLibrary), static_cast<std::int32_t>(2 * kMaxSavedStages)});
  ASSERT_TRUE(bytes);
  auto graph = nrbf::ReadGraph(*bytes);
  ASSERT_TRUE(graph);
  nrbf::ObjectId newest = 0;
  nrbf::ArrayObject* array = nullptr;
  nrbf::ClassObject* list = nullptr;
  // Finds the highest id in use, so that the one after it is free, and the two objects that must
  // agree on the number of stages: the backing array and the list that holds it.
  for (auto& [id, object] : graph->objects) {
    newest = std::max(newest, id);
    if (auto* found = std::get_if<nrbf::ArrayObject>(&object)) array = found;
    if (auto* found = std::get_if<nrbf::ClassObject>(&object);
        found && found->layout->name.starts_with("System.Collections.Generic.List"))
      list = found;
  }
  ASSERT_TRUE(array && list);
  // Copied before the array grows: afterwards the last item refers to the new id, which has no
  // object yet.
  const nrbf::Object lastStage = *graph->Find(std::get<nrbf::ObjectRef>(array->items.back()).id);
  array->items.push_back(nrbf::ObjectRef{newest + 1});
  array->trailingNulls -= 1;
  // The list's own count has to rise with the array, or the extra stage would not be counted as
  // one.
  list->members[1] = nrbf::PrimitiveValue::Int32(static_cast<std::int32_t>(kMaxSavedStages + 1));
  // Inserted last, when the pointers into the graph's objects are no longer needed.
  graph->objects.emplace(newest + 1, lastStage);
  const auto crafted = nrbf::WriteGraph(*graph);
  ASSERT_TRUE(crafted) << crafted.GetError().message;

  const auto decoded = DecodeUserSave(*crafted);
  ASSERT_FALSE(decoded) << "a save the game could never write again";
  // The text is checked so that a refusal for some other flaw in the altered graph does not pass
  // as this one.
  EXPECT_THAT(decoded.GetError().message, testing::HasSubstr("more stages"));
}

// The other side of the limit: exactly kMaxSavedStages is read, even with a backing array twice as
// long, so the reader's limit applies to stages and not to slots.
TEST(UserSaveFormat, LargestSaveIsReadBack) {
  const UserSave save = MakeSave({"", kMaxSavedStages, std::nullopt, std::nullopt, 1});
  const auto bytes = EncodeUserSave(save, {std::string(kSaveLibrary), static_cast<std::int32_t>(2 * kMaxSavedStages)});
  ASSERT_TRUE(bytes);
  const auto decoded = DecodeUserSave(*bytes);
  ASSERT_TRUE(decoded) << decoded.GetError().message;
  EXPECT_EQ(decoded->UserLevelData().StageData.size(), kMaxSavedStages);
}

}  // namespace
