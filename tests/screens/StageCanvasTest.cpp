// The stage screen: the level-up kiss stream and slider, the opening flags, Play, the lives offer
// and the stage pages, on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/debug/DebugManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "screens/GoldPriceNotice.h"
#include "screens/StageCanvas.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Canvases::CanvasManager;
using Managers::Canvases::CanvasType;
using Managers::Canvases::StageCanvas;

// The accessors ask the singletons afresh at each call, so a test keeps no pointer to a screen or
// manager across a reopening.
class StageScreen : public testing_support::ScreenWorld {
 protected:
  StageCanvas& Screen() { return *CanvasManager::Instance()->stageCanvasController; }
  Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
  // Adding a half before the cast rounds to the nearest frame: 0.55 s is 35.2 and gives 35, 0.6 s
  // is 38.4 and gives 38.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 64 + 0.5)); }
  // The stage screen after a won level of `kisses` that stays within its stage (level 2 of 5).
  void OpenAfterAWin(int kisses) {
    // The level number counts from zero, so 1 means that one level is done. The save, the kiss
    // count and both flags must be set before Reopen, because the screen reads them as it opens.
    Save().UserLevelData().StageData[0].InstantLevelNumber = 1;
    Managers::Level::LevelManager::Instance()->KissCountOnLevel = kisses;
    Game().SetLevelUp(true);
    Game().SetStageUp(false);
    Reopen(CanvasType::Stage);
  }
  // Each icon that lands fires the IsEnter trigger on the lip animator, and the log keeps triggers
  // as text, so counting that text counts the landings.
  std::size_t Landings() {
    const auto& log = Screen().lipAnimator->TriggerLog();
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), std::to_string(StageCanvas::IsEnter)));
  }
  // One finished level as a share of the first stage's levels: with five levels the slider should
  // stand at 0.2.
  float StageFraction() {
    return 1.0f / static_cast<float>(testing_support::SampleContent().stages[0].levelData.size());
  }
};

TEST_F(StageScreen, KissStreamHasOneIconPerTwentyKissesFromTenToFifty) {
  struct Case {
    int kisses;
    int icons;
  };
  // The count is kisses / 20 held between 10 and 50. 199 gives 9 and is raised to 10, 220 gives
  // 11, 1000 gives exactly 50, and 5000 would give 250 and is cut to 50.
  for (const Case& row : {Case{0, 10}, Case{199, 10}, Case{220, 11}, Case{1000, 50}, Case{5000, 50}}) {
    SCOPED_TRACE(row.kisses);
    // The slider goes back to empty so that each row's fill has the whole way to go and does not
    // pass on the value left by the row before.
    Screen().kissSlider->SetValue(0);
    // A fresh animator for each row: an animator's trigger log keeps only its last 64.
    Screen().lipAnimator = &Screen().kissFillUIDestinationPoint->GetObject().AddComponent<engine::Animator>();
    OpenAfterAWin(row.kisses);
    EXPECT_EQ(Screen().KissIconsMade(), 1) << "the first icon leaves at once";
    // One icon every 0.1 s (seven frames of 1/64 s): the last leaves after (icons - 1) waits and
    // lands 0.5 s later.
    const int spacing = 7;
    // This stops three frames before the last icon is due, and the next run ends three frames
    // after. For 11 icons the last leaves at frame 70, so the checks fall at frames 67 and 73.
    RunFrames((row.icons - 1) * spacing - 3);
    EXPECT_EQ(Screen().KissIconsMade(), row.icons - 1);
    RunFrames(6);
    EXPECT_EQ(Screen().KissIconsMade(), row.icons);
    EXPECT_GT(Screen().KissIconsInFlight(), 0);
    // The last icon flies for 0.5 s, or 32 frames, so these 38 frames see it land.
    RunSeconds(0.6);
    EXPECT_EQ(Screen().KissIconsInFlight(), 0);
    EXPECT_EQ(Landings(), static_cast<std::size_t>(row.icons));
    EXPECT_NEAR(Screen().kissSlider->Value(), StageFraction(), 1e-5f) << "the fill took the stream's time";
    EXPECT_FALSE(Game().LevelUp());
  }
}

