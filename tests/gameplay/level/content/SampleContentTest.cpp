// The shipped content loads cleanly and exercises every part of the game it is meant to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/content/ColourDifference.h"
#include "gameplay/level/content/ContentLoader.h"
#include "gameplay/level/content/ContentReport.h"

namespace {

using namespace Managers::Level;
using Managers::Mission::MissionType;
using Person::MemberColor;
using Person::MemberType;
using Tutorial::TutorialType;

// The path is relative to the working directory when VELMORA_SOURCE_DIR is unset: "." gives
// "./content", so the tests then have to be started from the folder that holds content.
std::filesystem::path ContentFolder() {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "content";
}

// Loading happens once for the whole suite and the tests share the result through a static, so a
// test must only read it; a change would leak into the tests that run after it.
class SampleContent : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Result<ContentSet> loaded = ContentLoader::Load(ContentFolder());
    // A fatal assertion only returns from this function, so on a failed load the move below is
    // skipped and _content stays empty.
    ASSERT_TRUE(loaded) << loaded.GetError().message;
    _content = std::move(*loaded);
  }
  static void TearDownTestSuite() { _content.reset(); }
  // Stops each test before its body dereferences an empty optional.
  void SetUp() override { ASSERT_TRUE(_content.has_value()) << "the sample content did not load"; }

  // Calls visit(level, round) for every round of the content.
  template <typename Visit>
  static void ForEachRound(Visit visit) {
    // Visits in stored order, which the play order test relies on. A level comes up once per
    // round, so one with three rounds is passed three times and one with no rounds not at all.
    for (const StageData& stage : _content->stages) {
      for (const LevelData& level : stage.levelData) {
        for (const RoundData& round : level.rounds) visit(level, round);
      }
    }
  }

  static inline std::optional<ContentSet> _content;
};

TEST_F(SampleContent, HasNoWarnings) {
  const ContentInspection inspection = ContentLoader::InspectFolder(ContentFolder());
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(inspection.issues.All().empty()) << inspection.issues.All().front().Line();
}

TEST_F(SampleContent, HasAtLeastThreeStagesInPlayOrder) {
  // Fatal, because front() at the end of the test needs at least one stage.
  ASSERT_GE(_content->stages.size(), 3u);
  int previousId = 0;
  ForEachRound([&](const LevelData& level, const RoundData&) {
    // Equality is allowed because a level repeats for each of its rounds: ids 1, 1, 2 pass, while
    // 1, 3, 2 fails at the 2.
    EXPECT_GE(level.levelID, previousId) << "level ids follow the play order";
    previousId = level.levelID;
  });
  EXPECT_EQ(_content->stages.front().levelData.front().levelID, 1) << "the first level starts the tutorial";
}

TEST_F(SampleContent, ExercisesEveryMemberTypeAndHeartColour) {
  std::set<MemberType> types;
  std::set<MemberColor> heartColors;
  // A name that matches no member template is skipped, so arrangement entries can be passed in
  // unfiltered.
  const auto add = [&](const std::string& name) {
    if (const MemberTemplateData* member = _content->catalogue.FindMemberTemplate(name)) {
      types.insert(member->type);
      if (member->type == MemberType::Heart) heartColors.insert(member->color);
    }
  };
  const ContentTuning& tuning = _content->tuning;
  ForEachRound([&](const LevelData&, const RoundData& round) {
    for (const RoundMemberData& entry : round.arrangement) add(entry.thisTemplate);
    // Goal objects drop in through the refill.
    for (const auto& mission : round.missions) {
      if (mission.missionType == MissionType::Egg) add(tuning.eggObject);
      if (mission.missionType == MissionType::Coal) add(tuning.coalObject);
      // The colour's enum value is the index into heartObjects, so that array must keep the order
      // of MemberColor.
      if (mission.missionType == MissionType::Heart)
        add(tuning.heartObjects[static_cast<std::size_t>(mission.heartColor)]);
    }
  });
  // Sets drop duplicates, so the size reaches the enum's count only once that many different
  // values have been seen. A new enumerator that raises the count fails here until the content
  // uses it.
  EXPECT_EQ(types.size(), static_cast<std::size_t>(Managers::EnumCount<MemberType>()));
  EXPECT_EQ(heartColors.size(), static_cast<std::size_t>(Managers::EnumCount<MemberColor>()));
}

