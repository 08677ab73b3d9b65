// `--developer` builds the developer panel into the game scene; without it a player finds none.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "headless/HeadlessFrontEnd.h"
#include "tests/app/ScriptedGame.h"

namespace {

// Brings a scripted game to the game scene and runs one frame there before the test body starts,
// with or without the developer option.
class Run : public testing_support::ScriptedGame<> {
 protected:
  explicit Run(bool developer) : ScriptedGame(3, developer) {}
  void SetUp() override {
    ScriptedGame::SetUp();
    // After a fatal failure in SetUp gtest skips the test body, so no test runs in a game that is
    // still booting.
    ASSERT_TRUE(app::RunUntilGameScene(frontEnd));
    frontEnd.RunFrames(1);
  }
};

// Run is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class DeveloperOption : public Run, public testing::WithParamInterface<bool> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so it can be read this early.
  DeveloperOption() : Run(GetParam()) {}
};

class DeveloperRun : public Run {
 protected:
  DeveloperRun() : Run(true) {}
};

TEST_P(DeveloperOption, ShowsThePanelOnlyWhenAsked) {
  // The click doubles as the search for the panel: the line must fail in a player's run.
  const engine::Status opened = runner.RunLine("click Debug/Open");
  EXPECT_EQ(static_cast<bool>(opened), GetParam());
  EXPECT_EQ(frontEnd.GetGame().State()["debug"]["developer"], GetParam());
}

TEST_F(DeveloperRun, ThePaperBagToggleSetsTheModeTheEventReads) {
  ASSERT_TRUE(runner.RunLine("click Debug/Open"));
  ASSERT_TRUE(runner.RunLine("toggle Debug/Panel/PaperBagMode off")) << err.str();
  const app::Json debug = frontEnd.GetGame().State()["debug"];
  // One toggle has to turn both entries off.
  EXPECT_EQ(debug["IsMainPaperBagMode"], false);
  EXPECT_EQ(debug["FallInLovesCanMakeOthersToo"], false);
}

// JUMP TO LEVEL with nothing chosen starts the saved level again, wherever the player is.
TEST_F(DeveloperRun, AJumpWithNothingChosenStaysOnTheSavedLevel) {
  // The labels carry the saved numbers: "Stage 1" gives CurrentStage 1 and "Level 1" gives
  // InstantLevelNumber 1. Both differ from a new save's 0, so a second jump that fell back to the
  // start would show.
  for (const char* line : {"click Debug/Open", "click Debug/Panel/ChooseLevel", "select Debug/Levels/Stage 1",
                           "select Debug/Levels/Level 1", "click Debug/Panel/Jump", "frames 120"})
    ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str();
  app::Json save = frontEnd.GetGame().State()["save"];
  ASSERT_EQ(save["CurrentStage"], 1);
  ASSERT_EQ(save["StageData"][1]["InstantLevelNumber"], 1);
  for (const char* line : {"click Debug/Open", "click Debug/Panel/Jump", "frames 120"})
    ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str();
  save = frontEnd.GetGame().State()["save"];
  EXPECT_EQ(save["CurrentStage"], 1);
  EXPECT_EQ(save["StageData"][1]["InstantLevelNumber"], 1);
  EXPECT_EQ(frontEnd.GetGame().World().ActiveSceneIndex(), 1) << "the jump started the game again";
}

// The wipe takes the chosen language with the rest of the preferences: every text is English again
// at once, and after the restart.
TEST_F(DeveloperRun, AWipeBringsTheTextsBackToEnglishAtOnce) {
  ASSERT_TRUE(runner.RunLine("language tr"));
  // Proves that the Turkish text was on screen; otherwise the English checks below could pass
  // without the wipe doing anything.
  ASSERT_EQ(frontEnd.GetGame().State()["ui"]["Stage"]["Stage/PlayButton/Label"], "OYNA");
  ASSERT_TRUE(runner.RunLine("click Debug/Open"));
  ASSERT_TRUE(runner.RunLine("click Debug/Panel/ResetData")) << err.str();
  // No frame runs between the wipe and this state, which is what "at once" means here. The 120
  // frames further down cover the restart.
  app::Json state = frontEnd.GetGame().State();
  EXPECT_EQ(state["settings"]["language"], "en");
  EXPECT_EQ(state["ui"]["Stage"]["Stage/PlayButton/Label"], "PLAY");
  ASSERT_TRUE(runner.RunLine("frames 120"));
  state = frontEnd.GetGame().State();
  ASSERT_EQ(frontEnd.GetGame().World().ActiveSceneIndex(), 1);
  EXPECT_EQ(state["ui"]["Stage"]["Stage/PlayButton/Label"], "PLAY");
  EXPECT_EQ(state["ui"]["Stage"]["Stage/StageName"], "FIRST STEPS");
}

// The generator names the runs by role, so a failure reads ShowsThePanelOnlyWhenAsked/Developer
// and not /0.
INSTANTIATE_TEST_SUITE_P(Runs, DeveloperOption, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? "Developer" : "Player";
                         });

TEST(DeveloperCommandLine, TakesTheOption) {
  const auto options = app::ParseCommandLine({"--headless", "--developer"});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->developer);
  EXPECT_FALSE(app::ParseCommandLine({"--headless"})->developer);
}

}  // namespace
