// A player that reads the state and taps: the first level of the sample content played to a win
// from a fresh data folder, and a level lost by spending every move on mismatches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "app/UiScriptCommands.h"
#include "core/save/DataManager.h"
#include "core/save/SaveFile.h"
#include "gameplay/level/LevelManager.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ui.h"
#include "tests/app/LevelBot.h"
#include "tests/app/TestDataFolder.h"
#include "tests/app/UiSight.h"
#include "tests/support/LogCapture.h"

namespace {

// A game on its own data folder with a fixed seed, driven by script lines. Tests act through Run,
// read the result through State, and leave the waiting and the choice of couples to the bot.
class ScriptedPlayer : public testing::Test {
 protected:
  using Prepare = void (*)(const testing_support::TestDataFolder& data, app::GameSettings& settings);
  explicit ScriptedPlayer(Prepare prepare = nullptr)
      : frontEnd(Settings(prepare), 60), runner(frontEnd, app::ScriptCommands::Default(), out, err) {}

  // Runs while frontEnd is being built, so it may use only members declared before it, which here
  // means data. The prepare hook comes last and can override the seed and folder set above it.
  app::GameSettings Settings(Prepare prepare) {
    app::GameSettings settings;
    settings.seed = 11;
    settings.dataDir = data.Path();
    if (prepare) prepare(data, settings);
    return settings;
  }
  void SetUp() override { ASSERT_TRUE(frontEnd.Boot()); }
  // A refused line is a fatal failure, but it returns from Run alone: the calling test goes on to
  // its next statement.
  void Run(const std::string& line) { ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str(); }
  // Reading the state also empties its log. WaitForInput and Shows read it too, so a test that
  // checks the log must do so in the first read after the lines it is about.
  app::Json State() { return frontEnd.GetGame().State(); }

  // The bot's patience and its eye for a couple.
  app::Json WaitForInput() { return bot.WaitForInput(); }
  // Needs a state whose level is not null: the bot looks up the round's board width by the stage,
  // level and round found there.
  std::optional<std::pair<int, int>> FindCouple(const app::Json& state) const { return bot.FindCouple(state); }

  // The file holds one JSON document per line, and the reports come back in the order they were
  // written. A line that doesn't parse throws and fails the test.
  std::vector<app::Json> ReadReports(const std::string& file) const {
    std::vector<app::Json> reports;
    std::istringstream lines(testing_support::ReadText(data.File(file)));
    for (std::string line; std::getline(lines, line);) reports.push_back(app::Json::parse(line));
    return reports;
  }

  // Two plain, unfrozen members of different couples. The first one found is the anchor and the
  // first later one with another ID completes the pair: IDs 7, 7, 3 on chairs 0, 1, 2 give (0, 2).
  // Comparing with the anchor alone is enough, for if all the others share its ID there is no
  // mismatch on the board.
  static std::optional<std::pair<int, int>> FindMismatch(const app::Json& board) {
    std::optional<int> first;
    int firstId = 0;
    for (const auto& chair : board) {
      const auto& member = chair["member"];
      if (member.is_null() || member["MemberType"] != "Default" || member["Stat"] == "Frozen") continue;
      if (!first) {
        first = chair["chairID"].get<int>();
        firstId = member["ID"];
      } else if (member["ID"] != firstId) {
        return std::make_pair(*first, chair["chairID"].get<int>());
      }
    }
    return std::nullopt;
  }

