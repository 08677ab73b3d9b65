// The end-of-level screen: which panel each opening shows, its price labels, and the offers of a
// lost and a won level, driven by presses and by the video callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentFolder.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PlayerManager.h"
#include "platform/engine/Localization.h"
#include "platform/engine/SceneObject.h"
#include "screens/EndLevelCanvasController.h"
#include "screens/GoldPriceNotice.h"
#include "services/AnalyticsManager.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::Canvases::CanvasManager;
using Managers::Canvases::CanvasType;
using Managers::Canvases::EndLevelCanvasController;
using Managers::Mission::MissionType;

class EndLevelScreen : public testing_support::ScreenWorld {
 protected:
  EndLevelCanvasController& Screen() { return *CanvasManager::Instance()->endLevelCanvasController; }
  // A level of one round whose goal is out of reach, with its moves spent: the screen opens on
  // the loss.
  void RunOutOfMoves() {
    // Eight cards cannot bring fifty kisses, so the goal stays open, and the single move goes on
    // two different cards.
    auto round = testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                            "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"});
    round.missions = {Goal(MissionType::Kiss, 50)};
    StartLevel({round}, 1);
    Tap(0);
    Tap(1);  // a mismatch spends the last move
    // Waits for the loss to play out, up to 600 frames or about 9.4 s, and stops as soon as the
    // end screen is the only one open.
    for (int i = 0; i < 600 && Open() != std::vector<CanvasType>{CanvasType::EndLevel}; ++i) RunFrames(1);
    ASSERT_EQ(Open(), (std::vector<CanvasType>{CanvasType::EndLevel}));
  }
  // Which of the four panels show, as names.
  std::vector<std::string> Panels() {
    std::vector<std::string> shown;
    // The order is fixed, and two panels showing at once would give two names, so comparing with a
    // single name also proves the other three hidden.
    for (const engine::SceneObject* panel :
         {Screen().successUI, Screen().failureUI, Screen().extraMoveUI, Screen().extraHealthUI})
      if (panel->ActiveSelf()) shown.push_back(panel->Name());
    return shown;
  }
  Managers::Level::LevelManager& Level() { return *Managers::Level::LevelManager::Instance(); }
  Managers::PlayerManager& Prices() { return *Managers::PlayerManager::Instance(); }
};

// A win shows the success panel whether or not extra moves were taken. A loss offers moves the
// first time and shows the failure panel once they have been used.
TEST_F(EndLevelScreen, EachOpeningShowsOnePanelAndFillsThePriceLabels) {
  struct Case {
    const char* name;
    bool success, extraHealed;
    std::string panel;
  };
  for (const Case& row :
       {Case{"won", true, false, "SuccessUI"}, Case{"won after extra moves", true, true, "SuccessUI"},
        Case{"lost", false, false, "ExtraMoveUI"}, Case{"lost after extra moves", false, true, "FailureUI"}}) {
    SCOPED_TRACE(row.name);
    RunOutOfMoves();
    // Adding zero moves still marks the extra moves as used, which changes the panel for a loss
    // without touching the counter.
    if (row.extraHealed) Level().IncreaseMove(0);
    Level().SetIsSuccess(row.success);
    // Set before the screen is opened again, because the labels are filled on opening.
    Level().GoldAwardOnLevel = 35;
    Reopen(CanvasType::EndLevel);
    EXPECT_EQ(Panels(), (std::vector<std::string>{row.panel}));
    if (row.success) {
      EXPECT_EQ(Screen().getGoldText->text, "35");
    }
    EXPECT_EQ(Screen().extraHealthAmountWithGoldText->text, "+5");
    EXPECT_EQ(Screen().goldForExtraHealthAmountText->text, "500");
    EXPECT_EQ(Screen().extraHealthAmountWithAdText->text, "+1");
    EXPECT_EQ(Screen().goldForExtraMoveAmountText->text, "150");
    EXPECT_EQ(Screen().extraMoveAmountText->text, "+5");
    Screen().NextLevelButtonPress();
    RunFrames(2);
    EXPECT_TRUE(Panels().empty()) << "closing hides every panel";
  }
  // Five different numbers, so that a label reading its neighbour's value would be noticed.
  Prices().moveCount = 3;
  Prices().goldAmountForMove = 90;
  Prices().heartCountForGold = 2;
  Prices().goldAmountForHeart = 250;
  Prices().heartCountForAd = 4;
  Reopen(CanvasType::EndLevel);
  EXPECT_EQ(Screen().extraMoveAmountText->text, "+3");
  EXPECT_EQ(Screen().goldForExtraMoveAmountText->text, "90");
  EXPECT_EQ(Screen().extraHealthAmountWithGoldText->text, "+2");
  EXPECT_EQ(Screen().goldForExtraHealthAmountText->text, "250");
  EXPECT_EQ(Screen().extraHealthAmountWithAdText->text, "+4");
}

