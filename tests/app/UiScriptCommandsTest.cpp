// click, select and toggle, headless, over a small UI tree of the test's own.
#include "app/UiScriptCommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "headless/HeadlessFrontEnd.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/PointerRecorder.h"

namespace {

// Builds one canvas, "Panel", whose children each stand for a case the commands must accept or
// refuse. Handlers bump the two counters, so a test can tell a press that reached its element from
// one that was refused.
class UiScriptCommandsTest : public testing::Test {
 protected:
  UiScriptCommandsTest() : frontEnd(Settings(data), 60) {
    engine::World& world = World();
    auto& canvasObject = world.CreateObject("Panel");
    canvasObject.AddComponent<engine::UiCanvas>();
    auto& t = canvasObject.GetTransform();
    auto& group = world.CreateObject("Buttons", &t).AddComponent<engine::UiElement>();
    group.Stretch();
    button = &Add<engine::UiButton>("Go", group.GetTransform(), {0.25f, 0.2f});
    button->onClick.Add(engine::Callback<>::Bind(this, 1, [this] { ++clicks; }));
    off = &Add<engine::UiButton>("Off", group.GetTransform(), {0.75f, 0.2f});
    // Visible and on top at its point like Go, so this flag is what makes the click fail.
    off->interactable = false;
    toggle = &Add<engine::UiToggle>("Sound", t, {0.25f, 0.4f});
    toggle->onValueChanged.Add(engine::Callback<bool>::Bind(this, 2, [this](bool) { ++toggles; }));
    dropdown = &Add<engine::UiDropdown>("Levels", t, {0.25f, 0.6f});
    dropdown->options = {"1", "2", "3"};
    auto& tile = Add<engine::UiImage>("Tile", t, {0.75f, 0.4f});
    tile.raycastTarget = true;
    recorder = &tile.GetObject().AddComponent<testing_support::PointerRecorder>();
    // Takes raycasts like Tile but carries no pointer handler, so a click on it has nobody to
    // receive it and must be refused.
    Add<engine::UiImage>("Picture", t, {0.75f, 0.6f}).raycastTarget = true;
    // An object without a UiElement: the path resolves, but there is nothing to press.
    world.CreateObject("Bare", &t);
    auto& hidden = world.CreateObject("Hidden", &t);
    Add<engine::UiButton>("Inside", hidden.GetTransform(), {0.5f, 0.8f});
    // Switches off the parent while Inside itself stays active, so the error has to look up the
    // tree and name 'Hidden' as the cause.
    hidden.SetActive(false);
    auto& covered = Add<engine::UiButton>("Covered", t, {0.25f, 0.9f});
    Add<engine::UiImage>("Cover", t, {0.25f, 0.9f}).raycastTarget = true;  // drawn later, so on top
    // Shares the counter with Go, so a press that leaked through Cover would break the table's
    // check that clicks stays 0.
    covered.onClick.Add(engine::Callback<>::Bind(this, 3, [this] { ++clicks; }));
  }

  static app::GameSettings Settings(const testing_support::TestDataFolder& folder) {
    app::GameSettings settings;
    settings.dataDir = folder.Path();
    return settings;
  }

  template <typename Element>
  Element& Add(const std::string& name, engine::Transform& parent, engine::Vec2 anchor) {
    auto& element = World().CreateObject(name, &parent).AddComponent<Element>();
    // Elements given the same anchor under the same parent get the same rect, which is how Cover
    // comes to lie exactly over Covered.
    element.anchorMin = element.anchorMax = anchor;
    element.sizeDelta = {200, 100};
    return element;
  }

  engine::World& World() { return frontEnd.GetGame().World(); }

  // Makes a new runner for each line but keeps the front end, so the UI state left by one command
  // is what the next one meets, as the repeated "toggle on" needs.
  engine::Status Run(const std::string& line) {
    app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
    return runner.RunLine(line);
  }