  // Spends moves on mismatches until the end-of-level screen opens.
  void SpendEveryMove() {
    for (int attempt = 0; attempt < 40; ++attempt) {
      const app::Json state = WaitForInput();
      // Checked before a pair is sought, because the board is still in the state under the end
      // screen and would offer more pairs to tap.
      if (state["screens"] == app::Json::array({"EndLevel"})) return;
      const auto pair = FindMismatch(state["board"]);
      ASSERT_TRUE(pair);
      Run("tap " + std::to_string(pair->first));
      Run("tap " + std::to_string(pair->second));
      Run("frames 30");
    }
    // Reached only when 40 pairs were tapped and the end screen never opened.
    FAIL() << "the moves never ran out";
  }
  // Plays couples until the level is over.
  void WinTheLevel() {
    int attempts = 0;
    // A won level turns null, which ends the loop. Running into the cap of 40 couples is not a
    // failure here, so the caller has to check that the level was won.
    for (app::Json state = WaitForInput(); !state["level"].is_null() && attempts < 40; state = WaitForInput()) {
      const auto couple = FindCouple(state);
      ASSERT_TRUE(couple);
      Run("tap " + std::to_string(couple->first));
      Run("tap " + std::to_string(couple->second));
      ++attempts;
    }
  }
  // Sets the amount outright in the live user data rather than adding to it, so a test can stand
  // exactly at a price or one below it.
  void SetGold(int gold) { Managers::Data::DataManager::Instance()->UserData()->SetGoldAmount(gold); }
  // Whether the open screen `screen` shows the element at `path`.
  bool Shows(const std::string& screen, const std::string& path) {
    // Both keys are looked up with contains, so a screen that isn't open gives false instead of an
    // error.
    const app::Json ui = State()["ui"];
    return ui.contains(screen) && ui[screen].contains(path);
  }

  // The order of these members matters: data comes before frontEnd, whose settings need the
  // folder's path, and the streams come before the runner that is given them. Destruction runs the
  // other way, so the folder object outlives the game.
  testing_support::TestDataFolder data;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  app::ScriptRunner runner;
  // The bot has a script runner of its own but shares this front end, so frames run by either one
  // advance the same game.
  testing_support::LevelBot bot{frontEnd};
};

TEST_F(ScriptedPlayer, WinsTheFirstLevelAndTheSaveShowsTheNextOne) {
  Run("boot");
  Run("frames 1");
  Run("play");
  int attempts = 0;
  for (app::Json state = WaitForInput(); !state["level"].is_null() && attempts < 40; state = WaitForInput()) {
    // An end screen while the level is still there means the moves ran out; after a win the level
    // is null and the loop has already stopped.
    ASSERT_NE(state["screens"], app::Json::array({"EndLevel"})) << "out of moves: " << state["level"].dump();
    const auto couple = FindCouple(state);
    ASSERT_TRUE(couple) << "no couple left on the board: " << state["board"].dump();
    Run("tap " + std::to_string(couple->first));
    Run("tap " + std::to_string(couple->second));
    ++attempts;
    // Only the first couple is checked for its score, while the level must still be in play to
    // show the count.
    if (attempts == 1) {
      const app::Json after = WaitForInput();
      ASSERT_FALSE(after["level"].is_null());
      EXPECT_GT(after["level"]["KissCountOnLevel"].get<int>(), 0) << "the first kiss scores";
    }
  }
  const app::Json state = State();
  EXPECT_TRUE(state["level"].is_null()) << "the level ended: " << state["level"].dump() << " " << state["board"].dump();
  EXPECT_EQ(state["screens"], app::Json::array({"EndLevel"}));
  // The number counts from 0, so 1 is the second level.
  EXPECT_EQ(state["save"]["StageData"][0]["InstantLevelNumber"], 1);
  // Read back from disk, not from the running game, to show that the win was saved without any
  // further command.
  const auto onFile = Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(data.Path()));
  ASSERT_TRUE(onFile.save);
  EXPECT_EQ(onFile.save->UserLevelData().StageData[0].InstantLevelNumber, 1) << "the level's end wrote the save";
  EXPECT_GT(onFile.save->GoldAmount(), 0) << "the level's gold was granted";
  EXPECT_EQ(onFile.save->HeartCount(), 5);
  // The product back end's file tells the run: app-open once, the tutorial's start and its two
  // first-round steps, and one pair of progress events per won round.
  const std::vector<app::Json> product = ReadReports("analytics/product.jsonl");
  std::vector<std::string> names;
  for (const app::Json& report : product) {
    if (report["kind"] != "event") continue;
    // Only tutorial steps carry their first parameter into the name. The value is dumped as JSON,
    // so a number gives "tutorial_step 1", while a string would bring its quotes along.
    names.push_back(report["name"].get<std::string>() +
                    (report["name"] == "tutorial_step" ? " " + report["params"][0]["v"].dump() : ""));
  }
  // The whole list is compared, so an extra, missing or reordered event fails. Both progress pairs
  // say level 1: the number is the level's, not the round's.
  EXPECT_EQ(names, (std::vector<std::string>{"app_open", "tutorial_begin", "tutorial_step 1", "tutorial_step 2",
                                             "progress_completion", "completed_lvl_1", "progress_completion",
                                             "completed_lvl_1"}));
  for (const app::Json& report : product) {
    if (report["name"] == "progress_completion") {
      EXPECT_EQ(report["params"][0], app::Json::parse(R"({"n":"progress_value","t":"s","v":"1"})"));
    }
  }
}

