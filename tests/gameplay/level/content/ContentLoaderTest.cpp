/*
 * Runs the content loader over small edits of one valid fixture. Inspect returns the issues it
 * found, while Load returns either the finished content or an error, so most tests ask both about
 * the same fixture. A broken case changes the fixture, then must produce an error with the right
 * file, path and reason and stop the load; a doubtful case must produce a warning, still load, and
 * log the warning. The remaining tests cover what the fixture turns into, several faults at once,
 * extreme nesting, repeated keys and the paths the folder reader accepts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/level/content/ContentLoader.h"
#include "gameplay/members/CoupleId.h"
#include "tests/gameplay/level/content/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using content_test::ContentFixture;
using Json = nlohmann::json;
using namespace Managers::Level;

constexpr const char* kStage = "stages/stage-a.json";
// The fixture's single round. Paths in issues count from 0, like array indices.
constexpr const char* kRound = "$.levelData[0].rounds[0]";

std::string RoundPath(const std::string& rest) { return std::string(kRound) + rest; }

// Severity, file and path must match exactly, but the reason needs only to contain the given text.
// Other issues in the list do not matter, so an edit may cause further issues beside the one a
// case is about.
bool HasIssue(const ContentIssues& issues, IssueSeverity severity, const std::string& file, const std::string& path,
              const std::string& reason) {
  for (const ContentIssue& issue : issues.All()) {
    if (issue.severity == severity && issue.file == file && issue.path == path &&
        issue.reason.find(reason) != std::string::npos)
      return true;
  }
  return false;
}

// Joins the issues into one text, one per line, for the message of a failed check.
std::string AllLines(const ContentIssues& issues) {
  std::string text;
  for (const ContentIssue& issue : issues.All())
    text += (issue.severity == IssueSeverity::Error ? "  error: " : "  warning: ") + issue.Line() + "\n";
  return text;
}

TEST(ContentLoader, LoadsTheFixtureAndDerivesTheStoredForm) {
  const ContentFixture fixture;
  const ContentInspection inspection = fixture.Inspect();
  // Even a warning fails here. The other tests rely on this: an issue they find must come from
  // their own edit.
  ASSERT_TRUE(inspection.issues.All().empty()) << AllLines(inspection.issues);

  engine::Result<ContentSet> content = ContentLoader::Load(fixture.Reader());
  ASSERT_TRUE(content) << content.GetError().message;
  ASSERT_EQ(content->stages.size(), 1u);
  EXPECT_EQ(content->stageFiles, std::vector<std::string>{kStage});
  const StageData& stage = content->stages[0];
  EXPECT_EQ(stage.stageName, "TEST STAGE");
  EXPECT_EQ(stage.graphicalStageData.chairMaterial, "chair");
  const RoundData& round = stage.levelData[0].rounds[0];
  // The front row is the last row written: "brbr" holds chairs 0 to 3.
  ASSERT_EQ(round.arrangement.size(), 8u);
  // Chair 0 is the first character of the last row "brbr", a "b", which stands for blue of group
  // 1. Chair 4 starts the row behind it, "rbrb", and is therefore red of group 0.
  EXPECT_EQ(round.arrangement[0], (RoundMemberData{"blue", Person::MemberStat::Default, 1}));
  EXPECT_EQ(round.arrangement[1], (RoundMemberData{"red", Person::MemberStat::Default, 0}));
  EXPECT_EQ(round.arrangement[4], (RoundMemberData{"red", Person::MemberStat::Default, 0}));
  EXPECT_EQ(round.frozenChairNumbers, std::vector<int>{0});
  EXPECT_TRUE(round.honeyChairNumbers.empty());
  ASSERT_EQ(round.StoredMemberGroupData.size(), 2u);
  EXPECT_EQ(round.StoredMemberGroupData[1].memberGroupId, 1);
  // The fixture writes no weight, so this is the default.
  EXPECT_EQ(round.StoredMemberGroupData[1].weight, 100);
  EXPECT_EQ(round.dimensions, glm::ivec2(4, 2)) << "special dimensions come from the board when not written";
  EXPECT_EQ(content->catalogue.colorVisionProfiles.size(), 9u);
  EXPECT_EQ(content->tuning.stages, std::vector<std::string>{"stage-a"});
  // The heart objects are indexed by member colour: Colorless 0, Purple 1, Blue 2, Red 3.
  EXPECT_EQ(content->tuning.heartObjects[3], "heart_Red");
}

TEST(ContentLoader, LevelEventsAreSharedAssets) {
  ContentFixture fixture;
  fixture.Level()["eventData"] = "bags";
  // The copy is made after the event was set, so both levels name "bags". The copy then gets its
  // own id, because a repeated level id brings a warning.
  fixture.stage["levelData"].push_back(fixture.Level());
  fixture.stage["levelData"][1]["levelID"] = 2;
  engine::Result<ContentSet> content = ContentLoader::Load(fixture.Reader());
  ASSERT_TRUE(content) << content.GetError().message;
  const auto& levels = content->stages[0].levelData;
  ASSERT_NE(levels[0].eventData, nullptr);
  // Compares the pointers and not the contents: both levels must hold the very same event object.
  EXPECT_EQ(levels[0].eventData, levels[1].eventData);
  EXPECT_EQ(levels[0].eventData->name, "bags");
}

// One edit that makes the fixture invalid, and the error it must cause. The path is the full one,
// and the reason may be just a part of the message.
struct BrokenCase {
  const char* name;
  std::function<void(ContentFixture&)> breakContent;
  std::string file;
  std::string path;
  std::string reason;
};

void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

// The issue has to appear in both results. Inspect must list it as an error, and the message of
// the failed Load must hold the file and the path joined by colons, so that the place can be found
// from the message alone.
TEST_P(BrokenContent, StopsTheLoadNamingFilePathAndReason) {
  const BrokenCase& broken = GetParam();
  ContentFixture fixture;
  broken.breakContent(fixture);

  const ContentInspection inspection = fixture.Inspect();
  EXPECT_TRUE(HasIssue(inspection.issues, IssueSeverity::Error, broken.file, broken.path, broken.reason))
      << "expected " << broken.file << ": " << broken.path << ": ..." << broken.reason << "\ngot:\n"
      << AllLines(inspection.issues);

  engine::Result<ContentSet> content = ContentLoader::Load(fixture.Reader());
  ASSERT_FALSE(content) << "nothing half-loaded may be handed over";
  EXPECT_NE(content.GetError().message.find(broken.file + ": " + broken.path + ": "), std::string::npos)
      << content.GetError().message;
}

// The stage file's text with its level's move count written as given.
std::string WithMoveCount(const ContentFixture& f, const std::string& number) {
  std::string text = f.stage.dump(2);
  // The search relies on the indented dump, which writes a space after the colon, and on the
  // fixture's move count of 20. If either changed, the field would not be found and replace would
  // throw. The number goes in as raw text, so it can be one that no JSON value could hold.
  const std::string field = "\"moveCount\": 20";
  return text.replace(text.find(field), field.size(), "\"moveCount\": " + number);
}

Json KissGoal() { return {{"missionType", "Kiss"}, {"count", 1}}; }

// The names become test names, so they must be unique and made of letters and digits. A case that
// edits text goes through rawFiles, the others change the documents. Limits are mostly tried with
// the first value outside them, such as 6 for a range of 0..5.
const BrokenCase kBrokenCases[] = {
    // The stage screen's progress is the level index over the stage's level count.
    {"StageWithoutLevels", [](ContentFixture& f) { f.stage["levelData"] = Json::array(); }, kStage, "$.levelData",
     "a stage needs at least one level"},
    {"MissingField", [](ContentFixture& f) { f.Level().erase("moveCount"); }, kStage, "$.levelData[0].moveCount",
     "missing field"},
    {"WrongType", [](ContentFixture& f) { f.Level()["moveCount"] = "twenty"; }, kStage, "$.levelData[0].moveCount",
     "expected an integer, got a string"},
    {"FractionalInteger", [](ContentFixture& f) { f.Level()["goldAward"] = 2.5; }, kStage, "$.levelData[0].goldAward",
     "expected an integer, got a number"},
    {"IntegerBeyondRange", [](ContentFixture& f) { f.Level()["moveCount"] = 99999999999LL; }, kStage,
     "$.levelData[0].moveCount", "expected an integer, got an integer out of range"},
    {"MisspeltField", [](ContentFixture& f) { f.Level()["moveCout"] = 3; }, kStage, "$.levelData[0].moveCout",
     "unknown field"},
    {"CouplesThatLookAlike",
     [](ContentFixture& f) {
       // Orange differs from red by 0.08 of green and stands in the other group, so the round
       // would have two couples that a player could hardly tell apart. The issue is placed at the
       // later of the two groups.
       f.catalogue["memberTemplates"]["orange"] = {
           {"type", "Default"}, {"color", "Red"}, {"lookColor", {1.0, 0.08, 0.0, 1.0}}};
       f.Round()["memberGroups"][1]["MemberList"] = {"orange"};
     },
     kStage, RoundPath(".memberGroups[1].MemberList[0]"),
     "the couples \"red\" and \"orange\" look alike: their colours differ by"},
    {"UnknownTemplate", [](ContentFixture& f) { f.Round()["memberGroups"][0]["MemberList"] = {"purple"}; }, kStage,
     RoundPath(".memberGroups[0].MemberList[0]"), "unknown member template \"purple\""},
    {"UnknownEventName", [](ContentFixture& f) { f.Level()["eventData"] = "fireworks"; }, kStage,
     "$.levelData[0].eventData", "unknown event \"fireworks\""},
    {"UnknownEventKind", [](ContentFixture& f) { f.catalogue["events"]["bags"]["kind"] = "Fireworks"; },
     "catalogue.json", "$.events.bags.kind", "unknown event kind \"Fireworks\""},
    {"PaperBagEventWithoutBags", [](ContentFixture& f) { f.catalogue["events"]["bags"]["paperBags"] = Json::array(); },
     "catalogue.json", "$.events.bags.paperBags", "at least one bag template"},
    {"PaperBagThatIsNoObject", [](ContentFixture& f) { f.catalogue["events"]["bags"]["paperBags"] = {"red"}; },
     "catalogue.json", "$.events.bags.paperBags[0]", "unknown object template \"red\""},
    {"UnknownLook", [](ContentFixture& f) { f.stage["graphicalStageData"] = "night"; }, kStage, "$.graphicalStageData",
     "unknown look \"night\""},
    {"SpriteWithoutPicture",
     [](ContentFixture& f) {
       // The entry itself is well formed; it fails because a sprite's name must be one the game
       // has a picture for.
       f.catalogue["sprites"]["icon_star"] = {{"color", {1.0, 1.0, 1.0, 1.0}}};
     },
     "catalogue.json", "$.sprites.icon_star", "the game has no picture of the sprite \"icon_star\""},
    {"UnknownMaterial", [](ContentFixture& f) { f.catalogue["looks"]["day"]["wall"] = "brick"; }, "catalogue.json",
     "$.looks.day.wall", "unknown material \"brick\""},
    {"UnknownEnumName", [](ContentFixture& f) { f.Round()["missions"][0]["missionType"] = "Kis"; }, kStage,
     RoundPath(".missions[0].missionType"), "unknown name \"Kis\"; expected one of Egg, Kiss, Heart"},
    {"EnumNumberOutOfRange", [](ContentFixture& f) { f.Round()["missions"][0]["missionType"] = 9; }, kStage,
     RoundPath(".missions[0].missionType"), "mission type 9 is out of range 0..7"},
    {"MemberTypeOutOfRange", [](ContentFixture& f) { f.catalogue["memberTemplates"]["red"]["type"] = 6; },
     "catalogue.json", "$.memberTemplates.red.type", "member type 6 is out of range 0..5"},
    {"MemberColourOutOfRange", [](ContentFixture& f) { f.catalogue["memberTemplates"]["red"]["color"] = 6; },
     "catalogue.json", "$.memberTemplates.red.color", "member colour 6 is out of range 0..5"},
    {"GiftKindOutOfRange",
     [](ContentFixture& f) {
       // The level is not marked as gifting, yet the gift's kind is checked all the same.
       f.Level()["gift"] = {{"item", 5}, {"count", 1}};
     },
     kStage, "$.levelData[0].gift.item", "gift kind 5 is out of range 0..4"},
    {"TutorialTypeOutOfRange", [](ContentFixture& f) { f.Round()["tutorialType"] = 7; }, kStage,
     RoundPath(".tutorialType"), "tutorial type 7 is out of range 0..6"},
    {"ColumnCountBelowOne",
     [](ContentFixture& f) {
       f.Round()["dimensions"] = {0, 2};
     },
     kStage, RoundPath(".dimensions"), "a column count below 1 with seats to fill"},
    {"RandomColumnCountBelowOne",
     [](ContentFixture& f) {
       f.Round()["randomizeStartingPositions"] = true;
       // The product of the two sides is 6, a plausible number of seats, so a check of the seat
       // count alone would let this pass; the column count needs its own check.
       f.Round()["dimensions"] = {-2, -3};
       // The written grids are removed because a random round ignores them, which would add an
       // issue of its own.
       f.Round().erase("StartingPositions");
       f.Round().erase("FrozenList");
     },
     kStage, RoundPath(".dimensions"), "a column count below 1 (dimensions.x) with 6 seats to fill"},
    {"RandomRoundWithoutSeats",
     [](ContentFixture& f) {
       f.Round()["randomizeStartingPositions"] = true;
       // Without special dimensions the columns would be five, but the fixture writes no
       // dimensions, so the product that gives a random round its seats is 0.
       f.Round()["specialDimensions"] = false;
       f.Round().erase("StartingPositions");
       f.Round().erase("FrozenList");
     },
     kStage, RoundPath(".dimensions"), "random seating has no seats to fill"},
    {"DimensionAboveTheLimit",
     [](ContentFixture& f) {
       f.Round()["randomizeStartingPositions"] = true;
       // One above the limit on the first side, while the seat total stays small: the limit holds
       // for each side and not for the product.
       f.Round()["dimensions"] = {101, 1};
       f.Round().erase("StartingPositions");
       f.Round().erase("FrozenList");
     },
     kStage, RoundPath(".dimensions"), "a side above 100"},
    {"FrozenSeatWithoutMember",
     [](ContentFixture& f) {
       // The dot empties chair 0, the one seat that the fixture's FrozenList marks. The error is
       // placed at the mark and not at the empty seat.
       f.Round()["StartingPositions"] = {"rbrb", ".rbr"};
     },
     kStage, RoundPath(".FrozenList[1]"), "chair 0 is outside the board or seats no member"},
    {"HoneyGridOfWrongShape",
     [](ContentFixture& f) {
       f.Round()["honeyChairs"] = true;
       // The rows have the right width, so it is their number alone that disagrees with the
       // board's two.
       f.Round()["HoneyChairList"] = {"....", "....", "...."};
     },
     kStage, RoundPath(".HoneyChairList"), "expected 2 rows, got 3"},
    {"NotAMark",
     [](ContentFixture& f) {
       // The "x" before it is a valid mark. Columns count from 0, so the "o" is column 1.
       f.Round()["FrozenList"] = {"....", "xo.."};
     },
     kStage, RoundPath(".FrozenList[1]"), "column 1: 'o' is not a mark"},
    {"EmptyMemberGroup", [](ContentFixture& f) { f.Round()["memberGroups"][1]["MemberList"] = Json::array(); }, kStage,
     RoundPath(".memberGroups[1].MemberList"), "an empty member group"},
    {"GroupOfSixTemplates",
     [](ContentFixture& f) {
       // One more than the five slots a group has. The repeated name is not the fault reported
       // here.
       f.Round()["memberGroups"][1]["MemberList"] = {"blue", "blue", "blue", "blue", "blue", "blue"};
     },
     kStage, RoundPath(".memberGroups[1].MemberList"), "at most 5 templates, got 6"},
    {"CupidCoupleId", [](ContentFixture& f) { f.Round()["memberGroups"][0]["MemberGroupID"] = Person::kCupidCoupleId; },
     kStage, RoundPath(".memberGroups[0].MemberGroupID"), "-5 is reserved"},
    {"GoalObjectCoupleId", [](ContentFixture& f) { f.Round()["memberGroups"][0]["MemberGroupID"] = -1; }, kStage,
     RoundPath(".memberGroups[0].MemberGroupID"), "-1 is reserved"},
    {"NoGroupsForTheRefill", [](ContentFixture& f) { f.Round()["memberGroups"] = Json::array(); }, kStage,
     RoundPath(".memberGroups"), "the refill drops new members from the groups"},
    {"MoreGoalsThanSlots",
     [](ContentFixture& f) {
       // The limit of 4 comes from missionSections in the fixture's tuning and is not fixed in the
       // loader.
       f.Round()["missions"] = {KissGoal(), KissGoal(), KissGoal(), KissGoal(), KissGoal()};
     },
     kStage, RoundPath(".missions"), "5 goals, but there are only 4 goal slots"},
    {"HeartColourOutOfRange",
     [](ContentFixture& f) {
       f.Round()["missions"] = {{{"missionType", "Heart"}, {"heartColor", 7}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].heartColor"), "heart colour 7 is out of range 0..5"},
    {"NegativeHeartColour",
     [](ContentFixture& f) {
       f.Round()["missions"] = {{{"missionType", "Heart"}, {"heartColor", -1}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].heartColor"), "heart colour -1 is out of range 0..5"},
    {"HeartGoalWithoutColour",
     [](ContentFixture& f) {
       // Unlike the two cases before it, the field is absent. A heart goal has no default colour
       // to fall back on.
       f.Round()["missions"] = {{{"missionType", "Heart"}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].heartColor"), "missing field"},
    {"GoalWithoutCount", [](ContentFixture& f) { f.Round()["missions"][0]["count"] = 0; }, kStage,
     RoundPath(".missions[0].count"), "a count of 1 or more"},
    {"ReversedSpawnRange",
     [](ContentFixture& f) {
       // Both numbers would be valid alone; it is their order that is wrong, since the range runs
       // from the smaller to the larger.
       f.Round()["missions"] = {
           {{"missionType", "Egg"}, {"count", 1}, {"minMaxInstantiateEggAfterMembersSpawn", {5, 2}}}};
     },
     kStage, RoundPath(".missions[0].minMaxInstantiateEggAfterMembersSpawn"), "0 <= x <= y"},
    {"IceGoalBeyondTheFrozenSeats",
     [](ContentFixture& f) {
       // The fixture marks one frozen seat, so one thaw is the most this round can give and a goal
       // of 2 could never be met.
       f.Round()["missions"] = {{{"missionType", "Ice"}, {"count", 2}}};
     },
     kStage, RoundPath(".missions[0].count"), "needs 2 thaws, but the board starts with 1 frozen"},
    {"HoneyGoalWithoutHoney",
     [](ContentFixture& f) {
       f.Round()["missions"] = {{{"missionType", "Honey"}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].count"), "needs 1 honey seats cleared, but the board starts with 0"},
    {"BoxGoalWithoutBoxes",
     [](ContentFixture& f) {
       // The legend knows a character for boxes, but the fixture's board uses none.
       f.Round()["missions"] = {{{"missionType", "Box"}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].count"), "needs 1 boxes, but the board holds 0"},
    {"PearlGoalWithoutPearl",
     [](ContentFixture& f) {
       f.Round()["missions"] = {{{"missionType", "Pearl"}, {"count", 2}}};
     },
     kStage, RoundPath(".missions[0].count"), "a pearl goal needs a pearl"},
    {"PlayableChairPoolTooSmall", [](ContentFixture& f) { f.tuning["ChairPool"]["fullChairs"] = 6; }, kStage, kRound,
     "needs 8 playable chairs; the pool holds 6"},
    {"MemberPoolTooSmall", [](ContentFixture& f) { f.tuning["MemberControllerPool"]["pooledObjects"] = 4; }, kStage,
     kRound, "needs 8 members; the pool holds 4"},
    {"DecorativeChairPoolTooSmall", [](ContentFixture& f) { f.tuning["ChairPool"]["emptyChairs"] = 100; }, kStage,
     kRound, "needs 138 decorative chairs; the pool holds 100"},
    {"MenuStadiumChairs", [](ContentFixture& f) { f.tuning["ChairPool"]["emptyChairs"] = 50; }, "tuning.json",
     "$.ChairPool.emptyChairs", "the menu stadium needs 91 decorative chairs"},
    {"MissingTuningField", [](ContentFixture& f) { f.tuning["ChairPool"].erase("fullChairs"); }, "tuning.json",
     "$.ChairPool.fullChairs", "missing field"},
    {"GoalObjectOfWrongType", [](ContentFixture& f) { f.tuning["MissionManager"]["eggObject"] = "box"; }, "tuning.json",
     "$.MissionManager.eggObject", "\"box\" is a Box template; expected Egg"},
    {"HeartObjectOfWrongColour", [](ContentFixture& f) { f.tuning["MissionManager"]["heartObjectRed"] = "heart_Blue"; },
     "tuning.json", "$.MissionManager.heartObjectRed", "is a Blue heart; expected Red"},
    {"ColourVisionProfilesMissing", [](ContentFixture& f) { f.catalogue["colorVisionProfiles"].erase(8); },
     "catalogue.json", "$.colorVisionProfiles", "exactly 9 profiles"},
    {"ColourVisionProfileWithoutCvdInItsName",
     [](ContentFixture& f) { f.catalogue["colorVisionProfiles"][3]["name"] = "Plain"; }, "catalogue.json",
     "$.colorVisionProfiles[3].name", "must contain \"CVD\""},
    {"ColourMatrixOfWrongShape",
     [](ContentFixture& f) {
       // Three plain numbers where three rows are expected; the outer length is right, so the
       // check must look inside the elements.
       f.catalogue["postProcessProfiles"]["plain"]["colorMatrix"] = {1, 0, 0};
     },
     "catalogue.json", "$.postProcessProfiles.plain.colorMatrix", "expected 3 rows of 3 numbers"},
    {"MemberScaleOutOfRange", [](ContentFixture& f) { f.catalogue["memberTemplates"]["red"]["scale"] = 2; },
     "catalogue.json", "$.memberTemplates.red.scale", "above 0 and at most 1"},
    {"ColourOutOfRange",
     [](ContentFixture& f) {
       f.catalogue["materials"]["wall"]["color"] = {2, 0, 0, 1};
     },
     "catalogue.json", "$.materials.wall.color", "between 0 and 1"},
    {"LegendKeyTooLong",
     [](ContentFixture& f) {
       // A stage may bring a legend of its own. Each key stands for one cell of a row, so it
       // cannot be longer than one character.
       f.stage["legend"] = {{"rr", "red"}};
     },
     kStage, "$.legend.rr", "one printable character"},
    {"LegendNamesUnknownTemplate", [](ContentFixture& f) { f.catalogue["legend"]["q"] = "queen"; }, "catalogue.json",
     "$.legend.q", "unknown member template \"queen\""},
    {"CharacterNotInLegend",
     [](ContentFixture& f) {
       f.Round()["StartingPositions"] = {"rzrb", "brbr"};
     },
     kStage, RoundPath(".StartingPositions[0]"), "column 1: 'z' is not in the legend"},
    {"RowOfWrongLength",
     [](ContentFixture& f) {
       // The first row sets the width to 5, so the second row is the one reported although it
       // still has the fixture's length.
       f.Round()["StartingPositions"] = {"rbrbr", "brbr"};
     },
     kStage, RoundPath(".StartingPositions[1]"), "expected 5 characters, got 4"},
    {"BoardWithoutSpecialDimensionsIsSevenRows",
     [](ContentFixture& f) {
       f.Round()["specialDimensions"] = false;
       // The rows are widened to five characters, the width of a board without special dimensions,
       // so that only the number of rows is left to be wrong.
       f.Round()["StartingPositions"] = {"rbrbr", "brbrb"};
     },
     kStage, RoundPath(".StartingPositions"), "expected 7 rows, got 2"},
    {"HandMadeRoundWithoutBoard", [](ContentFixture& f) { f.Round().erase("StartingPositions"); }, kStage,
     RoundPath(".StartingPositions"), "a hand-made round needs its board"},
    {"BoardOfOneMember",
     [](ContentFixture& f) {
       // The lone member sits on chair 0, under the fixture's frozen mark, so the mark stays valid
       // and the member count is what fails.
       f.Round()["StartingPositions"] = {"....", "r..."};
     },
     kStage, RoundPath(".StartingPositions"), "the board seats 1 member; a round needs at least 2"},
    {"StoredFormWritten", [](ContentFixture& f) { f.Round()["arrangement"] = Json::array(); }, kStage,
     RoundPath(".arrangement"), "is derived when the content loads; write StartingPositions instead"},
    {"TooFewMoves", [](ContentFixture& f) { f.Level()["moveCount"] = 0; }, kStage, "$.levelData[0].moveCount",
     "at least 1 move"},
    {"NegativeGold", [](ContentFixture& f) { f.Level()["goldAward"] = -10; }, kStage, "$.levelData[0].goldAward",
     "must not be negative"},
    {"GiftingWithoutGift", [](ContentFixture& f) { f.Level()["gifting"] = true; }, kStage, "$.levelData[0].gift",
     "missing field; the level is gifting"},
    {"NegativeGift",
     [](ContentFixture& f) {
       f.Level()["gifting"] = true;
       f.Level()["gift"] = {{"item", "Gold"}, {"count", -100}};
     },
     kStage, "$.levelData[0].gift.count", "must not be negative"},
    {"LevelWithoutRounds", [](ContentFixture& f) { f.Level()["rounds"] = Json::array(); }, kStage,
     "$.levelData[0].rounds", "at least one round"},
    {"LessonOfAHiddenPowerUp",
     [](ContentFixture& f) {
       // The lesson would top up and arm a power-up whose button the same round hides, and the
       // player could not follow it.
       f.Round()["tutorialType"] = "Seal";
       f.Round()["hidePowerUpSeal"] = true;
     },
     kStage, RoundPath(".tutorialType"), "arms a power-up that hidePowerUpSeal hides"},
    {"FallInLoveLessonWithAnEmptyCell",
     [](ContentFixture& f) {
       f.Round()["tutorialType"] = "FallInLove";
       // The empty cell is in the back row, which leaves the frozen chair 0 occupied.
       f.Round()["StartingPositions"] = {"rbr.", "brbr"};
     },
     kStage, RoundPath(".tutorialType"), "every cell needs a member"},
    {"FallInLoveLessonInALockedLevel",
     [](ContentFixture& f) {
       f.Round()["tutorialType"] = "FallInLove";
       f.Level()["lockFallInLove"] = true;
     },
     kStage, RoundPath(".tutorialType"), "cannot run in a level with lockFallInLove"},
    {"NotJson", [](ContentFixture& f) { f.rawFiles[kStage] = "{ \"stageName\": "; }, kStage, "$", "not valid JSON"},
    {"KeyGivenTwice",
     [](ContentFixture& f) {
       // A JSON object in memory holds a key once, so the second moveCount can only be written
       // into the text. As in WithMoveCount, the search depends on the indented form.
       std::string text = f.stage.dump(2);
       const std::string field = "\"moveCount\": 20";
       text.replace(text.find(field), field.size(), field + ",\n\"moveCount\": 30");
       f.rawFiles[kStage] = text;
     },
     kStage, "$.levelData[0].moveCount", "given twice"},
    // Numbers past what their field, or the parser, can hold are errors where they stand.
    {"NumberPastDoubleRange", [](ContentFixture& f) { f.rawFiles[kStage] = WithMoveCount(f, "1e400"); }, kStage,
     "$.levelData[0].moveCount", "a number out of range"},
    {"IntegerOf400Digits", [](ContentFixture& f) { f.rawFiles[kStage] = WithMoveCount(f, std::string(400, '9')); },
     kStage, "$.levelData[0].moveCount", "a number out of range"},
    {"NumberPastDoubleRangeInAnArray",
     [](ContentFixture& f) {
       f.catalogue["memberTemplates"]["red"]["lookColor"] = {1.0, 0.0, 0.0, 1.0};
       // The dump without indentation has no spaces, which is the form the next line searches for.
       // In the fixture only red has this colour, so the first hit is the right one, and the
       // decimals make the numbers print as 1.0 and 0.0.
       std::string text = f.catalogue.dump();
       const std::string colour = "[1.0,0.0,0.0,1.0]";
       text.replace(text.find(colour), colour.size(), "[1.0,-1e400,0.0,1.0]");
       f.rawFiles["catalogue.json"] = text;
     },
     "catalogue.json", "$.memberTemplates.red.lookColor[1]", "a number out of range"},
    {"FloatPastFloatRange", [](ContentFixture& f) { f.catalogue["memberTemplates"]["red"]["scale"] = 1e39; },
     "catalogue.json", "$.memberTemplates.red.scale", "expected a number, got a number out of range"},
    {"ColourPastFloatRange",
     [](ContentFixture& f) {
       // 1e39 fits a double but not a float, whose largest value is about 3.4e38. Such a number
       // parses and is refused later, when the field is read, so the path names the whole array; a
       // number past the double range is named by its element, as in the -1e400 case.
       f.catalogue["memberTemplates"]["red"]["lookColor"] = {1.0, 1e39, 0.0, 1.0};
     },
     "catalogue.json", "$.memberTemplates.red.lookColor", "expected an array of 4 numbers"},
    {"LightRotationPastFloatRange",
     [](ContentFixture& f) {
       f.Round()["lightRotation"] = {0.0, -1e300, 0.0};
     },
     kStage, RoundPath(".lightRotation"), "expected an array of 3 numbers"},
    {"ColourMatrixPastFloatRange",
     [](ContentFixture& f) {
       // A matrix of the right shape, refused for one element in the middle that no float can
       // hold.
       f.catalogue["postProcessProfiles"]["plain"]["colorMatrix"] = {{1, 0, 0}, {0, 1e39, 0}, {0, 0, 1}};
     },
     "catalogue.json", "$.postProcessProfiles.plain.colorMatrix", "expected 3 rows of 3 numbers"},
    {"MissingStageFile", [](ContentFixture& f) { f.tuning["GameManager"]["stages"] = {"stage-b"}; },
     "stages/stage-b.json", "$", "missing file"},
    {"StageNameThatIsAPath", [](ContentFixture& f) { f.tuning["GameManager"]["stages"] = {"../secrets"}; },
     "tuning.json", "$.GameManager.stages[0]", "a stage is named by its file under stages/"},
    {"NoStages", [](ContentFixture& f) { f.tuning["GameManager"]["stages"] = Json::array(); }, "tuning.json",
     "$.GameManager.stages", "at least one stage"},
    {"MissingCatalogue", [](ContentFixture& f) { f.rawFiles["catalogue.json"] = "[]"; }, "catalogue.json", "$",
     "expected an object, got an array"},
};

// Names each case after its table entry, so that one case can be run alone through a test filter.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

// One edit that leaves the content playable but questionable, with the warning it must cause. It
// has the same shape as BrokenCase; the two differ in what the test expects from Load.
struct DoubtfulCase {
  const char* name;
  std::function<void(ContentFixture&)> change;
  std::string file;
  std::string path;
  std::string reason;
};

void PrintTo(const DoubtfulCase& doubtful, std::ostream* out) { *out << doubtful.name; }

class DoubtfulContent : public testing::TestWithParam<DoubtfulCase> {};

TEST_P(DoubtfulContent, LoadsWithAWarning) {
  const DoubtfulCase& doubtful = GetParam();
  ContentFixture fixture;
  doubtful.change(fixture);

  const ContentInspection inspection = fixture.Inspect();
  // An error would stop the load, so a doubtful case must be free of errors as well as show its
  // warning.
  EXPECT_FALSE(inspection.issues.HasErrors()) << AllLines(inspection.issues);
  EXPECT_TRUE(HasIssue(inspection.issues, IssueSeverity::Warning, doubtful.file, doubtful.path, doubtful.reason))
      << "expected " << doubtful.path << ": ..." << doubtful.reason << "\ngot:\n"
      << AllLines(inspection.issues);

  // The capture starts after Inspect, so the warning it holds was logged by Load itself.
  testing_support::LogCapture log;
  EXPECT_TRUE(ContentLoader::Load(fixture.Reader()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, doubtful.reason));
}

const DoubtfulCase kDoubtfulCases[] = {
    {"OddCouple",
     [](ContentFixture& f) {
       // The new group gives "green" an id; without it the member would belong to no couple, which
       // is a different warning. Replacing one "b" by "g" also leaves three blues, so id 1 is odd
       // too, and the case looks for id 2 with its single member.
       f.Round()["memberGroups"].push_back({{"MemberGroupID", 2}, {"MemberList", {"green"}}});
       f.Round()["StartingPositions"] = {"rbrb", "brgr"};
     },
     kStage, RoundPath(".StartingPositions"), "couple id 2 has an odd number of members (1)"},
    {"TemplateInNoGroup", [](ContentFixture& f) { f.Round()["memberGroups"].erase(1); }, kStage,
     RoundPath(".StartingPositions[1]"), "chair 0: \"blue\" is in no member group"},
    {"HeartGift",
     [](ContentFixture& f) {
       // The level is gifting and the gift is complete, so nothing is missing; the doubt is about
       // the kind of gift.
       f.Level()["gifting"] = true;
       f.Level()["gift"] = {{"item", "Heart"}, {"count", 1}};
     },
     kStage, "$.levelData[0].gift.item", "a Heart gift is never granted"},
    {"DuplicateLevelId", [](ContentFixture& f) { f.stage["levelData"].push_back(f.Level()); }, kStage,
     "$.levelData[1].levelID", "level 1 is also stages/stage-a.json: $.levelData[0]"},
    {"UnusedFrozenMarks", [](ContentFixture& f) { f.Round()["frozenCharacters"] = false; }, kStage,
     RoundPath(".frozenCharacters"), "the marks of FrozenList are not used"},
    {"FirstGroupOfWeightOne", [](ContentFixture& f) { f.Round()["memberGroups"][0]["spawnChanceWeight"] = 1; }, kStage,
     RoundPath(".memberGroups[0].spawnChanceWeight"), "never picks the first group"},
    {"DuplicateGroupId", [](ContentFixture& f) { f.Round()["memberGroups"][1]["MemberGroupID"] = 0; }, kStage,
     RoundPath(".memberGroups[1].MemberGroupID"), "another group has the id 0"},
    // Two templates of one tint in no round together: only a warning (in one round, an error).
    {"LooksAlike",
     [](ContentFixture& f) {
       // Green now has exactly blue's colour but is in no group of the round, so no player sees
       // the two together.
       f.catalogue["memberTemplates"]["green"]["lookColor"] = {0.0, 0.0, 1.0, 1.0};
     },
     "catalogue.json", "$.memberTemplates.green.lookColor", "the same tint as \"blue\""},
    {"HeartGoalWithoutItsColour",
     [](ContentFixture& f) {
       // The round's groups hold red and blue alone, so no yellow couple can form beside a yellow
       // heart.
       f.Round()["missions"] = {{{"missionType", "Heart"}, {"heartColor", "Yellow"}, {"count", 1}}};
     },
     kStage, RoundPath(".missions[0].heartColor"), "no Yellow couple can be matched beside a heart"},
    {"RandomRoundWithABoard",
     [](ContentFixture& f) {
       f.Round()["randomizeStartingPositions"] = true;
       // The dimensions are needed here: without them the random round would have no seats, which
       // is an error and not a warning.
       f.Round()["dimensions"] = {4, 2};
     },
     kStage, RoundPath(".StartingPositions"), "random seating ignores the hand-made board"},
};

INSTANTIATE_TEST_SUITE_P(Table, DoubtfulContent, testing::ValuesIn(kDoubtfulCases),
                         [](const testing::TestParamInfo<DoubtfulCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(ContentLoader, ReadsEveryFileBeforeGivingUp) {
  ContentFixture fixture;
  // Breaks a stage file and, in the next line, the catalogue with a misspelt key. Both issues must
  // be listed after one inspection, so a fault in one file may not keep the other from being read.
  fixture.Level()["moveCount"] = "twenty";
  fixture.catalogue["materials"]["wall"]["colour"] = {1, 1, 1, 1};
  const ContentInspection inspection = fixture.Inspect();
  EXPECT_TRUE(
      HasIssue(inspection.issues, IssueSeverity::Error, kStage, "$.levelData[0].moveCount", "expected an integer"));
  EXPECT_TRUE(
      HasIssue(inspection.issues, IssueSeverity::Error, "catalogue.json", "$.materials.wall.colour", "unknown field"));
}

TEST(ContentLoader, DeeplyNestedTextIsRejectedWithoutHarm) {
  ContentFixture fixture;
  // The brackets are balanced, so the text is valid JSON and the complaint is about the root being
  // an array. A reader that recursed once per level could exhaust the stack at this depth.
  fixture.rawFiles[kStage] = std::string(100000, '[') + std::string(100000, ']');
  const ContentInspection inspection = fixture.Inspect();
  EXPECT_TRUE(HasIssue(inspection.issues, IssueSeverity::Error, kStage, "$", "expected an object, got an array"));
}

// Keys given twice at every depth: the first few are named where they stand, the rest counted,
// so a file of nothing else costs no more than its size to judge (see the content benchmark).
TEST(ContentLoader, KeysGivenTwiceAreNamedAFewTimesThenCounted) {
  constexpr std::size_t kDepth = 3000;
  std::string nested;
  // Each level opens an object that gives "a" twice and puts the next level into the second one,
  // which makes one repeated key per level and 3000 in all.
  for (std::size_t i = 0; i < kDepth; ++i) nested += R"({"a": 1, "a": )";
  // The innermost value, followed by one closing brace for each object opened above.
  nested += "1" + std::string(kDepth, '}');
  ContentFixture fixture;
  fixture.rawFiles[kStage] = R"({"x": )" + nested + "}";

  const ContentInspection inspection = fixture.Inspect();
  std::vector<std::string> named;
  for (const ContentIssue& issue : inspection.issues.All())
    if (issue.reason.find("\"a\" is given twice") != std::string::npos) named.push_back(issue.path);
  // Of the 3000 repeated keys 20 are named, which leaves the 2980 that the summary at the root
  // counts.
  ASSERT_EQ(named.size(), 20u) << "the first twenty are named";
  EXPECT_EQ(named[0], "$.x.a");
  // The keys are reported from the outside in, and each level adds one ".a": index 0 is the object
  // at $.x, index 2 the one two levels deeper.
  EXPECT_EQ(named[2], "$.x.a.a.a");
  EXPECT_TRUE(HasIssue(inspection.issues, IssueSeverity::Error, kStage, "$", "2980 more keys are given twice"))
      << AllLines(inspection.issues);
}

TEST(ContentLoader, FolderReaderStaysInsideTheFolder) {
  const ContentFileReader reader = ContentLoader::FolderReader("/nonexistent-content");
  // A step to the parent at the start, an absolute path, steps to the parent further in, and an
  // empty path. Each has to be refused for its form, with a message that names the refusal.
  for (const std::string path : {"../tuning.json", "/etc/passwd", "stages/../../x.json", ""}) {
    engine::Result<std::string> text = reader(path);
    ASSERT_FALSE(text) << path;
    EXPECT_NE(text.GetError().message.find("refused"), std::string::npos) << path;
  }
  // An ordinary name passes the path check and then fails because the folder does not exist. This
  // message differs from a refusal, which shows that the paths above were not simply missing
  // files.
  EXPECT_EQ(reader("catalogue.json").GetError().message, "missing file");
}

}  // namespace