TEST_F(StageScreen, OpeningFlagsPlayTheStreamOnceAndOnlyWithinAStage) {
  struct Case {
    const char* name;
    bool levelUp, stageUp;
    bool stream;
  };
  // A win that also ends the stage has both flags set. The stage flag wins there: no stream, and
  // the slider takes its value directly.
  for (const Case& row : {Case{"level up", true, false, true}, Case{"stage up", true, true, false},
                          Case{"no win", false, false, false}}) {
    SCOPED_TRACE(row.name);
    Save().UserLevelData().StageData[0].InstantLevelNumber = 1;
    Screen().kissSlider->SetValue(0);
    Game().SetLevelUp(row.levelUp);
    Game().SetStageUp(row.stageUp);
    Reopen(CanvasType::Stage);
    EXPECT_EQ(Screen().KissIconsMade() > 0, row.stream);
    if (!row.stream) {
      EXPECT_NEAR(Screen().kissSlider->Value(), StageFraction(), 1e-5f) << "set at once";
    }
    // Opening uses up both flags, whichever way it went. If one stayed set, the return from the
    // settings below would play the stream again.
    EXPECT_FALSE(Game().LevelUp());
    EXPECT_FALSE(Game().StageUp());
    // Back from the settings screen: no stream again.
    CanvasManager::Instance()->ActivateCanvases({CanvasType::Settings}, &Screen());
    CanvasManager::Instance()->OpenBeforeCanvas();
    EXPECT_EQ(Screen().KissIconsMade(), 0);
  }
}

TEST_F(StageScreen, ClosingDuringTheStreamDestroysTheIconsInFlightOnce) {
  // The child count before the stream is the measure for afterwards: an icon left behind under the
  // screen would make it larger.
  const std::size_t authored = Screen().GetTransform().Children().size();
  OpenAfterAWin(400);
  // 400 kisses make 20 icons, the last leaving at frame 19 * 7 = 133. At frame 35 some are in the
  // air and others have yet to leave, so closing has to stop both the flights and the stream.
  RunSeconds(0.55);
  EXPECT_GT(Screen().KissIconsInFlight(), 0);
  const double slider = Screen().kissSlider->Value();
  Reopen(CanvasType::InGame);
  // One frame lets the destruction of the icons take effect before the children are counted.
  RunFrames(1);
  EXPECT_EQ(Screen().KissIconsMade(), 0);
  EXPECT_EQ(Screen().GetTransform().Children().size(), authored);
  EXPECT_TRUE(Screen().kissFillUIDestinationPoint->GetTransform().Children().empty());
  // A fill that was still running would move the slider within these two seconds.
  RunSeconds(2);
  EXPECT_EQ(Screen().kissSlider->Value(), slider) << "the fill stopped where it was";
}

TEST_F(StageScreen, PlayNeedsALifeUnlessHealthIsUnlimited) {
  struct Case {
    const char* name;
    int lives;
    bool unlimited;
    bool starts;
  };
  for (const Case& row :
       {Case{"no life", 0, false, false}, Case{"a life", 1, false, true}, Case{"no life, unlimited", 0, true, true}}) {
    SCOPED_TRACE(row.name);
    Reopen(CanvasType::Stage);
    Hearts().SetCurrentHeart(row.lives);
    Managers::DebugManager::Instance()->UnlimitedHealth = row.unlimited;
    Screen().PlayButtonPress();
    // The sounds are taken once into a local, because a call returns just those since the last one
    // and both branches look at them.
    const auto sounds = Sounds();
    if (row.starts) {
      EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::InGame}));
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "MenuClose"), 2) << "the screen closes twice";
      EXPECT_EQ(sounds.front(), "ClickButton");
    } else {
      EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage}));
      EXPECT_TRUE(Screen().extraMoveUI->ActiveSelf()) << "the lives offer";
      EXPECT_TRUE(sounds.empty());
    }
    // Ends the level that Play may have started, so the next row can open the stage screen again.
    // The debug flag belongs to a shared manager and is put back for the same reason.
    Managers::Level::LevelManager::Instance()->LevelFailed();
    Managers::DebugManager::Instance()->UnlimitedHealth = false;
    RunFrames(2);
  }
}

