// The script commands every front end understands.
#include <cmath>
#include <ostream>

#include "app/Game.h"
#include "app/GameScene.h"
#include "app/PointerCommand.h"
#include "app/ScreenState.h"
#include "app/Script.h"
#include "app/ScriptTap.h"
#include "app/UiScriptCommands.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/match/MonitorClickListener.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Gyroscope.h"
#include "platform/engine/Physics.h"
#include "platform/sdk/SimAdNetwork.h"
#include "screens/CanvasManager.h"
#include "screens/StageCanvas.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAd.h"

namespace app {
namespace {

engine::Status Frames(ScriptContext& context, const std::vector<std::string>& args) {
  auto frames = ParseCount(args[0], "a frame count");
  if (!frames) return frames.GetError();
  context.host.RunFrames(*frames);
  return {};
}

// Runs the frames that cover the seconds at the fixed step; real time, so it also advances while
// game time stands still.
engine::Status Wait(ScriptContext& context, const std::vector<std::string>& args) {
  auto seconds = ParseSeconds(args[0], false);
  if (!seconds) return seconds.GetError();
  const double step = context.host.FrameStep();
  const double frames = std::ceil(*seconds / step - engine::kTimeEpsilon);
  if (frames > kMostFrames)
    return engine::Error{"wait covers at most " + std::to_string(kMostFrames) + " frames (" +
                         std::to_string(static_cast<long long>(kMostFrames * step)) + " s at this frame rate), not " +
                         Quoted(args[0])};
  context.host.RunFrames(static_cast<int>(std::max(frames, 0.0)));
  return {};
}

engine::Status Boot(ScriptContext& context, const std::vector<std::string>&) {
  if (!RunUntilGameScene(context.host)) return engine::Error{"the game scene did not load within 30 s"};
  return {};
}

engine::Status Clock(ScriptContext& context, const std::vector<std::string>& args) {
  auto seconds = ParseSeconds(args[0], true);
  if (!seconds) return seconds.GetError();
  const double shift = context.clockShift + *seconds;
  if (std::abs(shift) > kMostClockShiftSeconds)
    return engine::Error{"clock moves the wall clock at most 100 years (" +
                         std::to_string(static_cast<long long>(kMostClockShiftSeconds)) +
                         " s) either way, all clock lines together; " + Quoted(args[0]) + " would take it past that"};
  context.clockShift = shift;
  context.host.GetGame().World().Wall().Advance(*seconds);
  return {};
}

// Sets how the next ad ends.
engine::Status Ad(ScriptContext& context, const std::vector<std::string>& args) {
  const auto outcome = sdk::ParseAdOutcome(args[0]);
  if (!outcome) return engine::Error{"ad needs watched|early|showfail|late|unavailable, not '" + args[0] + "'"};
  context.host.GetGame().Ads().ScriptNext(*outcome);
  return {};
}

// Asks for an interstitial as the game would at a level end. The state's log says what the request
// came to ("interstitial: shown", "interstitial: not shown (spacing)") and, when a shown one closes,
// "interstitial: completed".
engine::Status Interstitial(ScriptContext& context, const std::vector<std::string>&) {
  const auto* manager = AdPack::AdManager::Instance();
  auto* interstitial = manager ? manager->Interstitial() : nullptr;
  if (!interstitial) return engine::Error{"the game scene has no interstitial"};
  StateLog* notes = &context.host.GetGame().Notes();
  const auto decision = interstitial->Show([notes] { notes->Note("interstitial: completed"); });
  const std::string name = AdPack::InterstitialAd::DecisionName(decision);
  notes->Note(decision == AdPack::InterstitialAd::Decision::Shown ? "interstitial: shown"
                                                                  : "interstitial: not shown (" + name + ")");
  return {};
}

engine::Status State(ScriptContext& context, const std::vector<std::string>&) {
  context.out << context.host.GetGame().State().dump() << std::endl;  // flushed: a driver reads it at once
  return {};
}

// Sends the application to the background (on) or brings it back (off), as the platform reports it.
engine::Status Pause(ScriptContext& context, const std::vector<std::string>& args) {
  if (args[0] != "on" && args[0] != "off") return engine::Error{"pause needs on or off, not '" + args[0] + "'"};
  context.host.GetGame().World().SetApplicationPaused(args[0] == "on");
  return {};
}

engine::Status Quit(ScriptContext& context, const std::vector<std::string>&) {
  context.quit = true;
  return {};
}

// A developer aid: has level creation build one round of the content, and glides its members in.
engine::Status BuildRound(ScriptContext& context, const std::vector<std::string>& args) {
  int index[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    auto value = ParseCount(args[static_cast<std::size_t>(i)], i == 0   ? "a stage index"
                                                               : i == 1 ? "a level index"
                                                                        : "a round index");
    if (!value) return value.GetError();
    index[i] = *value;
  }
  const auto& stages = context.host.GetGame().Content().stages;
  if (index[0] >= static_cast<int>(stages.size())) return engine::Error{"no stage " + args[0]};
  const auto& levels = stages[static_cast<std::size_t>(index[0])].levelData;
  if (index[1] >= static_cast<int>(levels.size())) return engine::Error{"no level " + args[1] + " in stage " + args[0]};
  const auto& rounds = levels[static_cast<std::size_t>(index[1])].rounds;
  if (index[2] >= static_cast<int>(rounds.size())) return engine::Error{"no round " + args[2] + " in that level"};
  auto* round = Managers::Level::RoundController::Instance();
  if (!round) return engine::Error{"the game scene is not loaded yet"};
  ApplyStageMaterials(stages[static_cast<std::size_t>(index[0])].graphicalStageData);
  round->BuildRound(rounds[static_cast<std::size_t>(index[2])]);
  for (Person::MemberController* member : round->MemberControllers)
    member->MemberGoesToChair(Person::MemberController::kDropSeconds, false);
  return {};
}

// What the stage screen's Play button does: the lives check, then the level starts.
engine::Status Play(ScriptContext&, const std::vector<std::string>&) {
  auto* canvases = Managers::Canvases::CanvasManager::Instance();
  auto* stage = canvases ? canvases->stageCanvasController : nullptr;
  if (!stage || !stage->IsEnabled) return engine::Error{"the stage screen is not open"};
  stage->PlayButtonPress();
  return {};
}

// A finger's tap on a chair, taken in the next frame's input phase as the window's are: a screen
// over the stadium takes it first, and a tap that does nothing says why in the state's log.
engine::Status Tap(ScriptContext& context, const std::vector<std::string>& args) {
  auto chairID = ParseCount(args[0], "a chair number");
  if (!chairID) return chairID.GetError();
  const auto* chairs = Managers::ChairManager::Instance();
  if (!chairs || *chairID >= static_cast<int>(chairs->FullChairs.size()))
    return engine::Error{"no chair " + args[0] + " on the board"};
  Game& game = context.host.GetGame();
  PostChairTap(game.World(), *chairID, game.Notes());
  return {};
}

engine::Status TapMonitor(ScriptContext& context, const std::vector<std::string>&) {
  Game& game = context.host.GetGame();
  if (!game.World().FindFirst<Managers::MonitorClickListener>()) return engine::Error{"the game scene has no monitor"};
  PostMonitorTap(game.World(), game.Notes());
  return {};
}

// The gyroscope's rotation rate in radians per second about X and Y, or off for none.
engine::Status Gyro(ScriptContext&, const std::vector<std::string>& args) {
  if (args.size() == 1) {
    if (args[0] != "off") return engine::Error{"gyro needs X Y or off, not '" + args[0] + "'"};
    engine::Gyroscope::SetRate({0, 0, 0});
    return {};
  }
  // A phone's gyroscope reads up to about 35 rad/s.
  constexpr double kFastestRate = 100;
  float rate[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::string& text = args[static_cast<std::size_t>(i)];
    const auto value = ParseNumber(text);
    if (!value || std::abs(*value) > kFastestRate)
      return engine::Error{"gyro needs a rate in radians per second from -100 to 100, not " + Quoted(text)};
    rate[i] = static_cast<float>(*value);
  }
  engine::Gyroscope::SetRate({rate[0], rate[1], 0});
  return {};
}

}  // namespace

bool RunUntilGameScene(ScriptHost& host) {
  constexpr double kLongestBootSeconds = 30;
  const engine::World& world = host.GetGame().World();
  const int limit = static_cast<int>(std::ceil(kLongestBootSeconds / host.FrameStep()));
  const auto started = [&world] { return world.ActiveSceneIndex() == 1 && !world.StartsPending(); };
  for (int frame = 0; frame < limit && !started(); ++frame) host.RunFrames(1);
  return started();
}

ScriptCommands ScriptCommands::Default() {
  ScriptCommands commands;
  commands.Add({"frames", "frames N", 1, 1, &Frames});
  commands.Add({"wait", "wait SECONDS", 1, 1, &Wait});
  commands.Add({"boot", "boot", 0, 0, &Boot});
  commands.Add({"clock", "clock +SECONDS|-SECONDS", 1, 1, &Clock});
  commands.Add({"state", "state", 0, 0, &State});
  commands.Add({"ad", "ad watched|early|showfail|late|unavailable", 1, 1, &Ad});
  commands.Add({"interstitial", "interstitial", 0, 0, &Interstitial});
  commands.Add({"pause", "pause on|off", 1, 1, &Pause});
  commands.Add({"quit", "quit", 0, 0, &Quit});
  commands.Add({"build-round", "build-round STAGE LEVEL ROUND", 3, 3, &BuildRound});
  commands.Add({"play", "play", 0, 0, &Play});
  commands.Add({"tap", "tap CHAIR_ID", 1, 1, &Tap});
  commands.Add({"tap-monitor", "tap-monitor", 0, 0, &TapMonitor});
  commands.Add({"gyro", "gyro X Y|off", 1, 2, &Gyro});
  AddPointerCommand(commands);
  AddUiCommands(commands, DirectUiPresser());
  AddScreenCommands(commands);
  return commands;
}

}  // namespace app