TEST_F(ScriptedPlayer, SpendingEveryMoveOnMismatchesEndsInFailure) {
  Run("boot");
  Run("frames 1");
  Run("play");
  for (int attempt = 0; attempt < 40; ++attempt) {
    const app::Json state = WaitForInput();
    if (state["screens"] == app::Json::array({"EndLevel"})) break;
    const auto pair = FindMismatch(state["board"]);
    ASSERT_TRUE(pair);
    Run("tap " + std::to_string(pair->first));
    Run("tap " + std::to_string(pair->second));
    Run("frames 30");
  }
  const app::Json state = State();
  EXPECT_EQ(state["screens"], app::Json::array({"EndLevel"}));
  // Unlike a win, running out of moves leaves the level in place under the end screen.
  ASSERT_FALSE(state["level"].is_null()) << "out of moves, the level waits for the player's choice";
  EXPECT_EQ(state["level"]["moves"], 0);
  // Declining the moves shows the failure notice, then the lives offer; giving up there loses
  // the level and costs a life.
  for (const char* path : {"Canvas/EndLevel/ExtraMoveUI/Box/NoThanks", "Canvas/EndLevel/FailureUI/Box/Continue",
                           "Canvas/EndLevel/ExtraHealthUI/Box/GiveUp"}) {
    // Clicked through the component, not by a script line, and no frame runs before the state is
    // read below: the last click alone must finish the loss.
    engine::SceneObject* button = frontEnd.GetGame().World().FindByPath(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<engine::UiButton>()->Click();
  }
  const app::Json after = State();
  EXPECT_TRUE(after["level"].is_null());
  EXPECT_EQ(after["save"]["HeartCount"], 4);
  // Still 0, so the lost level is the one to be played next.
  EXPECT_EQ(after["save"]["StageData"][0]["InstantLevelNumber"], 0);
}

// The loss flow as a player clicks it: the extra-moves offer bought with exactly its price, the
// failure notice at the second run-out, then giving up for a life.
TEST_F(ScriptedPlayer, LostLevelBuysMovesWithExactGoldThenGivesUpForALife) {
  Run("boot");
  Run("frames 1");
  Run("play");
  SpendEveryMove();
  ASSERT_TRUE(Shows("EndLevel", "EndLevel/ExtraMoveUI"));
  EXPECT_EQ(State()["ui"]["EndLevel"]["EndLevel/ExtraMoveUI/Box/Amount"], "+5");
  EXPECT_EQ(State()["ui"]["EndLevel"]["EndLevel/ExtraMoveUI/Box/MovesForGold/Price"], "150");
  // One below the price, then the price itself: the offer must refuse 149, and accept 150 and
  // leave 0.
  SetGold(149);
  Run("click EndLevel/ExtraMoveUI/Box/MovesForGold");
  EXPECT_EQ(State()["screens"], app::Json::array({"EndLevel"})) << "one gold short does nothing";
  SetGold(150);
  Run("click EndLevel/ExtraMoveUI/Box/MovesForGold");
  app::Json state = State();
  EXPECT_EQ(state["save"]["GoldAmount"], 0);
  EXPECT_EQ(state["screens"], app::Json::array({"InGame"}));
  EXPECT_EQ(state["level"]["moves"], 5) << "play resumes with the bought moves";
  // No frame or command runs between the purchase and this read, so the purchase itself must have
  // written the file.
  EXPECT_EQ(Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(data.Path())).save->GoldAmount(), 0)
      << "the spent gold is on file at once";

  // Spends the five bought moves. This time the failure notice comes up by itself, with no offer
  // to decline first.
  SpendEveryMove();
  EXPECT_TRUE(Shows("EndLevel", "EndLevel/FailureUI")) << "the second run-out shows the failure notice";
  EXPECT_FALSE(Shows("EndLevel", "EndLevel/ExtraMoveUI"));
  Run("click EndLevel/FailureUI/Box/Continue");
  EXPECT_TRUE(Shows("EndLevel", "EndLevel/ExtraHealthUI"));
  Run("click EndLevel/ExtraHealthUI/Box/GiveUp");
  state = State();
  EXPECT_EQ(state["screens"], app::Json::array({"Stage"}));
  EXPECT_EQ(state["save"]["HeartCount"], 4) << "giving up costs a life";
  EXPECT_EQ(state["ui"]["Stage"]["Stage/LivesPlate/Lives"], "4");
}

