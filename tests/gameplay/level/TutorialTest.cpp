// The lessons: what a round hides and shows again, the panels and their steps through the hook,
// the power-up lessons' lock and top-up, and the stop at every level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "gameplay/EnumNames.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/level/TutorialSectionController.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/storage/DataFolder.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Managers::Data::DataManager;
using Managers::Level::Tutorial::TutorialManager;
using Managers::Level::Tutorial::TutorialSectionController;
using Managers::Level::Tutorial::TutorialType;
using Managers::Mission::MissionType;
using Managers::PowerUp::PowerUpController;
using Managers::PowerUp::PowerUpType;

// Plays whole levels with the save data kept in a temporary folder. The helpers reach the live
// singletons anew at each call, so they need the scene's managers to exist but hold no pointers of
// their own.
class Tutorial : public testing_support::PlayTest {
 protected:
  // The data path is set before the DataManager component is added, so the manager comes to life
  // with the temporary folder already in place. The member folder is constructed before this body
  // runs.
  Tutorial() {
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] { world.CreateObject("DataManager").AddComponent<DataManager>().stageCount = 3; });
  }
  // Runs while folder still exists, because a destructor's body comes before the destruction of
  // its members; the path is thus reset before the folder object goes.
  ~Tutorial() override { storage::SetPersistentDataPath(""); }

  TutorialManager& Manager() { return *TutorialManager::Instance(); }
  Managers::Data::UserPowerUpData& Stock() { return DataManager::Instance()->UserData()->UserPowerUpData(); }
  // Returns the first section of the given type. A missing panel throws, which fails the test with
  // a message instead of dereferencing nothing, so a test that removes the panels must ask
  // ActiveSection instead.
  TutorialSectionController& Panel(TutorialType type) {
    for (TutorialSectionController* section : Manager().tutorialSections)
      if (section->type == type) return *section;
    throw std::logic_error("no panel");
  }
  bool Shown(TutorialType type) { return Panel(type).GetObject().ActiveSelf(); }
  void TapPanel(TutorialType type) { engine::PointerHandlers::Tap(Panel(type).GetObject()); }
  // Reduces the recorded reports to the tutorial steps, in the order they were sent. A report of
  // that name with more or fewer than one parameter is left out, and the parameter must hold a
  // 64-bit integer, or std::get throws.
  std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (const sdk::AnalyticsRecord& report : productReports.Records())
      if (report.name == "tutorial_step" && report.params.size() == 1)
        steps.push_back("tutorial_step " + std::to_string(std::get<std::int64_t>(report.params[0].value)));
    return steps;
  }

  // Four couples side by side in one row: chairs (0,1), (2,3), (4,5), (6,7).
  Managers::Level::RoundData Couples(TutorialType type) {
    auto round = testing_support::Board(4, {"fan_crimson", "fan_crimson", "fan_sky", "fan_sky",  //
                                            "fan_lemon", "fan_lemon", "fan_mint", "fan_mint"});
    round.tutorialType = type;
    // The tests here match at most two couples, so a goal of 50 kisses stays unmet and the round
    // does not end before the test ends it.
    round.missions = {Goal(MissionType::Kiss, 50)};
    return round;
  }
  // Plays one match by tapping both chairs, then lets frames pass until the board accepts input
  // again, so that the following checks and taps meet a settled board.
  void Match(int a, int b) {
    Tap(a);
    Tap(b);
    RunFrames(90);
    RunUntilUnlocked();
  }

  testing_support::TempFolder folder;
};

// The first-round lesson advances by matches and not by taps: the first match sends step 1 and
// moves the guide while the panel stays, the second sends step 2 and hides the panel.
TEST_F(Tutorial, FirstRoundSendsStepOneAtTheFirstMatchAndSlidesTheGuide) {
  StartLevel({Couples(TutorialType::FirstRound)});
  EXPECT_TRUE(Shown(TutorialType::FirstRound));
  TapPanel(TutorialType::FirstRound);
  EXPECT_TRUE(Steps().empty()) << "a tap on the first-round panel never raises the hook";
  Match(0, 1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"tutorial_step 1"}));
  // The comparison is exact, with no tolerance, for the guide and for its mask below. An animation
  // that stopped a fraction short of its target would fail here.
  EXPECT_EQ(Manager().firstTutorialTransform->LocalPosition(), Manager().targetTutorialTransformPos)
      << "the slide lands exactly on its target";
  EXPECT_EQ(Manager().firstTutorialMaskTransform->anchoredPosition, Manager().targetTutorialMaskTransformPos);
  EXPECT_TRUE(Shown(TutorialType::FirstRound));
  Match(2, 3);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"tutorial_step 1", "tutorial_step 2"}));
  EXPECT_FALSE(Shown(TutorialType::FirstRound));
}

