// How the window breaks a text into lines and places them in its box, with the game's font.
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/ImGuiLayer.h"
#include "desktop/WrappedText.h"

namespace {

class WrappedText : public testing::Test {
 protected:
  static std::vector<std::string> Lines(const std::vector<desktop::WrappedLine>& lines) {
    std::vector<std::string> texts;
    for (const desktop::WrappedLine& line : lines) texts.emplace_back(line.begin, line.end);
    return texts;
  }
  ImFont* Font() const { return fonts->Fonts[0]; }
  desktop::ImGuiLayer::FontAtlas fonts = desktop::ImGuiLayer::BuildFonts();
};

TEST_F(WrappedText, ALineBreakStartsALineOfItsOwnAndSpacesBreakTheRest) {
  struct Case {
    const char* text;
    float width;  // in font sizes
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"TAP TO GO ON", 40, {"TAP TO GO ON"}},
      {"YOUR GOALS\nTAP TO GO ON", 40, {"YOUR GOALS", "TAP TO GO ON"}},
      {"ONE\n\nTWO", 40, {"ONE", "", "TWO"}},
      {"TAP TO GO ON\n", 40, {"TAP TO GO ON"}},
      {"YOUR MOVES AND YOUR GOALS\nTAP TO GO ON", 6, {"YOUR MOVES", "AND YOUR", "GOALS", "TAP TO GO", "ON"}},
  };
  const float size = 22;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;  // the lines point into it
    const std::vector<desktop::WrappedLine> lines = desktop::WrapText(Font(), size, c.width * size, text);
    EXPECT_EQ(Lines(lines), c.lines);
    for (const desktop::WrappedLine& line : lines) {
      EXPECT_FALSE(line.splitsWord);
      EXPECT_LE(line.width, c.width * size);
    }
  }
}

// A card's text block stands in the middle of its box, each line centred on its own, at the
// sizes the phone's shape and 1280x720 draw the lessons at.
TEST_F(WrappedText, ACentredBlockOfLinesStandsInTheMiddleOfItsBox) {
  const std::string text = "THESE ARE YOUR MOVES AND YOUR GOALS\nTAP TO GO ON";
  for (const float scale : {0.5f, 0.375f}) {
    SCOPED_TRACE(scale);
    const float size = 44 * scale;
    const ImVec2 min{100, 200};
    const ImVec2 extent{860 * scale, 150 * scale};
    const auto placed = desktop::PlaceWrappedText(Font(), size, min, extent, text, engine::TextAlignment::Center);
    ASSERT_EQ(placed.size(), 2u);
    const float top = placed.front().at.y;
    const float bottom = placed.back().at.y + size;
    EXPECT_NEAR((top + bottom) / 2, min.y + extent.y / 2, 0.5f);
    for (const desktop::PlacedLine& line : placed)
      EXPECT_NEAR(line.at.x + line.line.width / 2, min.x + extent.x / 2, 0.5f);
    EXPECT_LT(placed.back().line.width, placed.front().line.width);
  }
}

}  // namespace