TEST_F(ScriptedPlayer, BuyingLivesOnTheLossChargesNoLifeAndTheStageShowsTheGoldLeft) {
  Run("boot");
  Run("frames 1");
  Run("play");
  SpendEveryMove();
  Run("click EndLevel/ExtraMoveUI/Box/NoThanks");
  Run("click EndLevel/FailureUI/Box/Continue");
  EXPECT_EQ(State()["ui"]["EndLevel"]["EndLevel/ExtraHealthUI/Box/LivesForGold/Amount"], "+5");
  EXPECT_EQ(State()["ui"]["EndLevel"]["EndLevel/ExtraHealthUI/Box/LivesForGold/Price"], "500");
  EXPECT_EQ(State()["ui"]["EndLevel"]["EndLevel/ExtraHealthUI/Box/LifeForVideo/Amount"], "+1");
  // Set before the click, so that the video button finds nothing to play and must leave the offer
  // open and the lives as they are.
  Run("ad unavailable");
  Run("click EndLevel/ExtraHealthUI/Box/LifeForVideo");
  EXPECT_TRUE(Shows("EndLevel", "EndLevel/ExtraHealthUI")) << "no video is ready: the offer stays";
  // More than the price, so that the rest can be seen: 620 - 500 = 120, in the save and on the
  // stage's plate.
  SetGold(620);
  Run("click EndLevel/ExtraHealthUI/Box/LivesForGold");
  const app::Json state = State();
  EXPECT_EQ(state["screens"], app::Json::array({"Stage"}));
  // The count reads 5, not the 4 that giving up leaves.
  EXPECT_EQ(state["save"]["HeartCount"], 5) << "bought lives make the loss free";
  EXPECT_EQ(state["save"]["GoldAmount"], 120);
  EXPECT_EQ(state["ui"]["Stage"]["Stage/GoldPlate/Gold"], "120");
}

// After a won level the stage screen streams one kiss per 20 of the level's, 10 to 50, into the
// slider, which ends on the next level's share of the stage.
TEST_F(ScriptedPlayer, WonLevelStreamsKissesIntoTheStageSlider) {
  Run("boot");
  Run("frames 1");
  Run("play");
  WinTheLevel();
  ASSERT_TRUE(Shows("EndLevel", "EndLevel/SuccessUI"));
  // Taken from the level manager, because the state's level is null once the level is won.
  const int kisses = Managers::Level::LevelManager::Instance()->KissCountOnLevel;
  // The division drops the remainder before the limits apply: 130 kisses give 6, raised to 10; 719
  // give 35; 2000 give 100, cut to 50.
  const int expected = std::clamp(kisses / 20, 10, 50);
  const app::Json won = State();
  EXPECT_EQ(won["ui"]["EndLevel"]["EndLevel/SuccessUI/Box/Gold"],
            std::to_string(Managers::Level::LevelManager::Instance()->GoldAwardOnLevel));
  Run("ad unavailable");
  Run("click EndLevel/SuccessUI/Box/DoubleReward");
  EXPECT_TRUE(Shows("EndLevel", "EndLevel/SuccessUI")) << "no video is ready: the panel stays";
  Run("click EndLevel/SuccessUI/Box/Continue");
  Run("frames 1");
  app::Json state = State();
  EXPECT_EQ(state["screens"], app::Json::array({"Stage"}));
  EXPECT_EQ(state["ui"]["Stage"]["Stage/GoldPlate/Gold"], std::to_string(state["save"]["GoldAmount"].get<int>()));
  // The label counts from 1, where the save's number for the same level is 1 counted from 0.
  EXPECT_EQ(state["ui"]["Stage"]["Stage/Level"], "2");
  // Allows 0.1 s for each kiss and one second more for the last to land: 2 s for 10 kisses, 6 s
  // for 50.
  Run("wait " + std::to_string(expected * 0.1 + 1.0));
  state = State();
  EXPECT_EQ(state["stage"]["kissStream"]["made"], expected);
  EXPECT_EQ(state["stage"]["kissStream"]["flying"], 0) << "every kiss landed";
  // The level count comes from the loaded content, so the expected share follows it: one level won
  // out of four would put the slider at 0.25.
  const auto levels = frontEnd.GetGame().Content().stages[0].levelData.size();
  EXPECT_NEAR(state["stage"]["slider"].get<double>(), 1.0 / static_cast<double>(levels), 1e-4);
}