// The tap on the panel counts as the first raise of the hook: it hides the panel and shows the
// mission section. The second raise hides the section, and later ones must not bring it back.
TEST_F(Tutorial, GoalsShowTheMissionsOnceThenHideThem) {
  StartLevel({Couples(TutorialType::GoalsAndMissions)});
  EXPECT_TRUE(Shown(TutorialType::GoalsAndMissions));
  TapPanel(TutorialType::GoalsAndMissions);
  EXPECT_FALSE(Shown(TutorialType::GoalsAndMissions));
  EXPECT_TRUE(Manager().missionSection->ActiveSelf());
  // The message adds 2 because the loop starts at 0 and the tap was raise number one.
  for (int raise = 0; raise < 3; ++raise) {
    TutorialManager::TutorialAction.Raise();
    EXPECT_FALSE(Manager().missionSection->ActiveSelf()) << "raise " << raise + 2;
  }
}

// A lesson with the stock the player has before the level and the stock expected once it has
// started. The lesson tops the stock up to ten but never lowers it: 3 and 9 become 10, 12 stays
// 12.
struct LessonCase {
  const char* name;
  TutorialType type;
  PowerUpType taught;
  int stockBefore;
  int stockAfter;
};

class PowerUpLesson : public Tutorial, public testing::WithParamInterface<LessonCase> {
 protected:
  // Returns a reference into the live user data, so a test can write the stock as well as read it.
  // A type other than Shuffle or CupidArrow falls through to the seal count.
  int& StockOf(PowerUpType type) {
    return type == PowerUpType::Shuffle      ? Stock().shuffleCount
           : type == PowerUpType::CupidArrow ? Stock().cupidArrowCount
                                             : Stock().sealCount;
  }
};

