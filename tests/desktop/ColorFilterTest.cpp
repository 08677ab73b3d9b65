// The colour-vision filter in the window: the whole frame, screens included, goes through the
// profile. Achromatopsia leaves no colour in any pixel; Default leaves the test picture's colours.
#include <gtest/gtest.h>

#include "app/Script.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"
#include "tests/desktop/WindowGameTest.h"

namespace {

class WindowColorFilter : public testing_support::WindowGameTest {
 protected:
  void SetUp() override {
    desktop::DesktopSettings settings;
    settings.audio = false;
    OpenGame(settings);
  }

  void Run(const std::string& line) {
    std::ostringstream out, err;
    app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
    ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str();
  }
  // The colour-vision test screen after `presses` of its colour button.
  void OpenTestAfter(int presses) {
    Run("click Stage/SettingsButton");
    Run("click Settings/Box/ColorTest");
    for (int k = 0; k < presses; ++k) Run("click ColorBlind/Box/Color");
    frontEnd->RunFrames(2);
  }
  // Pixels whose channels differ.
  int ColouredPixels() {
    const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
    int coloured = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
      if (pixels[i] != pixels[i + 1] || pixels[i + 1] != pixels[i + 2]) ++coloured;
    return coloured;
  }
};

TEST_F(WindowColorFilter, AchromatopsiaLeavesEveryPixelGrey) {
  OpenTestAfter(7);
  ASSERT_EQ(frontEnd->GetGame().State()["filter"]["profile"], "CVD_7_Achromatopsia");
  const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(ColouredPixels(), 0) << "r = g = b in every pixel, the screens' included";
}

TEST_F(WindowColorFilter, DefaultLeavesTheTestPictureInColour) {
  OpenTestAfter(0);
  EXPECT_GT(ColouredPixels(), 1000);
  Run("click ColorBlind/Box/Color");
  frontEnd->RunFrames(1);
  EXPECT_GT(ColouredPixels(), 1000) << "Protanopia still has colour";
}

}  // namespace