  // Must stay declared before frontEnd: members are built in this order and the constructor passes
  // this folder's path to it. Destruction runs the other way, so the folder also outlasts the
  // game.
  testing_support::TestDataFolder data;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  // These pointers are borrowed from objects in the front end's world and filled in by the
  // constructor; they are valid while those objects live.
  engine::UiButton* button = nullptr;
  engine::UiButton* off = nullptr;
  engine::UiToggle* toggle = nullptr;
  engine::UiDropdown* dropdown = nullptr;
  testing_support::PointerRecorder* recorder = nullptr;
  int clicks = 0;
  int toggles = 0;
};

TEST_F(UiScriptCommandsTest, ClickPressesTheButtonAtItsPath) {
  ASSERT_TRUE(Run("click Panel/Buttons/Go"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScriptCommandsTest, ClickGivesAPlainElementWithAHandlerItsPressAndRelease) {
  ASSERT_TRUE(Run("click Panel/Tile"));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up", "click"}));
}

// One refused command. The name becomes the test's suffix, so it has to be unique and made of
// letters and digits; the message is a fragment to be found in the error, not its whole text.
struct BadPress {
  const char* name;
  const char* line;
  const char* message;
};

class UiScriptErrors : public UiScriptCommandsTest, public testing::WithParamInterface<BadPress> {};

TEST_P(UiScriptErrors, SayWhatIsWrongAndPressNothing) {
  const engine::Status status = Run(GetParam().line);
  ASSERT_FALSE(status);
  EXPECT_NE(status.GetError().message.find(GetParam().message), std::string::npos) << status.GetError().message;
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(toggles, 0);
  // The dropdown starts at option 0, so a select that failed halfway, after changing the value,
  // would show here.
  EXPECT_EQ(dropdown->Value(), 0);
}

// Options count from 0: Levels has three, numbered 0 to 2, so "select Panel/Levels 3" is the first
// number past the end.
INSTANTIATE_TEST_SUITE_P(
    Table, UiScriptErrors,
    testing::Values(BadPress{"NoCanvas", "click Menu/Go", "no canvas named 'Menu'"},
                    BadPress{"NoChild", "click Panel/Buttons/Stop", "'Buttons' has no child 'Stop'"},
                    BadPress{"HiddenParent", "click Panel/Hidden/Inside", "is inactive ('Hidden' is hidden)"},
                    BadPress{"SwitchedOff", "click Panel/Buttons/Off", "'Panel/Buttons/Off' is not interactable"},
                    BadPress{"NoHandler", "click Panel/Picture", "'Panel/Picture' is not interactable"},
                    BadPress{"NotAnElement", "click Panel/Bare", "'Panel/Bare' is not interactable"},
                    BadPress{"Covered", "click Panel/Covered", "'Panel/Cover' covers it"},
                    BadPress{"SelectOnAButton", "select Panel/Buttons/Go 1", "is not a dropdown"},
                    BadPress{"OptionOutOfRange", "select Panel/Levels 3", "has no option 3 (it has 3)"},
                    BadPress{"OptionNotANumber", "select Panel/Levels two", "an option number"},
                    BadPress{"ToggleOnAButton", "toggle Panel/Buttons/Go on", "is not a toggle"},
                    BadPress{"ToggleNeitherOnNorOff", "toggle Panel/Sound yes", "on or off"}),
    [](const testing::TestParamInfo<BadPress>& param) { return std::string(param.param.name); });

TEST_F(UiScriptCommandsTest, SelectPicksTheOption) {
  // Starts at a value that is no option number, so a callback that never ran cannot pass for one
  // that reported an option.
  int heard = -1;
  dropdown->onValueChanged.Add(engine::Callback<int>::Bind(this, 4, [&](int value) { heard = value; }));
  ASSERT_TRUE(Run("select Panel/Levels 2"));
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(heard, 2);
}

TEST_F(UiScriptCommandsTest, ToggleSetsTheStateAndLeavesItWhenAlreadySo) {
  ASSERT_TRUE(Run("toggle Panel/Sound on"));
  EXPECT_TRUE(toggle->IsOn());
  ASSERT_TRUE(Run("toggle Panel/Sound on"));
  EXPECT_TRUE(toggle->IsOn()) << "a second 'on' does not press it back off";
  ASSERT_TRUE(Run("toggle Panel/Sound off"));
  EXPECT_FALSE(toggle->IsOn());
  // Three commands but two changes: off to on, on to on, which must not notify, and on to off.
  EXPECT_EQ(toggles, 2);
}

TEST_F(UiScriptCommandsTest, AnErrorNamesTheScriptLine) {
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  // The first line succeeds and the second fails, so the message must say 2: script lines count
  // from 1.
  std::istringstream script("click Panel/Buttons/Go\nclick Panel/Buttons/Off\n");
  EXPECT_EQ(runner.Run(script), 1);
  EXPECT_NE(err.str().find("script line 2: 'Panel/Buttons/Off' is not interactable"), std::string::npos) << err.str();
}

}  // namespace