TEST_P(PowerUpLesson, LocksTheBoardUntilThePanelIsTappedThenArmsThePowerUp) {
  const LessonCase& c = GetParam();
  // The stock has to be written before the level starts, because the top-up has already happened
  // when StartLevel returns.
  StockOf(c.taught) = c.stockBefore;
  StartLevel({Couples(c.type)});
  EXPECT_EQ(StockOf(c.taught), c.stockAfter);
  auto* powerUps = PowerUpController::Instance();
  // The buttons are found through ButtonIndex and not through the enum's own value. The label
  // checked next shows that the top-up reached the screen as well as the stored count.
  const auto& button = *powerUps->powerUpButtons[static_cast<std::size_t>(PowerUpController::ButtonIndex(c.taught))];
  EXPECT_EQ(button.countText->text, std::to_string(c.stockAfter));
  EXPECT_TRUE(Manager().InteractivityLockedByTutorial);
  Tap(0);
  EXPECT_FALSE(MemberAt(0)->IsSelected()) << "chairs ignore taps during the lesson";
  TapPanel(c.type);
  EXPECT_FALSE(Manager().InteractivityLockedByTutorial);
  EXPECT_FALSE(Shown(c.type));
  EXPECT_TRUE(powerUps->IsArmed());
  EXPECT_EQ(powerUps->ActivePowerUpType(), c.taught);
  // After the tap nothing listens to the hook any more, so a later raise cannot run a finished
  // lesson's step again.
  EXPECT_TRUE(TutorialManager::TutorialAction.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PowerUpLesson,
    testing::Values(LessonCase{"SealFromThreeToTen", TutorialType::Seal, PowerUpType::Seal, 3, 10},
                    LessonCase{"ShuffleFromNineToTen", TutorialType::Shuffle, PowerUpType::Shuffle, 9, 10},
                    LessonCase{"CupidKeepsTwelve", TutorialType::Cupid, PowerUpType::CupidArrow, 12, 12}),
    [](const testing::TestParamInfo<LessonCase>& param) { return std::string(param.param.name); });

// However the player goes about a power-up lesson, it ends with the taught power-up armed: the
// taught button's press is the panel's tap, the other buttons wait for the panel to go, and what
// was armed before gives way. Presses: "panel", or a button by its type's name.
struct LessonPressCase {
  const char* name;
  TutorialType lesson;
  // Empty when nothing is armed as the presses begin.
  std::optional<PowerUpType> armedBefore;
  std::vector<std::string> presses;
  // Empty when the presses must leave nothing armed.
  std::optional<PowerUpType> armedAfter;
  bool stillWaits;  // the panel up and the board locked
  friend void PrintTo(const LessonPressCase& c, std::ostream* os) { *os << c.name; }
};

class LessonPresses : public Tutorial, public testing::WithParamInterface<LessonPressCase> {
 protected:
  // Presses the button whose type has the given name. A name that matches no button presses
  // nothing, so the table must spell names exactly as EnumName gives them.
  void Press(const std::string& what) {
    if (what == "panel") {
      TapPanel(GetParam().lesson);
      return;
    }
    for (Managers::PowerUp::PowerUpButton* button : PowerUpController::Instance()->powerUpButtons)
      if (Managers::EnumName(button->powerUpOnTile) == what) button->ButtonPress();
  }
};

TEST_P(LessonPresses, EndWithTheTaughtPowerUpArmed) {
  const LessonPressCase& c = GetParam();
  StartLevel({Couples(c.lesson)});
  RunFrames(30);  // the panel has settled
  auto* powerUps = PowerUpController::Instance();
  // Arms the earlier power-up directly on the controller, since the buttons of power-ups not being
  // taught do nothing while the panel is up.
  if (c.armedBefore) powerUps->PowerUp(*c.armedBefore);
  for (const std::string& press : c.presses) Press(press);
  // The active type is read only while something is armed; otherwise an empty optional stands for
  // it, so both outcomes compare with one expected value.
  EXPECT_EQ(powerUps->IsArmed() ? std::optional(powerUps->ActivePowerUpType()) : std::nullopt, c.armedAfter);
  EXPECT_EQ(Shown(c.lesson), c.stillWaits);
  EXPECT_EQ(Manager().InteractivityLockedByTutorial, c.stillWaits);
}

// Two rows check what a second press may change. After the taught button has closed the panel,
// tapping the panel must leave the power-up armed. A press on another button before the panel's
// tap is dropped, not kept for later: CupidArrow and then the panel still ends with Seal.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonPresses,
    testing::Values(
        LessonPressCase{"ThePanel", TutorialType::Cupid, {}, {"panel"}, PowerUpType::CupidArrow, false},
        LessonPressCase{"TheTaughtButton", TutorialType::Cupid, {}, {"CupidArrow"}, PowerUpType::CupidArrow, false},
        LessonPressCase{"TheTaughtButtonThenThePanel",
                        TutorialType::Shuffle,
                        {},
                        {"Shuffle", "panel"},
                        PowerUpType::Shuffle,
                        false},
        LessonPressCase{"OtherButtonsWait", TutorialType::Seal, {}, {"Shuffle", "CupidArrow"}, std::nullopt, true},
        LessonPressCase{
            "OtherButtonsThenThePanel", TutorialType::Seal, {}, {"CupidArrow", "panel"}, PowerUpType::Seal, false},
        LessonPressCase{
            "AnotherArmedGivesWay", TutorialType::Seal, PowerUpType::Shuffle, {"panel"}, PowerUpType::Seal, false},
        LessonPressCase{"TheTaughtOneArmedStays",
                        TutorialType::Cupid,
                        PowerUpType::CupidArrow,
                        {"panel"},
                        PowerUpType::CupidArrow,
                        false}),
    [](const testing::TestParamInfo<LessonPressCase>& param) { return std::string(param.param.name); });

struct HideCase {
  const char* name;
  bool cupid, shuffle, seal, moves;
};

class HideFlags : public Tutorial, public testing::WithParamInterface<HideCase> {};