// The out-of-moves offer names in its sentence the moves it adds, in either language.
TEST_F(EndLevelScreen, TheOfferSentenceNamesTheMovesTheOfferAdds) {
  ASSERT_TRUE(engine::Localization::LoadTables(app::ResolveContentFolder() / "loc"));
  // Seven differs from the usual five, so a number fixed in the sentence would show. It is set
  // before the loss because the sentence is filled in when the screen opens.
  Prices().moveCount = 7;
  RunOutOfMoves();
  EXPECT_EQ(Screen().extraMoveAmountText->text, "+7");
  EXPECT_EQ(Screen().extraMoveDetailText->text, "Get 7 more moves and carry on where you left off!");
  // The language changes while the screen is open. Apply rewrites the texts, and the seven must
  // still be in the new sentence.
  engine::Localization::SelectLocale(1);
  engine::Localization::Apply(world);
  EXPECT_EQ(Screen().extraMoveDetailText->text, "7 hamle daha al, başladığın işi bitir!");
}

// A gold offer the gold does not cover says so on its price and does nothing else; a moment later
// the price reads as before.
TEST_F(EndLevelScreen, AGoldOfferTheGoldDoesNotCoverSaysSoOnItsPriceOnly) {
  using Managers::Canvases::GoldPriceNotice;
  ASSERT_TRUE(engine::Localization::LoadTables(app::ResolveContentFolder() / "loc"));
  RunOutOfMoves();
  // One short of the 150 for moves, and well short of the 500 for lives, so the same amount serves
  // both checks.
  Save().SetGoldAmount(149);
  const int moves = Level().MoveCounter();
  // Presses one button and checks that price and caption change while panel, gold and moves do
  // not, then waits for the notice to run out. The button comes as a member pointer, so both
  // offers pass through the same steps.
  const auto check = [&](void (EndLevelCanvasController::*press)(), GoldPriceNotice* notice, const char* panel) {
    SCOPED_TRACE(panel);
    ASSERT_NE(notice, nullptr);
    // Read before the press, as the colour the price must return to.
    const engine::Color price = notice->price->color;
    (Screen().*press)();
    EXPECT_EQ(notice->price->color, GoldPriceNotice::kShort);
    EXPECT_EQ(notice->caption->text, "NOT ENOUGH");
    EXPECT_EQ(Panels(), (std::vector<std::string>{panel}));
    EXPECT_EQ(Save().GoldAmount(), 149);
    EXPECT_EQ(Level().MoveCounter(), moves);
    RunFrames(100);  // 1.56 s
    EXPECT_EQ(notice->price->color, price);
    EXPECT_EQ(notice->caption->text, "GOLD");
  };
  check(&EndLevelCanvasController::ExtraMoveWithGoldButtonPress, Screen().extraMoveGoldNotice, "ExtraMoveUI");
  // The offer of lives comes two steps further on: declining the moves leads to the failure panel,
  // and continuing from there leads to the lives.
  Screen().ExtraMoveContinueButtonPress();
  Screen().ContinueLoseButtonPress();
  check(&EndLevelCanvasController::ExtraHealthGoldButtonPress, Screen().extraHealthGoldNotice, "ExtraHealthUI");
  EXPECT_FALSE(Level().IsImmune());
}

// Tries both sides of the price: 149 leaves everything as it was, while exactly 150 is enough and
// leaves 0, in memory and on file. The spent counter then reads 5, the moves just bought.
TEST_F(EndLevelScreen, MovesForGoldNeedTheWholePriceAndResumePlay) {
  RunOutOfMoves();
  Save().SetGoldAmount(149);
  Screen().ExtraMoveWithGoldButtonPress();
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::EndLevel}));
  EXPECT_EQ(Save().GoldAmount(), 149);
  Save().SetGoldAmount(150);
  Screen().ExtraMoveWithGoldButtonPress();
  EXPECT_EQ(Save().GoldAmount(), 0);
  EXPECT_EQ(GoldOnFile(), 0);
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::InGame}));
  EXPECT_EQ(Level().MoveCounter(), 5);
  const auto& sent = productReports.Records();
  // Guards the calls of back() below, which have no defined result on an empty list.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().name, "extra_move_gold_btn");
  EXPECT_EQ(sent.back().params, (std::vector<sdk::AnalyticsParam>{{"value", std::string("1")}}))
      << "the current level's id";
}

// No video can be shown here, so both presses fail, yet each one raises the count by one. Play
// resumes with the reward callback, which the test calls itself.
TEST_F(EndLevelScreen, MovesForAVideoCountEveryPressAndResumeOnlyOnTheReward) {
  RunOutOfMoves();
  auto& game = *Managers::GameManager::Instance();
  const int before = game.ExtraMove();
  {
    testing_support::LogCapture capture;
    Screen().ExtraMoveWithAdButtonPress();
    Screen().ExtraMoveWithAdButtonPress();
    EXPECT_EQ(capture.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"used", "Failed extra move with ad", "used", "Failed extra move with ad"}));
  }
  EXPECT_EQ(game.ExtraMove(), before + 2);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"ExtraMoveUI"}));
  Screen().ExtraMoveAfterAd();
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::InGame}));
  EXPECT_EQ(Level().MoveCounter(), 5);
}