TEST_F(ScriptedPlayer, LanguageCommandSwitchesEveryShownTextAndKeepsTheChoice) {
  Run("boot");
  Run("frames 1");
  Run("language tr");
  // Read with no frame in between: the texts already on screen must change within the command
  // itself.
  app::Json state = State();
  EXPECT_EQ(state["ui"]["Stage"]["Stage/PlayButton/Label"], "OYNA");
  EXPECT_EQ(state["ui"]["Stage"]["Stage/StageName"], "İLK ADIMLAR");
  EXPECT_EQ(state["prefs"]["language"], "tr");
  Run("play");
  EXPECT_EQ(State()["ui"]["InGame"]["InGame/KissPlate/KissLabel"], "ÖPÜCÜK") << "a screen opened later too";
  Run("language en");
  EXPECT_EQ(State()["ui"]["InGame"]["InGame/KissPlate/KissLabel"], "KISSES");
  // Goes to the runner directly, since the refusal is what is expected here and Run would turn it
  // into a failure.
  EXPECT_FALSE(runner.RunLine("language de"));
}

// The first lesson's card and its sliding guide belong to play: the out-of-moves screen covers
// them whole, to the eye and to a finger, and the moves bought there bring the lesson back where
// it was, still working.
TEST_F(ScriptedPlayer, TheOutOfMovesScreenHidesTheFirstLessonUntilMovesAreBought) {
  Run("boot");
  Run("frames 1");
  Run("play");
  // A copy of the whole tutorial state, compared as one value later, so any change to the lesson
  // while it is covered shows up.
  const app::Json lesson = WaitForInput()["tutorial"];
  ASSERT_EQ(lesson["panel"], "Tutorial/FirstRound");
  engine::World& world = frontEnd.GetGame().World();
  // These references are held to the end of the test, so later reads of the guide's position see
  // it live.
  const engine::UiElement& card = *world.FindByPath("Canvas/Tutorial/FirstRound")->GetComponent<engine::UiElement>();
  const engine::UiElement& guide =
      *world.FindByPath("Canvas/Tutorial/FirstRound/Guide")->GetComponent<engine::UiElement>();
  const engine::UiElement& mask =
      *world.FindByPath("Canvas/Tutorial/FirstRound/Guide/Ring")->GetComponent<engine::UiElement>();
  const auto drawnOver = [&](const engine::UiElement& element) {
    return testing_support::DrawnOverCentreOf(world, element);
  };
  // The path of whatever would take a press at the element's centre. With nothing there it gives a
  // word that matches no path, so the check fails with a readable message instead of a null
  // access.
  const auto pressedAt = [&](const engine::UiElement& element) -> std::string {
    const engine::UiElement* top = engine::Ui::HitTest(world, app::UiCentre(element));
    return top ? top->GetObject().Path() : "nothing";
  };
  for (const engine::UiElement* part : {&card, &guide, &mask})
    EXPECT_THAT(drawnOver(*part), testing::StartsWith("Canvas/Tutorial/FirstRound")) << part->GetObject().Path();

  SpendEveryMove();
  ASSERT_TRUE(Shows("EndLevel", "EndLevel/ExtraMoveUI"));
  EXPECT_EQ(State()["tutorial"], lesson) << "covered, the lesson itself is untouched";
  // Three separate things are asked of each part: it is not drawn, the offer is what is seen in
  // its place, and the offer takes a press there.
  for (const engine::UiElement* part : {&card, &guide, &mask}) {
    EXPECT_FALSE(testing_support::IsDrawn(world, *part)) << part->GetObject().Path();
    EXPECT_THAT(drawnOver(*part), testing::StartsWith("Canvas/EndLevel/ExtraMoveUI")) << part->GetObject().Path();
    EXPECT_THAT(pressedAt(*part), testing::StartsWith("Canvas/EndLevel/ExtraMoveUI")) << part->GetObject().Path();
  }
  // Copied by value, unlike the reference it is read from, to be the fixed point for both later
  // checks: the same x after the purchase, a greater x once a couple is matched.
  const engine::Vec2 guideAt = guide.anchoredPosition;

  SetGold(150);
  Run("click EndLevel/ExtraMoveUI/Box/MovesForGold");
  ASSERT_EQ(State()["screens"], app::Json::array({"InGame"}));
  EXPECT_EQ(State()["tutorial"], lesson);
  for (const engine::UiElement* part : {&card, &guide, &mask})
    EXPECT_THAT(drawnOver(*part), testing::StartsWith("Canvas/Tutorial/FirstRound")) << part->GetObject().Path();
  EXPECT_EQ(guide.anchoredPosition.x, guideAt.x) << "the guide is where it was";

  // The lesson goes on with play: the first couple matched sets the guide sliding.
  const auto couple = FindCouple(WaitForInput());
  ASSERT_TRUE(couple);
  Run("tap " + std::to_string(couple->first));
  Run("tap " + std::to_string(couple->second));
  Run("frames 120");
  EXPECT_EQ(State()["tutorial"]["panel"], "Tutorial/FirstRound");
  EXPECT_GT(guide.anchoredPosition.x, guideAt.x) << "the guide slides towards the second member";
}

