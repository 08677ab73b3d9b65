// The in-game display on the game scene's board: the moves text and its warning, the combo timer,
// the monitor captions, the round's goal cards and the flying kiss icons, on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionSection.h"
#include "gameplay/level/RoundController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpritePictures.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "screens/CanvasManager.h"
#include "screens/InGameCanvasController.h"
#include "tests/gameplay/flow/PlayFixture.h"

namespace {

using Managers::Canvases::CanvasManager;
using Managers::Canvases::CanvasType;
using Managers::Canvases::InGameCanvasController;
using Managers::Mission::MissionType;

class InGameDisplay : public testing_support::PlayTest {
 protected:
  InGameCanvasController& Screen() { return *CanvasManager::InGame(); }
  // A round of four couples whose goals need more than a test plays.
  Managers::Level::RoundData Round(std::vector<Managers::Mission::MissionData> goals = {Goal(MissionType::Kiss, 50)}) {
    auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                            "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
    round.missions = std::move(goals);
    return round;
  }
  float Origin() { return Screen().comboTimerRenderer->material.GetFloat("_origin", -1); }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 64 + 0.5)); }
  int ShownSlots() {
    int shown = 0;
    for (const engine::SceneObject* slot : Screen().missionSections) shown += slot->ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(InGameDisplay, MovesTextWarnsAtTenOrFewerUntilReset) {
  StartLevel({Round()});
  struct Step {
    int value;
    bool movesAnimatorOn;
    bool warningOn;
  };
  // The warning stays on above ten again; 0 switches the moves animator off for good.
  const Step steps[] = {{12, true, false}, {10, true, true}, {11, true, true},
                        {0, false, true},  {5, false, true}, {-1, false, true}};
  Screen().ResetAnimations();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    Screen().UpdateModeText(step.value);
    EXPECT_EQ(Screen().modeText->text, std::to_string(step.value));
    EXPECT_EQ(Screen().modeAnimator->Enabled(), step.movesAnimatorOn);
    EXPECT_EQ(Screen().modeBackgroundAnimator->Enabled(), step.warningOn);
  }
  Screen().ResetAnimations();
  EXPECT_FALSE(Screen().modeBackgroundAnimator->Enabled());
  EXPECT_FLOAT_EQ(Screen().modeBackground->GetTransform().LocalScale().x, 13.87261f);
  EXPECT_FLOAT_EQ(Screen().modeBackground->material.color.g, 0.38039f);
}

TEST_F(InGameDisplay, ComboTimerRunsOriginFromZeroAndRestartsOnEachStack) {
  StartLevel({Round()});
  Screen().ComboIndicator(1, 1.0f);
  EXPECT_TRUE(Screen().comboSection->ActiveSelf());
  EXPECT_EQ(Screen().comboText->text, "x1");
  RunSeconds(0.5);
  EXPECT_NEAR(Origin(), 0.5f, 1.0f / 64);
  Screen().ComboIndicator(2, 1.0f);  // within the time: the timer starts again
  EXPECT_EQ(Screen().comboText->text, "x2");
  EXPECT_NEAR(Origin(), 1.0f / 64, 1e-5f) << "the new timer's first step runs at once";
  RunSeconds(1.25);
  EXPECT_NEAR(Origin(), 1.0f, 1.0f / 64) << "the last step may pass 1 by a frame's share";

  struct Hide {
    const char* name;
    int indicate;
    float time;
  };
  for (const Hide& hide : {Hide{"zero", 0, 1.0f}, Hide{"end of round", -1, 0}}) {
    SCOPED_TRACE(hide.name);
    Screen().ComboIndicator(3, 1.0f);
    RunSeconds(0.25);
    Screen().ComboIndicator(hide.indicate, hide.time);
    EXPECT_FALSE(Screen().comboSection->ActiveSelf());
    EXPECT_FLOAT_EQ(Origin(), 1);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Origin(), 1) << "no timer runs on";
  }
  Screen().ComboIndicator(1, 1.0f);
  RunSeconds(0.25);
  const float before = Origin();
  Screen().ComboIndicator(2, 0);  // no time: the value stays where it was
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(Origin(), before);
}

