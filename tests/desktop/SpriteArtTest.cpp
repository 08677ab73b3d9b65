// The sprites' pictures on an ImGui draw list, with no window: every sprite the game names draws,
// no other name draws anything, a turned picture turns the way it is told, and every goal icon
// stands out from the monitor it is shown on.
#include "desktop/SpriteArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/SpritePictures.h"
#include "tests/support/BoardWorld.h"

namespace {

using desktop::DrawSprite;
using desktop::SpriteFrame;

struct Box {
  ImVec2 min{1e9f, 1e9f};
  ImVec2 max{-1e9f, -1e9f};
  [[nodiscard]] float Width() const { return max.x - min.x; }
  [[nodiscard]] float Height() const { return max.y - min.y; }
};

// A frame of ImGui with its default font, drawn into nowhere.
class SpriteArt : public testing::Test {
 protected:
  SpriteArt() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1000, 1000};
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    ImGui::NewFrame();
  }
  ~SpriteArt() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(_context);
  }

  ImDrawList& List() { return *ImGui::GetBackgroundDrawList(); }
  // The vertices a drawing added, from `first`.
  [[nodiscard]] Box BoundsSince(int first) {
    Box box;
    for (int i = first; i < List().VtxBuffer.Size; ++i) {
      const ImVec2 p = List().VtxBuffer[i].pos;
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
  }

 private:
  ImGuiContext* _context;
};

TEST_F(SpriteArt, EverySpriteOfTheGameHasAPictureThatFillsItsSquare) {
  const SpriteFrame frame{{100, 100}, {300, 300}};
  for (const std::string_view sprite : engine::kSpritePictures) {
    SCOPED_TRACE(std::string(sprite));
    const int first = List().VtxBuffer.Size;
    EXPECT_TRUE(DrawSprite(List(), frame, sprite, {0.6f, 0.5f, 0.4f, 1}));
    const Box box = BoundsSince(first);
    ASSERT_GT(List().VtxBuffer.Size, first);
    // Inside its frame, give or take the rim's soft edge, and no speck in the middle of it.
    EXPECT_GE(box.min.x, 98);
    EXPECT_GE(box.min.y, 98);
    EXPECT_LE(box.max.x, 302);
    EXPECT_LE(box.max.y, 302);
    EXPECT_GT(std::max(box.Width(), box.Height()), 200 * 0.6f);
  }
}

TEST_F(SpriteArt, ANameWithoutAPictureDrawsNothing) {
  for (const char* sprite : {"", "icon_star", "icon_heart_pink", "stadium_moon", "hammer_big", "ICON_EGG"}) {
    SCOPED_TRACE(sprite);
    const int first = List().VtxBuffer.Size;
    EXPECT_FALSE(DrawSprite(List(), {{0, 0}, {100, 100}}, sprite, {1, 1, 1, 1}));
    EXPECT_EQ(List().VtxBuffer.Size, first);
  }
}

// The hammer stands with its head up; turned a quarter counter-clockwise about its grip, the
// head lies to the left of the grip.
TEST_F(SpriteArt, APictureTurnsCounterClockwiseAboutItsPivot) {
  const ImVec2 grip{200, 284};
  int first = List().VtxBuffer.Size;
  ASSERT_TRUE(DrawSprite(List(), {{100, 100}, {300, 300}}, "hammer", {1, 1, 1, 1}));
  const Box upright = BoundsSince(first);
  first = List().VtxBuffer.Size;
  ASSERT_TRUE(DrawSprite(List(), {{100, 100}, {300, 300}, 90, grip}, "hammer", {1, 1, 1, 1}));
  const Box turned = BoundsSince(first);
  EXPECT_LT(upright.min.y, grip.y - 150) << "the head is up";
  EXPECT_NEAR(turned.Width(), upright.Height(), 1);
  EXPECT_NEAR(turned.Height(), upright.Width(), 1);
  EXPECT_NEAR(turned.min.x, grip.x - (grip.y - upright.min.y), 1) << "the head is to the left";
  EXPECT_NEAR(turned.max.x, grip.x + (upright.max.y - grip.y), 1);
}

double Luminance(double r, double g, double b) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Each goal icon in its catalogue colour, on the monitor of every stage look: its outermost edge
// (its rim) or its fill must stand out from the screen, so no icon melts into the black.
TEST_F(SpriteArt, EveryGoalIconStandsOutFromEveryMonitor) {
  const auto& catalogue = testing_support::SampleContent().catalogue;
  std::vector<double> screens;
  for (const auto& [name, look] : catalogue.looks) {
    const engine::Color c = catalogue.materials.at(look.screenBackground).color;
    screens.push_back(Luminance(c.r, c.g, c.b));
  }
  ASSERT_FALSE(screens.empty());
  int icons = 0;
  for (const auto& [name, sprite] : catalogue.sprites) {
    if (!name.starts_with("icon_")) continue;
    SCOPED_TRACE(name);
    ++icons;
    const int first = List().VtxBuffer.Size;
    ASSERT_TRUE(DrawSprite(List(), {{0, 0}, {64, 64}}, name, sprite.color));
    // The leftmost vertex lies on the picture's outer edge.
    const ImDrawVert* edge = &List().VtxBuffer[first];
    for (int i = first; i < List().VtxBuffer.Size; ++i)
      if (List().VtxBuffer[i].pos.x < edge->pos.x) edge = &List().VtxBuffer[i];
    const ImVec4 rim = ImGui::ColorConvertU32ToFloat4(edge->col);
    const double fill = Luminance(sprite.color.r, sprite.color.g, sprite.color.b);
    const double outline = Luminance(rim.x, rim.y, rim.z);
    for (const double screen : screens)
      EXPECT_GE(std::max(Contrast(fill, screen), Contrast(outline, screen)), 3.0)
          << "fill " << fill << ", rim " << outline << ", screen " << screen;
  }
  EXPECT_GE(icons, 8);
}

}  // namespace