// All three endings start from three lives. Giving up costs one and leaves 2; buying costs 500
// gold and brings the count to 5, not 3 + 5 = 8; a video gives 3 + 1 = 4. In the last two the
// attempt costs no life.
TEST_F(EndLevelScreen, LossFlowEndsWithALifeChargedOnlyWhenGivingUp) {
  struct Case {
    const char* name;
    int gold;
    void (EndLevelCanvasController::*last)();
    int livesAfter, goldAfter;
  };
  for (const Case& row : {Case{"give up", 1000, &EndLevelCanvasController::NextLevelButtonPress, 2, 1000},
                          Case{"lives for gold", 500, &EndLevelCanvasController::ExtraHealthGoldButtonPress, 5, 0},
                          Case{"a life for a video", 0, &EndLevelCanvasController::AfterExtraHealthAd, 4, 0}}) {
    SCOPED_TRACE(row.name);
    // Lives and gold carry over from one row to the next, so each row sets both before it plays
    // its level.
    Hearts().SetCurrentHeart(3);
    Save().SetGoldAmount(row.gold);
    RunOutOfMoves();
    Screen().ExtraMoveContinueButtonPress();
    EXPECT_EQ(Panels(), (std::vector<std::string>{"FailureUI"}));
    Screen().ContinueLoseButtonPress();
    EXPECT_EQ(Panels(), (std::vector<std::string>{"ExtraHealthUI"}));
    (Screen().*row.last)();
    EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage}));
    EXPECT_EQ(Hearts().CurrentHeart(), row.livesAfter);
    EXPECT_EQ(Save().GoldAmount(), row.goldAfter);
    EXPECT_FALSE(Level().IsImmune()) << "the level's end used the immunity up";
    // The number of lives is read back from the save as well, so a charge or a gain held only in
    // memory would fail.
    EXPECT_EQ(LivesOnFile(), row.livesAfter);
    RunFrames(2);
  }
  // Short of gold, and a failed video: nothing changes.
  Hearts().SetCurrentHeart(3);
  // One gold short of the price, the nearest amount that must be refused.
  Save().SetGoldAmount(499);
  RunOutOfMoves();
  Screen().ExtraMoveContinueButtonPress();
  Screen().ContinueLoseButtonPress();
  Screen().ExtraHealthGoldButtonPress();
  {
    testing_support::LogCapture capture;
    Screen().ExtraLifeAdButtonPress();
    EXPECT_EQ(capture.Messages(engine::LogLevel::Info), (std::vector<std::string>{"Extra health ad failed"}));
  }
  EXPECT_EQ(Panels(), (std::vector<std::string>{"ExtraHealthUI"}));
  EXPECT_EQ(Save().GoldAmount(), 499);
  EXPECT_EQ(Hearts().CurrentHeart(), 3);
}

// The award of 40 starts from 140 gold and ends at 180. An award of 0 stays at 100 and still
// closes the screen and goes on to the stage.
TEST_F(EndLevelScreen, DoubleGoldGrantsTheAwardAgainAndSavesIt) {
  for (int award : {0, 40}) {
    SCOPED_TRACE(award);
    RunOutOfMoves();
    // The order matters: the attempt is ended as a loss first and marked as won afterwards, so the
    // win is what the reopened screen shows.
    Level().LevelFailed();
    Level().SetIsSuccess(true);
    Level().GoldAwardOnLevel = award;
    Save().SetGoldAmount(100 + award);  // the level's own award is in already
    Reopen(CanvasType::EndLevel);
    {
      testing_support::LogCapture capture;
      // A failed video leaves the success panel up and pays nothing; the gold comes from the
      // reward callback, called directly below.
      Screen().DoubleRewardAdButtonPress();
      EXPECT_EQ(capture.Messages(engine::LogLevel::Info), (std::vector<std::string>{"Double reward ad fail"}));
    }
    EXPECT_EQ(Panels(), (std::vector<std::string>{"SuccessUI"}));
    Screen().GetDoubleGold();
    EXPECT_EQ(Save().GoldAmount(), 100 + 2 * award);
    EXPECT_EQ(GoldOnFile(), 100 + 2 * award) << "on file before the player can quit";
    EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage}));
    RunFrames(2);
  }
}

// The win arrives while the offer of extra moves is already showing. The screen must change to the
// success panel instead of keeping the panel it opened with, and it must still be the one open
// screen at the end.
TEST_F(EndLevelScreen, GoalsFinishedAfterTheLastMoveRanOutShowTheWin) {
  RunOutOfMoves();
  ASSERT_EQ(Panels(), (std::vector<std::string>{"ExtraMoveUI"}));
  Level().LevelSuccess();  // the attempt's last effects complete the round's goals
  RunFrames(600);          // the round's end plays out
  EXPECT_TRUE(Save().GoldAmount() > 0) << "the level was won";
  EXPECT_EQ(Panels(), (std::vector<std::string>{"SuccessUI"}));
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::EndLevel}));
}

}  // namespace