TEST_F(InGameDisplay, CaptionsGoLevelThenRoundOnTheMonitor) {
  struct Case {
    int rounds;
    // The triggers set by 0.5 s, 1.5 s, 2.5 s and 3.5 s after the level starts.
    std::vector<std::size_t> counts;
  };
  for (const Case& row : {Case{1, {1, 1, 2, 2}}, Case{3, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(row.rounds);
    CanvasManager::Instance()->ActivateCanvases({CanvasType::Stage});
    std::vector<Managers::Level::RoundData> levelRounds(static_cast<std::size_t>(row.rounds), Round());
    level.rounds = levelRounds;
    level.moveCount = 20;
    const std::size_t start = Screen().stageTextAnimator->TriggerLog().size();
    Manager().StartLevel(level);
    std::vector<std::size_t> counts;
    RunSeconds(0.5);
    for (int i = 0; i < 4; ++i) {
      counts.push_back(Screen().stageTextAnimator->TriggerLog().size() - start);
      RunSeconds(1);
    }
    EXPECT_EQ(counts, row.counts);
    const auto& log = Screen().stageTextAnimator->TriggerLog();
    EXPECT_EQ(log[start], "isLevel");
    if (row.rounds > 1) {
      EXPECT_EQ(log[start + 1], "isRound");
    }
    EXPECT_EQ(Screen().roundNumberText->text, "1") << "the save's current level";
  }
}

TEST_F(InGameDisplay, GoalCardsWaitOnTheStripThenFlyToTheirSlotsAsTheSlotsShow) {
  StartLevel({Round({Goal(MissionType::Kiss, 50), Goal(MissionType::Kiss, 60), Goal(MissionType::Kiss, 70)})});
  RunSeconds(3);  // the round intro's own cards are gone
  auto& missions = *Managers::Mission::MissionManager::Instance();
  Screen().CloseMissionSections();
  owner->StartRoutine(Screen().MissionSectionRoutines(missions.MissionOnPlay));
  EXPECT_EQ(Screen().MissionCardCount(), 3);
  EXPECT_TRUE(Screen().missionShowSection->GetObject().ActiveSelf());
  EXPECT_EQ(Screen().DestinationImageCount(), 3);
  // Side by side on the strip, none over another, the row centred.
  std::vector<engine::UiRect> cards;
  for (const engine::Transform* child : Screen().missionShowSection->GetTransform().Children())
    if (!child->Object().IsPendingDestroy()) cards.push_back(child->Object().GetComponent<engine::UiElement>()->Rect());
  ASSERT_EQ(cards.size(), 3u);
  for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_GE(cards[i].x, cards[i - 1].x + cards[i - 1].width);
  const engine::UiRect strip = Screen().missionShowSection->Rect();
  EXPECT_NEAR(cards.front().x - strip.x, strip.x + strip.width - (cards.back().x + cards.back().width), 1e-3f);
  // The four slots at 1.375, 1.625, 1.875 and 2.125 s; cards leave at 1, 1.25 and 1.5 s and fly
  // for 1 s.
  struct Sample {
    double at;
    int slots;
    int cards;
  };
  double now = 0;
  for (const Sample& sample : {Sample{0.9, 0, 3}, Sample{1.4, 1, 3}, Sample{1.7, 2, 3}, Sample{1.9, 3, 3},
                               Sample{2.1, 3, 2}, Sample{2.3, 4, 1}, Sample{2.6, 4, 0}}) {
    RunSeconds(sample.at - now);
    now = sample.at;
    SCOPED_TRACE(sample.at);
    EXPECT_EQ(ShownSlots(), sample.slots);
    EXPECT_EQ(Screen().MissionCardCount(), sample.cards);
  }
}

// On the monitor each goal shows its picture with its count beside it, the round's goals in a row
// centred whatever their number.
class GoalRow : public InGameDisplay, public testing::WithParamInterface<std::vector<MissionType>> {};

TEST_P(GoalRow, StandsCentredOnTheMonitorEachIconBesideItsCount) {
  std::vector<Managers::Mission::MissionData> goals;
  for (const MissionType type : GetParam()) goals.push_back(Goal(type, 10 + static_cast<int>(goals.size())));
  StartLevel({Round(goals)});
  const auto& missions = *Managers::Mission::MissionManager::Instance();
  ASSERT_EQ(missions.MissionOnPlay.size(), goals.size());
  float sum = 0;
  for (std::size_t k = 0; k < goals.size(); ++k) {
    SCOPED_TRACE(k);
    const Managers::Mission::MissionSection& slot = *missions.MissionOnPlay[k].GetMissionSection();
    const engine::SpriteRenderer& icon = *slot.missionImage;
    EXPECT_EQ(icon.sprite, missions.SpriteOf(goals[k].missionType, goals[k].heartColor));
    EXPECT_TRUE(engine::HasSpritePicture(icon.sprite));
    EXPECT_EQ(slot.Text(), std::to_string(goals[k].count));
    const engine::Vec3 iconAt = icon.GetTransform().Position();
    const engine::Vec3 countAt = slot.missionText->GetTransform().Position();
    EXPECT_LT(iconAt.x, countAt.x) << "the count stands to the right of its icon";
    EXPECT_NEAR(iconAt.y, countAt.y, 0.05f) << "on one line";
    sum += slot.GetTransform().LocalPosition().x;
  }
  EXPECT_NEAR(sum, 0, 1e-4f) << "centred on the monitor";
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalRow,
                         testing::Values(std::vector<MissionType>{MissionType::Kiss},
                                         std::vector<MissionType>{MissionType::Ice, MissionType::Coal,
                                                                  MissionType::Kiss},
                                         std::vector<MissionType>{MissionType::Egg, MissionType::Box,
                                                                  MissionType::Pearl, MissionType::Honey}));

TEST_F(InGameDisplay, GoalCardsSurviveTheRoundEndingOrTheScreenClosingMidway) {
  StartLevel({Round({Goal(MissionType::Kiss, 50), Goal(MissionType::Kiss, 60), Goal(MissionType::Kiss, 70)})});
  RunSeconds(3);
  auto& missions = *Managers::Mission::MissionManager::Instance();
  // The round ends during the cards' wait: the goals in play are gone when the cards would fly.
  owner->StartRoutine(Screen().MissionSectionRoutines(missions.MissionOnPlay));
  RunSeconds(0.5);
  missions.DeactivateMissions();
  RunSeconds(2);
  EXPECT_EQ(Screen().MissionCardCount(), 3) << "no card found a slot to fly to";

  // The screen closes during the wait: the cards go with it and nothing flies later.
  owner->StartRoutine(Screen().MissionSectionRoutines(missions.MissionOnPlay));
  RunSeconds(0.5);
  CanvasManager::Instance()->ActivateCanvases({CanvasType::Stage});
  RunFrames(1);
  EXPECT_EQ(Screen().MissionCardCount(), 0);
  RunSeconds(2);
  EXPECT_EQ(Screen().MissionCardCount(), 0);
}

TEST_F(InGameDisplay, KissIconsLeaveFifthOfASecondApartAndLandOnTheCounter) {
  StartLevel({Round()});
  RunSeconds(3);  // the round's goal cards have landed
  const engine::Vec3 seat = ChairAt(0).GetTransform().Position();
  Screen().KissEffect(seat, 0);
  RunFrames(1);
  EXPECT_EQ(Screen().DestinationImageCount(), 0);
  Screen().KissEffect(seat, 3);
  // Icons at 0, 0.2 and 0.4 s, each landing 0.75 s after it left.
  struct Sample {
    double at;
    int flying;
  };
  double now = 0;
  for (const Sample& sample :
       {Sample{0.1, 1}, Sample{0.3, 2}, Sample{0.5, 3}, Sample{0.85, 2}, Sample{1.05, 1}, Sample{1.25, 0}}) {
    RunSeconds(sample.at - now);
    now = sample.at;
    SCOPED_TRACE(sample.at);
    EXPECT_EQ(Screen().DestinationImageCount(), sample.flying);
  }
  // Closing the screen destroys the icons still in flight, once.
  Screen().KissEffect(seat, 3);
  RunSeconds(0.5);
  EXPECT_EQ(Screen().DestinationImageCount(), 3);
  CanvasManager::Instance()->ActivateCanvases({CanvasType::Stage});
  RunFrames(1);
  EXPECT_EQ(Screen().DestinationImageCount(), 0);
  EXPECT_TRUE(Screen().parent->Children().empty());
}

// The seal waits 0.5 s after the hammer appears, then acts: the hammer comes down through that
// wait, lies flat on the point as it ends, and is gone soon after.
TEST_F(InGameDisplay, AHammerComesDownOnItsPointAsTheSealActsAndThenGoes) {
  StartLevel({Round()});
  const engine::Vec2 screen = Screen().cam->screenSize;
  const engine::Vec3 point{screen.x * 0.4f, screen.y * 0.7f, 0};
  Screen().InstantiateHammer(point);
  ASSERT_EQ(Screen().HammerCount(), 1);
  const auto& hammer = *Screen().parent->Children().back()->Object().GetComponent<engine::UiImage>();
  const auto turn = [&] {  // counter-clockwise as seen, from -180 to 180
    const float z = hammer.GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  const engine::Vec2 target =
      CanvasManager::InGame()->GetObject().GetComponent<engine::UiCanvas>()->ScreenToCanvasPoint({point.x, point.y},
                                                                                                 screen);
  // Raised upright, grip to the right of the point, head up.
  EXPECT_NEAR(turn(), 0, 1e-3f);
  EXPECT_GT(hammer.CanvasPosition().x, target.x + hammer.sizeDelta.y * 0.5f);
  float last = turn();
  bool windUp = false;
  for (int frame = 1; frame < 32; ++frame) {  // 0.5 s at 64 frames a second
    RunFrames(1);
    windUp = windUp || turn() < 0;
    if (frame > 16) {
      EXPECT_GT(turn(), last) << "coming down at frame " << frame;
    }
    last = turn();
  }
  EXPECT_TRUE(windUp) << "it swings back before it strikes";
  RunFrames(1);
  EXPECT_NEAR(turn(), 90, 0.5f) << "flat on the point as the wait ends";
  EXPECT_EQ(hammer.color.a, 1);
  RunSeconds(0.25);
  EXPECT_EQ(Screen().HammerCount(), 0) << "no hammer outlives its strike";
  EXPECT_TRUE(Screen().parent->Children().empty());
}

// A hammer that does not end by itself (one left in mid-swing, or another picture's) goes with
// the round and the level it struck in.
TEST_F(InGameDisplay, HammersStillThereGoAtTheRoundsAndTheLevelsEnd) {
  static const engine::Template still(
      "StillHammer", [](engine::SceneObject& object) { object.AddComponent<engine::UiImage>().sprite = "hammer"; });
  Screen().hammerObject = &still;
  StartLevel({Round(), Round()});
  Screen().InstantiateHammer({300, 900, 0});
  Screen().InstantiateHammer({500, 900, 0});
  EXPECT_EQ(Screen().HammerCount(), 2);
  Managers::Level::RoundController::Instance()->EndRound(true, false);
  for (int i = 0; i < 600 && Screen().HammerCount() > 0; ++i) RunFrames(1);
  EXPECT_EQ(Screen().HammerCount(), 0) << "the round's end";
  EXPECT_TRUE(Screen().Hammers().empty());

  RunUntilUnlocked();
  Screen().InstantiateHammer({300, 900, 0});
  Manager().LevelFailed();
  RunFrames(1);
  EXPECT_EQ(Screen().HammerCount(), 0) << "the level's end";
  EXPECT_TRUE(Screen().Hammers().empty());
}

}  // namespace