// A press under the out-of-moves screen goes to the screen, as a finger's would: a scripted tap
// on a couple there spends no move below 0 and picks nobody.
TEST_F(ScriptedPlayer, ATapUnderTheOutOfMovesScreenReachesNoChair) {
  Run("boot");
  Run("frames 1");
  Run("play");
  app::Json state = WaitForInput();
  // Spends the moves as SpendEveryMove does, but keeps the last state, which is needed below to
  // find a couple on the covered board.
  for (int attempt = 0; attempt < 40 && state["screens"] != app::Json::array({"EndLevel"}); ++attempt) {
    const auto pair = FindMismatch(state["board"]);
    ASSERT_TRUE(pair);
    Run("tap " + std::to_string(pair->first));
    Run("tap " + std::to_string(pair->second));
    Run("frames 30");
    state = WaitForInput();
  }
  ASSERT_EQ(state["screens"], app::Json::array({"EndLevel"}));
  // A couple can still be found because the lost level is not null and its board is still
  // reported.
  const auto couple = FindCouple(state);
  ASSERT_TRUE(couple);
  Run("tap " + std::to_string(couple->first));
  Run("tap " + std::to_string(couple->second));
  Run("tap-monitor");
  Run("frames 60");
  const app::Json after = State();
  // A mismatch or a match taken here would have spent a move, so the count has to stay at exactly
  // 0.
  EXPECT_EQ(after["level"]["moves"], 0);
  EXPECT_EQ(after["level"]["rooms"], app::Json::array({nullptr, nullptr})) << "nobody was picked";
  EXPECT_EQ(after["screens"], app::Json::array({"EndLevel"}));
  const std::string taken = "EndLevel/ExtraMoveUI, a screen over the stadium, takes the press";
  // The log was emptied by the last wait, so it holds these three refusals in the order of the
  // commands and nothing else.
  EXPECT_EQ(after["log"],
            app::Json::array({"tap " + std::to_string(couple->first) + ": " + taken,
                              "tap " + std::to_string(couple->second) + ": " + taken, "tap-monitor: " + taken}));
}

