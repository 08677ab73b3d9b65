// A panel opening under the player's finger, with fingers sent as the pointer command sends them:
// the won level's panel takes no tap in its first moments, nor the release of a press that began
// on the board before it opened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/UiScriptCommands.h"
#include "headless/HeadlessFrontEnd.h"
#include "tests/app/ScriptedGame.h"

namespace {

class PanelPress : public testing_support::ScriptedGame<> {
 protected:
  PanelPress() : ScriptedGame(3) {}
  bool Open(const std::string& screen) {
    const app::Json state = frontEnd.GetGame().State();
    for (const auto& name : state["screens"])
      if (name == screen) return true;
    return false;
  }
  // Where a finger lands on the won level's CONTINUE, as "X Y" in canvas units.
  std::string Continue() {
    auto button = app::FindPressableUi(frontEnd.GetGame().World(), "EndLevel/SuccessUI/Box/Continue");
    EXPECT_TRUE(button) << (button ? "" : button.GetError().message);
    const engine::Vec2 at = button ? app::UiCentre(**button) : engine::Vec2{540, 1284};
    return std::to_string(at.x) + " " + std::to_string(at.y);
  }

  // Wins level 1 round by round through the developer panel, frame by frame, calling `eachFrame`
  // while the board is still in play; ends in the frame in which the level's end opens.
  template <typename EachFrame>
  void WinLevel(EachFrame eachFrame) {
    for (const std::string line : {"boot", "frames 1", "play", "frames 300"}) Run(line);
    for (int round = 0; round < 5 && !Open("EndLevel"); ++round) {
      for (const std::string line : {"click Debug/Open", "click Debug/Panel/RoundComplete", "click Debug/Open"})
        Run(line);
      for (int frame = 0; frame < 300 && !Open("EndLevel"); ++frame) {
        eachFrame();
        Run("frames 1");
      }
    }
    ASSERT_TRUE(Open("EndLevel"));
  }
  void Tap(const std::string& at) {
    Run("pointer down " + at);
    Run("pointer up " + at);
  }
};

TEST_F(PanelPress, TheWonPanelTakesNoTapInItsFirstMomentsThenTakesOne) {
  WinLevel([] {});
  const std::string at = Continue();
  Tap(at);
  Run("frames 1");
  EXPECT_TRUE(Open("EndLevel")) << "a tap aimed at the board as the panel opens reaches nothing";
  Run("frames 17");  // 0.3 s after it opened
  Tap(at);
  Run("frames 1");
  EXPECT_TRUE(Open("Stage")) << "the settled panel takes the tap";
}

TEST_F(PanelPress, APressBegunBeforeThePanelOpenedIsNoTapOnIt) {
  // The finger goes down at CONTINUE's place while the board is still in play: the level's end
  // opens under it, and it is lifted once the panel has settled.
  WinLevel([this] { Run("pointer down 540 1284"); });
  Run("frames 30");
  Run("pointer up " + Continue());
  Run("frames 1");
  EXPECT_TRUE(Open("EndLevel"));
}

}  // namespace
