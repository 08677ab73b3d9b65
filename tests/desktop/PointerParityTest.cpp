// The window's mouse and the headless script's `pointer`, `click` and `select` reach the game
// through one pointer router: the same presses, given to the window's input (events in its queue,
// off screen) and to the script, leave the game in the same state, touches included.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/UiScriptCommands.h"
#include "desktop/CanvasLayout.h"
#include "desktop/DesktopFrontEnd.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/match/MonitorClickListener.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/app/TestDataFolder.h"
#include "tests/desktop/WindowGameTest.h"

namespace {

using engine::PointerPhase;
using engine::Vec2;

// What a press aims at, found in the world as it is when the press comes: both games are the same
// there, so both find the same canvas point.
using Aim = std::function<Vec2(engine::World&)>;

// A canvas point on even units: at the window's 540 x 960 a whole pixel, so the window's integer
// mouse positions name the very point the script gives.
Vec2 Even(Vec2 point) { return {2 * std::round(point.x / 2), 2 * std::round(point.y / 2)}; }

// The middle of a collider as the camera sees it.
Vec2 At(engine::World& world, const engine::SceneObject& object) {
  const auto* collider = object.GetComponent<engine::BoxCollider>();
  const engine::Camera* camera = world.FindFirst<engine::Camera>();
  const auto pixel = camera->WorldToScreenPoint(collider->GetTransform().TransformPoint(collider->center));
  return Even(Vec2{pixel->x, pixel->y} / camera->screenSize * Vec2{1080, 1920});
}

Aim Chair(int id) {
  return [id](engine::World& world) {
    const Managers::Chair& chair = *Managers::ChairManager::Instance()->FullChairs.at(static_cast<std::size_t>(id));
    return At(world, chair.GetObject());
  };
}

Aim Element(std::string path) {
  return [path](engine::World& world) {
    const engine::UiRect rect = (*app::FindPressableUi(world, path))->Rect();
    return Even({rect.x + rect.width / 2, rect.y + rect.height / 2});
  };
}

Aim Point(Vec2 point) {
  return [point](engine::World&) { return point; };
}

// One step of play, as each side gives it.
struct Step {
  enum Kind { Press, Click, Select, Frames, Look } kind;
  PointerPhase phase = PointerPhase::Down;
  Aim aim;
  std::string path;
  int count = 0;
};

Step Pointer(PointerPhase phase, Aim aim) { return {Step::Press, phase, std::move(aim), {}, 0}; }
Step ClickAt(std::string path) { return {Step::Click, {}, {}, std::move(path), 0}; }
Step SelectIn(std::string path, int option) { return {Step::Select, {}, {}, std::move(path), option}; }
Step Frames(int count) { return {Step::Frames, {}, {}, {}, count}; }
Step Look() { return {Step::Look, {}, {}, {}, 0}; }

std::vector<Step> Tap(Aim aim) {
  return {Pointer(PointerPhase::Move, aim), Pointer(PointerPhase::Down, aim), Pointer(PointerPhase::Up, aim)};
}

std::vector<Step> Play() {
  // Each press on a screen comes after it has settled (a panel takes no press in its first 0.3 s),
  // so the script's clicks wait no frames of their own.
  std::vector<Step> steps{Frames(30), Look(), ClickAt("Stage/PlayButton"), Frames(400), Look()};
  const auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
  add(Tap(Chair(0)));
  add({Frames(1), Look(), Frames(40)});
  add(Tap(Chair(1)));
  add({Frames(120), Look()});
  // A drag from one member to beyond the drag threshold, released elsewhere: no click.
  add({Pointer(PointerPhase::Down, Chair(2)), Frames(1), Pointer(PointerPhase::Move, Point({300, 1300})), Frames(1),
       Pointer(PointerPhase::Move, Point({600, 1100})), Frames(1), Pointer(PointerPhase::Up, Point({600, 1100})),
       Frames(30), Look()});
  add(Tap([](engine::World& world) {
    const auto* monitor = world.FindFirst<Managers::MonitorClickListener>();
    return At(world, monitor->GetObject());
  }));
  add({Frames(10), Look()});
  // The developer panel: its touch indicator follows a held press.
  add({ClickAt("Debug/Open"), Frames(30), ClickAt("Debug/Panel/TouchIndicator"), Frames(2)});
  add({Pointer(PointerPhase::Down, Point({300, 1500})), Frames(3), Look(),
       Pointer(PointerPhase::Move, Point({340, 1540})), Frames(2), Look(),
       Pointer(PointerPhase::Up, Point({340, 1540})), Frames(2), Look()});
  add({ClickAt("Debug/Panel/ChooseLevel"), Frames(30), SelectIn("Debug/Levels/Stage", 1), Frames(5), Look()});
  return steps;
}

// The game's state with what two runs cannot share left out, plus the touches, the touch
// indicator and the element held down. Left out: the log (the window's sound warnings), wall-clock
// times (each run starts at its own), and the combo's time left: the script presses between two
// frames and the window in the next frame's input phase, so the routine a press starts is first
// resumed a frame apart.
std::string Seen(app::Game& game) {
  app::Json state = game.State();
  state.erase("log");
  if (state["level"].is_object()) state["level"].erase("comboTimer");
  std::ostringstream touches;
  for (int i = 0; i < engine::Touches::Count(); ++i)
    touches << engine::Touches::Position(i).x << "," << engine::Touches::Position(i).y << " ";
  state["touches"] = touches.str();
  if (const auto* debug = game.World().FindFirst<Managers::DebugManager>(); debug && debug->indicator)
    state["indicator"] = {debug->indicator->anchoredPosition.x, debug->indicator->anchoredPosition.y};
  const engine::UiElement* pressed = game.Pointers().PressedElement();
  state["pressed"] = pressed ? pressed->GetObject().Path() : "";
  static const std::regex times(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}|\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
  return std::regex_replace(state.dump(), times, "TIME");
}

app::GameSettings Settings(const testing_support::TestDataFolder& data) {
  app::GameSettings game;
  game.seed = 7;
  game.dataDir = data.Path();
  game.developer = true;
  return game;
}

class PointerParityTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::UseHeadlessDrivers(); }
  ~PointerParityTest() override { engine::Touches::Clear(); }

  // The window side: mouse events in the window's queue, taken at the next frame.
  std::vector<std::string> PlayInTheWindow() {
    desktop::DesktopSettings settings;
    settings.fixedStep = true;
    settings.audio = false;
    auto opened = desktop::DesktopFrontEnd::Open(Settings(windowData), settings);
    if (!opened) return {};
    desktop::DesktopFrontEnd& window = **opened;
    EXPECT_TRUE(app::RunUntilGameScene(window));
    engine::World& world = window.GetGame().World();
    const auto pixel = [&](Vec2 canvasPoint) {
      return desktop::CanvasLayout::ForWorld(world, window.Drawable()).ToPixels(canvasPoint);
    };
    const auto click = [&](Vec2 canvasPoint) {
      for (PointerPhase phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up})
        window.PushMouse(phase, pixel(canvasPoint));
    };
    std::vector<std::string> seen;
    for (const Step& step : Play()) switch (step.kind) {
        case Step::Press:
          window.PushMouse(step.phase, pixel(step.aim(world)));
          break;
        case Step::Click:
          click(Element(step.path)(world));
          window.RunFrames(1);
          break;
        case Step::Select: {
          click(Element(step.path)(world));
          window.RunFrames(1);
          const auto* dropdown = dynamic_cast<engine::UiDropdown*>(*app::FindPressableUi(world, step.path));
          const engine::UiRect option = engine::PointerRouter::DropdownOptionRect(*dropdown, step.count);
          click(Even({option.x + option.width / 2, option.y + option.height / 2}));
          window.RunFrames(1);
          break;
        }
        case Step::Frames:
          window.RunFrames(step.count);
          break;
        case Step::Look:
          seen.push_back(Seen(window.GetGame()));
          break;
      }
    window.GetGame().Shutdown();
    return seen;
  }

  // The script side: `pointer`, `click` and `select`, taken at once.
  std::vector<std::string> PlayInTheScript() {
    headless::HeadlessFrontEnd host(Settings(scriptData), 60);
    EXPECT_TRUE(host.Boot());
    EXPECT_TRUE(app::RunUntilGameScene(host));
    std::ostringstream out, err;
    app::ScriptRunner runner(host, app::ScriptCommands::Default(), out, err);
    engine::World& world = host.GetGame().World();
    const auto run = [&](const std::string& line) { EXPECT_TRUE(runner.RunLine(line)) << line << ": " << err.str(); };
    const char* phases[] = {"down", "move", "up"};
    std::vector<std::string> seen;
    for (const Step& step : Play()) switch (step.kind) {
        case Step::Press: {
          const Vec2 point = step.aim(world);
          run(std::string("pointer ") + phases[static_cast<int>(step.phase)] + " " + std::to_string(point.x) + " " +
              std::to_string(point.y));
          break;
        }
        case Step::Click:
          run("click " + step.path);
          run("frames 1");
          break;
        case Step::Select:
          run("select " + step.path + " " + std::to_string(step.count));
          run("frames 2");
          break;
        case Step::Frames:
          run("frames " + std::to_string(step.count));
          break;
        case Step::Look:
          seen.push_back(Seen(host.GetGame()));
          break;
      }
    host.GetGame().Shutdown();
    return seen;
  }

  testing_support::TestDataFolder windowData;
  testing_support::TestDataFolder scriptData;
};

TEST_F(PointerParityTest, TheWindowAndTheScriptLeaveTheSameState) {
  const std::vector<std::string> window = PlayInTheWindow();
  if (window.empty()) GTEST_SKIP() << "the window front end cannot start here";
  engine::Touches::Clear();
  const std::vector<std::string> script = PlayInTheScript();
  ASSERT_EQ(window.size(), script.size());
  for (std::size_t i = 0; i < window.size(); ++i) {
    const app::Json a = app::Json::parse(window[i]);
    const app::Json b = app::Json::parse(script[i]);
    for (const auto& [key, value] : a.items()) EXPECT_EQ(value, b[key]) << "\"" << key << "\" at look " << i;
  }
  // The presses did something: a pick, a kiss or a miss, the panel and a touch.
  EXPECT_NE(window[1], window[2]);
  EXPECT_NE(script[6].find("\"touches\":\"300,1500 \""), std::string::npos);
  EXPECT_EQ(app::Json::parse(script[7])["indicator"], app::Json::parse("[340.0, 1540.0]"));
}

}  // namespace
