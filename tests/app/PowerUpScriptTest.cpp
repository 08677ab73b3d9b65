// The power-ups and the power-up lessons as a script plays them: through the developer panel,
// the lesson panel and the in-game buttons, checked on the state the script prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/features/PowerUpController.h"
#include "headless/HeadlessFrontEnd.h"
#include "tests/app/ScriptedGame.h"
#include "tests/app/UiSight.h"

namespace {

class PowerUpScript : public testing_support::ScriptedGame<> {
 protected:
  PowerUpScript() : ScriptedGame(8) {}

  // Through the panel to level `level` of stage `stage` (options from 0), then PLAY.
  void JumpAndPlay(int stage, int level) {
    for (const std::string line : {"boot", "frames 1", "click Debug/Open", "click Debug/Panel/ChooseLevel"}) Run(line);
    Run("select Debug/Levels/Stage " + std::to_string(stage));
    Run("select Debug/Levels/Level " + std::to_string(level));
    if (level == 0) Run("click Debug/Levels/Back");  // the option already shown: picking it changes nothing
    for (const std::string line : {"click Debug/Panel/Jump", "frames 120", "play", "frames 400"}) Run(line);
  }
  void UsePanel(const std::string& button) {
    Run("click Debug/Open");
    Run("click Debug/Panel/" + button);
    if (button != "RoundComplete") Run("click Debug/Panel/Close");
    else Run("click Debug/Open");
  }
  static std::optional<int> Find(const app::Json& state, const std::string& type, const std::string& stat) {
    for (const auto& chair : state["board"])
      if (!chair["member"].is_null() && chair["member"]["MemberType"] == type && chair["member"]["Stat"] == stat &&
          chair["ChairType"] == "Default")
        return chair["chairID"].get<int>();
    return std::nullopt;
  }
  static const app::Json& Member(const app::Json& state, int chairID) { return state["board"][chairID]["member"]; }
};

TEST_F(PowerUpScript, LevelThreesLessonLocksTheBoardTopsUpAndArmsTheShuffle) {
  JumpAndPlay(0, 2);
  app::Json state = State();
  ASSERT_EQ(state["level"]["levelID"], 3);
  EXPECT_EQ(state["tutorial"], (app::Json{{"type", "Shuffle"}, {"panel", "Tutorial/Shuffle"}, {"locked", true}}));
  EXPECT_EQ(state["powerUps"]["shuffleCount"], 10) << "the taught stock is topped up";
  const int chair = *Find(state, "Default", "Default");
  Run("tap " + std::to_string(chair));
  Run("frames 1");  // the tap is taken in the next frame's input phase
  EXPECT_EQ(State()["level"]["rooms"], app::Json::array({nullptr, nullptr})) << "the board takes no taps";
  Run("click " + state["tutorial"]["panel"].get<std::string>());  // the state names what click takes
  state = State();
  EXPECT_EQ(state["tutorial"]["locked"], false);
  EXPECT_TRUE(state["tutorial"]["panel"].is_null());
  EXPECT_EQ(state["powerUps"]["armed"], "Shuffle");
}

// Level 4's lesson, as a newcomer goes at it: CUPID pressed before the card is the card's tap, and
// the member tapped next turns its block into cupids.
TEST_F(PowerUpScript, TheTaughtButtonPressedBeforeTheCardArmsItAndTheNextTapFiresIt) {
  JumpAndPlay(0, 3);
  app::Json state = State();
  ASSERT_EQ(state["level"]["levelID"], 4);
  ASSERT_EQ(state["tutorial"]["panel"], "Tutorial/Cupid");
  Run("click InGame/PowerUps/CupidArrow");
  state = State();
  EXPECT_EQ(state["powerUps"]["armed"], "CupidArrow");
  EXPECT_EQ(state["tutorial"]["locked"], false);
  EXPECT_TRUE(state["tutorial"]["panel"].is_null());
  const int target = *Find(state, "Default", "Default");
  Run("tap " + std::to_string(target));
  Run("frames 80");
  state = State();
  EXPECT_EQ(Member(state, target)["Stat"], "Cupid");
  EXPECT_EQ(state["powerUps"]["cupidArrowCount"], 9);
}

// The settings opened over a lesson that holds the board hide its card and keep its taps; closed,
// they give the lesson back as it was.
TEST_F(PowerUpScript, TheSettingsOverALessonHideItsCardUntilTheyClose) {
  JumpAndPlay(0, 2);
  const app::Json lesson = State()["tutorial"];
  ASSERT_EQ(lesson["panel"], "Tutorial/Shuffle");
  engine::World& world = frontEnd.GetGame().World();
  const auto& card = *world.FindByPath("Canvas/Tutorial/Shuffle")->GetComponent<engine::UiElement>();
  Run("click InGame/SettingsButton");
  ASSERT_EQ(State()["screens"], app::Json::array({"Settings"}));
  EXPECT_FALSE(testing_support::IsDrawn(world, card)) << "not even through the shade beside the box";
  EXPECT_THAT(testing_support::DrawnOverCentreOf(world, card), testing::StartsWith("Canvas/Settings/"));
  EXPECT_FALSE(runner.RunLine("click Tutorial/Shuffle")) << "the card takes no tap under the settings";
  EXPECT_EQ(State()["tutorial"], lesson);
  Run("click Settings/Box/Close");
  ASSERT_EQ(State()["screens"], app::Json::array({"InGame"}));
  EXPECT_TRUE(testing_support::IsDrawn(world, card));
  EXPECT_THAT(testing_support::DrawnOverCentreOf(world, card), testing::StartsWith("Canvas/Tutorial/Shuffle"));
  EXPECT_EQ(State()["tutorial"], lesson);
  Run("click Tutorial/Shuffle");
  EXPECT_EQ(State()["powerUps"]["armed"], "Shuffle");
}

TEST_F(PowerUpScript, EachPowerUpWorksFromItsButton) {
  JumpAndPlay(1, 0);  // level 5: the seal lesson, ice, honey and coal; then an egg in round 2
  app::Json state = State();
  ASSERT_EQ(state["level"]["levelID"], 5);
  Run("click Tutorial/Seal");
  ASSERT_EQ(State()["powerUps"]["armed"], "Seal");

  // Seal on ice: one spent at the strike, the ice gone after the hammer.
  const int ice = *Find(state, "Default", "Frozen");
  Run("tap " + std::to_string(ice));
  Run("frames 1");  // the tap is taken in the next frame's input phase
  state = State();
  EXPECT_EQ(state["powerUps"]["sealCount"], 9);
  EXPECT_EQ(Member(state, ice)["Stat"], "Frozen") << "the hammer is still in the air";
  EXPECT_TRUE(state["ui"]["InGame"].contains("InGame/Effects/Hammer"));
  Run("frames 40");
  EXPECT_EQ(Member(State(), ice)["Stat"], "Default");
  Run("frames 6");  // the swing, its bounce and its fade are over by 0.75 s
  EXPECT_FALSE(State()["ui"]["InGame"].contains("InGame/Effects/Hammer")) << "no hammer outlives its strike";

  UsePanel("PowerUps");
  state = State();
  EXPECT_EQ(state["powerUps"]["shuffleCount"], 10);

  // Shuffle: members change seats, no move is spent.
  const int moves = state["level"]["moves"];
  Run("click InGame/PowerUps/Shuffle");
  EXPECT_EQ(State()["powerUps"]["armed"], "Shuffle");
  Run("tap " + std::to_string(*Find(state, "Default", "Default")));
  Run("frames 1");  // the tap is taken in the next frame's input phase
  app::Json shuffled = State();
  int moved = 0;
  for (std::size_t k = 0; k < state["board"].size(); ++k)
    if (!state["board"][k]["member"].is_null() && !shuffled["board"][k]["member"].is_null() &&
        state["board"][k]["member"]["ID"] != shuffled["board"][k]["member"]["ID"])
      ++moved;
  EXPECT_GT(moved, 4);
  EXPECT_EQ(shuffled["level"]["moves"], moves);
  EXPECT_EQ(shuffled["powerUps"]["shuffleCount"], 9);
  EXPECT_TRUE(shuffled["powerUps"]["armed"].is_null());

  // Cupid Arrow: the tapped member and its plain neighbours turn cupid after a second.
  Run("click InGame/PowerUps/CupidArrow");
  const int target = *Find(shuffled, "Default", "Default");
  Run("tap " + std::to_string(target));
  Run("frames 1");  // the tap is taken in the next frame's input phase
  Run("frames 70");
  state = State();
  EXPECT_EQ(Member(state, target)["Stat"], "Cupid");
  EXPECT_EQ(Member(state, target)["ID"], -5);
  EXPECT_GT(state["powerUps"]["cupidList"].size(), 1u);
  EXPECT_EQ(state["powerUps"]["cupidArrowCount"], 9);

  // The next round has an egg: the seal has nothing to strike there, so it stays armed.
  UsePanel("RoundComplete");
  for (int i = 0; i < 100 && (State()["level"]["round"] != 1 || !State()["level"]["InteractivityLockerList"].empty());
       ++i)
    Run("frames 10");
  state = State();
  ASSERT_EQ(state["level"]["round"], 1);
  const std::optional<int> egg = Find(state, "Egg", "Default");
  ASSERT_TRUE(egg) << state["board"].dump();
  const int seals = state["powerUps"]["sealCount"];
  Run("click InGame/PowerUps/Seal");
  Run("tap " + std::to_string(*egg));
  Run("frames 1");  // the tap is taken in the next frame's input phase
  Run("frames 40");
  state = State();
  EXPECT_EQ(state["powerUps"]["sealCount"], seals);
  EXPECT_EQ(state["powerUps"]["armed"], "Seal");
  EXPECT_EQ(state["log"], app::Json::array());
}

// An armed button grows inside its own place in the row, over no other control (the settings
// button, its neighbours, the hint it shows, the DEV button), and a gift of stock while it is armed
// keeps its look; every button's texts stay on its face.
TEST_F(PowerUpScript, AnArmedButtonStaysInsideTheRowAndAGiftOfStockKeepsItsLook) {
  JumpAndPlay(1, 0);
  Run("click Tutorial/Seal");
  Run("click InGame/PowerUps/Seal");  // disarms: every button at rest
  UsePanel("PowerUps");               // stock for the two not taught yet
  Run("frames 30");
  engine::World& world = frontEnd.GetGame().World();
  const auto rect = [&](const std::string& path) {
    const engine::SceneObject* object = world.FindByPath("Canvas/" + path);
    const auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    EXPECT_NE(element, nullptr) << path;
    return element ? element->Rect() : engine::UiRect{};
  };
  const auto inside = [](const engine::UiRect& inner, const engine::UiRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  const auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const std::vector<std::string> types{"Shuffle", "CupidArrow", "Seal"};
  const float rest = rect("InGame/PowerUps/Shuffle").width;
  const engine::UiRect row = rect("InGame/PowerUps");
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    const std::string armed = "InGame/PowerUps/" + type;
    Run("click " + armed);
    Run("frames 30");  // the resize takes a third of a second
    ASSERT_EQ(State()["powerUps"]["armed"], type);
    const auto check = [&] {
      const engine::UiRect face = rect(armed);
      EXPECT_GT(face.width, rest) << "it looks armed";
      EXPECT_TRUE(inside(face, row));
      std::vector<std::string> others{"InGame/SettingsButton",
                                      "InGame/MovesPlate",
                                      "InGame/KissPlate",
                                      "InGame/LevelPlate",
                                      "InGame/PowerUpHints/" + type + "Hint",
                                      "Debug/Open"};
      for (const std::string& other : types)
        if (other != type) others.push_back("InGame/PowerUps/" + other);
      for (const std::string& other : others) EXPECT_FALSE(overlap(face, rect(other))) << other;
      // Every button's name and count are written inside its face, the armed one's and the shrunk
      // ones' alike (the window's text check measures them in these boxes).
      for (const std::string& button : types) {
        const std::string path = "InGame/PowerUps/" + button;
        for (const char* text : {"/Label", "/Count"})
          EXPECT_TRUE(inside(rect(path + text), rect(path))) << path << text;
      }
    };
    check();
    UsePanel("PowerUps");  // +10 of each: the buttons refresh
    Run("frames 30");
    ASSERT_EQ(State()["powerUps"]["armed"], type);
    check();
    Run("click " + armed);  // disarm for the next
    Run("frames 30");
  }
}

// A jump in the middle of a round rebuilds the scene: nothing of the old controllers stays on the
// hooks, and the new round starts idle.
TEST_F(PowerUpScript, AJumpMidRoundLeavesNoHandlerOfTheOldScene) {
  using Managers::PowerUp::PowerUpController;
  JumpAndPlay(1, 0);
  Run("click Tutorial/Seal");
  ASSERT_EQ(PowerUpController::UnTouchableChairClick.Count(), 1u);
  JumpAndPlay(2, 0);
  EXPECT_EQ(State()["level"]["levelID"], 8);
  EXPECT_EQ(PowerUpController::UnTouchableChairClick.Count(), 0u);
  EXPECT_EQ(PowerUpController::ChairClick.Count(), 0u);
  EXPECT_EQ(PowerUpController::CupidsMatched.Count(), 1u) << "the new round's own subscription only";
  EXPECT_EQ(State()["save"]["HeartCount"], 5) << "the jump charged no life";
}

}  // namespace