// The state's log holds what went wrong since the previous state line: warnings and errors, and
// why a tap did nothing.
TEST_F(ScriptedPlayer, TheStateLogSaysWhyATapDidNothing) {
  Run("boot");
  Run("frames 1");
  Run("play");
  // Few enough frames that the round's intro still holds its lock when the tap below arrives.
  Run("frames 2");
  (void)State();  // empties the log
  Run("tap 0");
  // A tap is taken in the next frame's input, so its refusal is logged only after this frame.
  Run("frames 1");
  EXPECT_EQ(State()["log"], app::Json::array({"tap 0: input is locked by [4]"})) << "the round's intro";
  EXPECT_EQ(State()["log"], app::Json::array()) << "each line is shown once";

  // Of the two lines only the warning may reach the state's log, with its level in front.
  engine::Log::Warning("a warning");
  engine::Log::Info("an info line");
  EXPECT_EQ(State()["log"], app::Json::array({"warning: a warning"}));
}

// A player whose first level asks for ten kisses in its first round, with remote values that
// leave the level three moves.
class PlayerWithTenKissesToGo : public ScriptedPlayer {
 protected:
  // The name here means the static function below, which hides the base's type of the same name.
  // It has to be static because the base calls it while it is being built, before this class's own
  // part exists.
  PlayerWithTenKissesToGo() : ScriptedPlayer(&Prepare) {}

  static void Prepare(const testing_support::TestDataFolder& data, app::GameSettings& settings) {
    const std::filesystem::path content = data.File("content");
    // The content is copied into the test's own folder, so the edit below never touches the files
    // other tests load.
    std::filesystem::copy(VELMORA_DEFAULT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string stage = (content / "stages" / "stage-0.json").string();
    std::string text = testing_support::ReadText(stage);
    const std::string four = R"("missions": [{"missionType": "Kiss", "count": 4}])";
    // The goal is matched as exact text, spaces included, and only its first occurrence is
    // changed. If the content is written differently, the assertion below reports it rather than
    // letting the test play with four kisses.
    const auto at = text.find(four);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, four.size(), R"("missions": [{"missionType": "Kiss", "count": 10}])");
    testing_support::WriteText(stage, text);
    settings.contentDir = content.string();
    // Overrides the move count of the level with ID 1 only; the test reads it back as 3 at the
    // level's start.
    testing_support::WriteText(data.File("remote.json"), R"({"LevelConfigs": [{"ID": 1, "MoveCount": 3}]})");
    settings.boot.remoteFile = data.File("remote.json");
  }
};

// The remote moves apply at the level start, and the lost round reports its open goal, whose
// count ends in 0, under its place in the list.
TEST_F(PlayerWithTenKissesToGo, LosingReportsEveryOpenGoal) {
  Run("boot");
  Run("frames 1");
  Run("play");
  const app::Json state = WaitForInput();
  ASSERT_FALSE(state["level"].is_null());
  EXPECT_EQ(state["level"]["moves"], 3);
  SpendEveryMove();
  for (const char* path : {"Canvas/EndLevel/ExtraMoveUI/Box/NoThanks", "Canvas/EndLevel/FailureUI/Box/Continue",
                           "Canvas/EndLevel/ExtraHealthUI/Box/GiveUp"}) {
    engine::SceneObject* button = frontEnd.GetGame().World().FindByPath(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<engine::UiButton>()->Click();
  }
  const std::vector<app::Json> written = ReadReports("analytics/product.jsonl");
  const auto fail = std::find_if(written.begin(), written.end(),
                                 [](const app::Json& report) { return report["name"] == "progress_fail"; });
  ASSERT_NE(fail, written.end());
  // Mismatches bring no kisses, so the score is 0, and no moves were bought, so revive_count is 0.
  // The goal is named by its kind and its full count, the 10 set in Prepare.
  EXPECT_EQ((*fail)["params"], app::Json::parse(R"([{"n":"progress_value","t":"s","v":"1"},
      {"n":"revive_count","t":"i","v":0},{"n":"score","t":"i","v":0},
      {"n":"unreached_target_1","t":"s","v":"kiss_10"}])"));
  // The event named after the level must be the very next report; the end is ruled out before it
  // is read.
  ASSERT_NE(fail + 1, written.end());
  EXPECT_EQ((*(fail + 1))["name"], "failed_lvl_1");
}

}  // namespace