TEST_F(SampleContent, ExercisesEveryMissionTutorialAndSeatKind) {
  std::set<MissionType> missions;
  std::set<TutorialType> tutorials;
  // Each flag latches: once one round sets it, later rounds cannot clear it. Different rounds may
  // therefore supply different features.
  bool frozen = false;
  bool honey = false;
  bool useless = false;
  bool random = false;
  bool fiveBySeven = false;
  bool noNewMembers = false;
  ForEachRound([&](const LevelData&, const RoundData& round) {
    for (const auto& mission : round.missions) missions.insert(mission.missionType);
    tutorials.insert(round.tutorialType);
    frozen = frozen || !round.frozenChairNumbers.empty();
    honey = honey || !round.honeyChairNumbers.empty();
    // The setting alone is not enough; the same round must also have an arrangement entry without
    // a template for it to act on.
    useless = useless || (round.emptyCellsAreUselessChair &&
                          std::any_of(round.arrangement.begin(), round.arrangement.end(),
                                      [](const RoundMemberData& entry) { return !entry.HasTemplate(); }));
    random = random || round.randomizeStartingPositions;
    fiveBySeven = fiveBySeven || (!round.specialDimensions && !round.randomizeStartingPositions);
    noNewMembers = noNewMembers || round.stopSpawnNewPersons;
  });
  EXPECT_EQ(missions.size(), static_cast<std::size_t>(Managers::EnumCount<MissionType>()));
  EXPECT_EQ(tutorials.size(), static_cast<std::size_t>(Managers::EnumCount<TutorialType>()));
  EXPECT_TRUE(frozen && honey && useless && random && fiveBySeven && noNewMembers);
}

TEST_F(SampleContent, ExercisesBothEventsAndEveryGrantedGift) {
  bool paperBag = false;
  bool defaultEvent = false;
  std::set<ItemType> gifts;
  bool fallInLoveLocked = false;
  for (const StageData& stage : _content->stages) {
    for (const LevelData& level : stage.levelData) {
      // dynamic_cast of a null pointer yields null, so a level without event data counts only
      // towards defaultEvent below.
      paperBag = paperBag || dynamic_cast<const Managers::LevelEvent::PaperBagEventData*>(level.eventData.get());
      defaultEvent = defaultEvent || !level.eventData;
      if (level.gifting) gifts.insert(level.gift.item);
      fallInLoveLocked = fallInLoveLocked || level.lockFallInLove;
    }
  }
  EXPECT_TRUE(paperBag && defaultEvent && fallInLoveLocked);
  // Compares the exact set, so a gift of any other item fails as well as a missing one.
  EXPECT_EQ(gifts, (std::set<ItemType>{ItemType::Cupid, ItemType::Shuffle, ItemType::Seal, ItemType::Gold}));
}

// Every bag is one plain paper colour, which a player takes for no couple: it must differ from
// each couple's look as much as two couples must.
TEST_F(SampleContent, PaperBagsAreOnePaperColourThatNoCoupleWears) {
  // Events may share bags; the set keeps each name once.
  std::set<std::string> bags;
  for (const auto& [name, event] : _content->catalogue.events)
    if (const auto* paperBag = dynamic_cast<const Managers::LevelEvent::PaperBagEventData*>(event.get()))
      bags.insert(paperBag->paperBags.begin(), paperBag->paperBags.end());
  // Fatal, because the reference colour below is read through bags.begin().
  ASSERT_FALSE(bags.empty());
  const engine::Color paper = _content->catalogue.objectTemplates.at(*bags.begin()).color;
  for (const std::string& bag : bags) {
    // at() throws for a bag name without an object template, which fails the test instead of
    // comparing a made-up colour.
    const engine::Color color = _content->catalogue.objectTemplates.at(bag).color;
    EXPECT_EQ(std::tie(color.r, color.g, color.b), std::tie(paper.r, paper.g, paper.b)) << bag;
  }
  for (const auto& [name, member] : _content->catalogue.memberTemplates) {
    if (member.type != MemberType::Default) continue;
    // Testing the one reference colour is enough, since the loop above requires every bag to match
    // it. The limit is inclusive: a difference of 20 passes, 19.9 fails.
    EXPECT_GE(ColourDifference::Ciede2000(paper, member.lookColor), 20) << name;
  }
}

TEST_F(SampleContent, ReportSumsUpStagesAndLevels) {
  const ContentReport report = CheckContentFolder(ContentFolder());
  EXPECT_TRUE(report.Ok());
  // Fatal, so the entries are not compared by index when the two stage counts differ.
  ASSERT_EQ(report.stages.size(), _content->stages.size());
  EXPECT_EQ(report.stages[0].stageName, _content->stages[0].stageName);
  ASSERT_FALSE(report.stages[0].levels.empty());
  EXPECT_EQ(report.stages[0].levels[0].levelID, 1);
  EXPECT_EQ(report.stages[0].levels[0].roundCount, static_cast<int>(_content->stages[0].levelData[0].rounds.size()));
}

// Uses plain TEST instead of the fixture, so it runs even when the sample content does not load.
TEST(ContentReport, NamesFilesUnderTheFolderItWasGiven) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-content-report-test";
  // Clears what an earlier run may have left behind, since a fatal assertion below returns before
  // the final cleanup. Removing a folder that does not exist is not an error.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const ContentReport report = CheckContentFolder(folder);
  EXPECT_FALSE(report.Ok());
  ASSERT_FALSE(report.errors.empty());
  // generic_string() writes forward slashes on every platform, so the expected text is the given
  // folder, then "/catalogue.json", then the message.
  EXPECT_EQ(report.errors[0], folder.generic_string() + "/catalogue.json: $: missing file");
  std::filesystem::remove_all(folder);
}

}  // namespace