TEST_F(StageScreen, LivesOfferForGoldOrVideoAddsLivesRewritesGoldAndSaves) {
  struct Case {
    const char* name;
    int gold, lives;
    int goldAfter, livesAfter;
    bool offerStays;
  };
  // The offer costs 500 gold for five lives, with a limit of five. At 900 gold and three lives,
  // 900 - 500 leaves 400, and 3 + 5 = 8 is cut to 5. The 499 row is one coin short and must change
  // nothing.
  for (const Case& row : {Case{"short of gold", 499, 0, 499, 0, true}, Case{"exact gold", 500, 0, 0, 5, false},
                          Case{"at three lives, capped", 900, 3, 400, 5, false},
                          Case{"at five lives the gold still goes", 500, 5, 0, 5, false}}) {
    SCOPED_TRACE(row.name);
    Save().SetGoldAmount(row.gold);
    Hearts().SetCurrentHeart(row.lives);
    Reopen(CanvasType::Stage);
    Screen().ActivateExtraMoveUI();
    EXPECT_EQ(Screen().extraHealthAmountWithGoldText->text, "+5");
    EXPECT_EQ(Screen().goldForExtraHealthAmountText->text, "500");
    EXPECT_EQ(Screen().extraHealthAmountWithAdText->text, "+1");
    Screen().ExtraMoveGoldButtonPress();
    EXPECT_EQ(Save().GoldAmount(), row.goldAfter);
    EXPECT_EQ(Hearts().CurrentHeart(), row.livesAfter);
    EXPECT_EQ(Screen().heartText->text, std::to_string(row.livesAfter));
    EXPECT_EQ(Screen().goldText->text, std::to_string(row.goldAfter)) << "the gold shown is current";
    EXPECT_EQ(Screen().extraMoveUI->ActiveSelf(), row.offerStays);
    EXPECT_EQ(Screen().extraHealthGoldNotice->Showing(), row.offerStays) << "short of gold, the price says so";
    if (!row.offerStays) {
      // The file is read with no frame run after the press, so the purchase must save by itself
      // and not wait for a later save.
      EXPECT_EQ(GoldOnFile(), row.goldAfter) << "the purchase is on file at once";
      EXPECT_EQ(LivesOnFile(), row.livesAfter);
    }
  }
  // No video is ready: one log line, and the offer stays.
  Hearts().SetCurrentHeart(0);
  Screen().ActivateExtraMoveUI();
  {
    // The capture has its own block, so it holds the log of this one press and nothing from the
    // steps around it.
    testing_support::LogCapture capture;
    Screen().ExtraMoveAdButtonPress();
    EXPECT_EQ(capture.Messages(engine::LogLevel::Info), (std::vector<std::string>{"Extra health ad failed"}));
  }
  EXPECT_TRUE(Screen().extraMoveUI->ActiveSelf());
  // A watched video's reward: one life, the offer hides, and the life is on file.
  Screen().AfterExtraHealthAd();
  EXPECT_EQ(Hearts().CurrentHeart(), 1);
  EXPECT_FALSE(Screen().extraMoveUI->ActiveSelf());
  EXPECT_EQ(LivesOnFile(), 1);
  Screen().ActivateExtraMoveUI();
  Screen().ExtraMoveCancelButtonPress();
  EXPECT_FALSE(Screen().extraMoveUI->ActiveSelf());
}

TEST_F(StageScreen, PagesShowEachStageUpToTheFirstLockedOne) {
  auto& stages = Save().UserLevelData().StageData;
  // The next lines write entries 0 to 2, so fewer than three stages must end the test here.
  ASSERT_GE(stages.size(), 3u);
  stages[0] = {0, 0, true, false};  // finished
  stages[1] = {0, 0, false, false};
  stages[2] = {0, 0, false, true};  // locked
  // The pages are drawn from the save at opening, so the three states have to be written first.
  Reopen(CanvasType::Stage);
  struct Step {
    const char* press;
    int page;
    bool locked, finished;
  };
  // The first and fourth steps press against the two ends: there is no page before 0, and the
  // locked page 2 is the last that can be reached. In both the page number stays as it was.
  const Step steps[] = {{"before", 0, false, true},
                        {"next", 1, false, false},
                        {"next", 2, true, false},
                        {"next", 2, true, false},
                        {"before", 1, false, false}};
  const auto& content = testing_support::SampleContent().stages;
  EXPECT_EQ(Screen().StagePage(), 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.press) + " to " + std::to_string(step.page));
    if (std::string(step.press) == "next") Screen().NextStageButtonPress();
    else Screen().BeforeStageButtonPress();
    // The click sounds on every press, also when the page cannot move.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickButton"}));
    EXPECT_EQ(Screen().StagePage(), step.page);
    EXPECT_EQ(Screen().stageText->text, content[static_cast<std::size_t>(step.page)].stageName);
    EXPECT_EQ(Screen().stadiumImage->sprite,
              content[static_cast<std::size_t>(step.page)].graphicalStageData.stadiumSprite);
    // A locked stage shows its stadium blacked out, so the red part of the tint is 0. An open one
    // keeps its full colour.
    EXPECT_FLOAT_EQ(Screen().stadiumImage->color.r, step.locked ? 0.0f : 1.0f);
    EXPECT_EQ(Screen().lockObject->ActiveSelf(), step.locked);
    EXPECT_EQ(Screen().lockedStadiumText->GetObject().ActiveSelf(), step.locked);
    // Stage 1 is neither finished nor locked, so both marks must be off there. That catches a mark
    // left on from the page shown before.
    EXPECT_EQ(Screen().completeObject->ActiveSelf(), step.finished);
    EXPECT_EQ(Screen().finishedStadiumText->GetObject().ActiveSelf(), step.finished);
  }
  // The steps ended on page 1, so returning to 0 shows that the page is not remembered from one
  // opening to the next.
  Reopen(CanvasType::Stage);
  EXPECT_EQ(Screen().StagePage(), 0) << "each opening shows the current stage";
}

}  // namespace