// Each power-up group is the opposite of its lock object: a hidden group shows its lock and a
// visible one does not. Moves and missions have no lock object to check. The first object of a
// group stands for the whole group.
TEST_P(HideFlags, TheRoundHidesItsGroupsAndTheLevelsEndShowsThemAgain) {
  const HideCase& c = GetParam();
  auto round = Couples(TutorialType::None);
  round.hidePowerUpCupid = c.cupid;
  round.hidePowerUpShuffle = c.shuffle;
  round.hidePowerUpSeal = c.seal;
  round.hideMovesAndMissions = c.moves;
  StartLevel({round});
  TutorialManager& m = Manager();
  EXPECT_EQ(m.powerUpCupid[0]->ActiveSelf(), !c.cupid);
  EXPECT_EQ(m.powerUpCupidLockObject->ActiveSelf(), c.cupid);
  EXPECT_EQ(m.powerUpShuffle[0]->ActiveSelf(), !c.shuffle);
  EXPECT_EQ(m.powerUpShuffleLockObject->ActiveSelf(), c.shuffle);
  EXPECT_EQ(m.powerUpSeal[0]->ActiveSelf(), !c.seal);
  EXPECT_EQ(m.powerUpSealLockObject->ActiveSelf(), c.seal);
  EXPECT_EQ(m.movesAndMissions[0]->ActiveSelf(), !c.moves);
  // Left from the settings screen's home button: the level ends, forced.
  Managers::Level::RoundController::Instance()->EndRound(false, true);
  RunFrames(120);
  // The flags no longer matter here: after the level's end the groups are visible and the locks
  // gone in every case, so the next level starts from the full screen.
  for (const auto* group : {&m.powerUpCupid, &m.powerUpShuffle, &m.powerUpSeal, &m.movesAndMissions})
    EXPECT_TRUE((*group)[0]->ActiveSelf());
  for (const auto* lock : {m.powerUpCupidLockObject, m.powerUpShuffleLockObject, m.powerUpSealLockObject})
    EXPECT_FALSE(lock->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, HideFlags,
                         testing::Values(HideCase{"Nothing", false, false, false, false},
                                         HideCase{"EveryPowerUp", true, true, true, false},
                                         HideCase{"OnlyTheSeal", false, false, true, false},
                                         HideCase{"MovesAndMissions", false, false, false, true},
                                         HideCase{"Everything", true, true, true, true}),
                         [](const testing::TestParamInfo<HideCase>& param) { return std::string(param.param.name); });

TEST_F(Tutorial, FallInLoveSeatsTheDesignAndTheStopClearsIt) {
  StartLevel({Couples(TutorialType::FallInLove)});
  EXPECT_TRUE(Manager().SameMembersForFallInLove);
  // Eight entries are one for each chair of the Couples board.
  EXPECT_EQ(Manager().RoundMemberDataListForFallInLove.size(), 8u);
  TapPanel(TutorialType::FallInLove);
  EXPECT_TRUE(Shown(TutorialType::FallInLove)) << "its panel takes no taps";
  Managers::Level::RoundController::Instance()->EndRound(false, true);
  RunFrames(120);
  EXPECT_FALSE(Shown(TutorialType::FallInLove));
  EXPECT_FALSE(Manager().SameMembersForFallInLove);
  EXPECT_TRUE(Manager().RoundMemberDataListForFallInLove.empty());
}

TEST_F(Tutorial, ALessonWithNoPanelRunsItsStepsWithoutOne) {
  // With the types overwritten before the level starts, the lesson finds no panel of its own and
  // ActiveSection stays null.
  for (TutorialSectionController* section : Manager().tutorialSections) section->type = TutorialType::None;
  StartLevel({Couples(TutorialType::Seal)});
  EXPECT_EQ(Manager().ActiveSection(), nullptr);
  // Raises the hook by hand, since there is no panel to tap. The board must be unlocked by this
  // step even so, or the player would be stuck.
  TutorialManager::TutorialAction.Raise();
  EXPECT_FALSE(Manager().InteractivityLockedByTutorial);
  // Nothing is checked after this: ending the level and running its frames without a panel just
  // has to complete.
  Managers::Level::RoundController::Instance()->EndRound(true, false);
  RunFrames(200);
}

// The hook must be empty as well as the panels hidden, because a leftover listener would react to
// a raise in a round that teaches nothing.
TEST_F(Tutorial, ANoneRoundShowsNoPanelAndAddsNothing) {
  StartLevel({Couples(TutorialType::None)});
  for (TutorialSectionController* section : Manager().tutorialSections)
    EXPECT_FALSE(section->GetObject().ActiveSelf()) << Managers::EnumText(section->type);
  EXPECT_TRUE(TutorialManager::TutorialAction.Empty());
}

}  // namespace
