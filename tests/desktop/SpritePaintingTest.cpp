// What the window draws for a UI image's sprite: its picture, or its colour alone, and never the
// sprite's name. Read from the frame's ImGui draw data, where every letter is a quad cut from the
// font atlas.
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/CanvasLayout.h"
#include "platform/engine/SpritePictures.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/desktop/WindowGameTest.h"

namespace {

struct UvRect {
  float u0, v0, u1, v1;
};

// Where the letters of every loaded font lie in the atlas.
std::vector<UvRect> GlyphRects() {
  std::vector<UvRect> rects;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
    for (const ImFontGlyph& glyph : font->Glyphs)
      if (glyph.Visible) rects.push_back({glyph.U0, glyph.V0, glyph.U1, glyph.V1});
  return rects;
}

bool IsLetter(const ImDrawVert& vertex, const std::vector<UvRect>& glyphs) {
  for (const UvRect& g : glyphs)
    if (vertex.uv.x >= g.u0 && vertex.uv.x <= g.u1 && vertex.uv.y >= g.v0 && vertex.uv.y <= g.v1) return true;
  return false;
}

class SpritePainting : public testing_support::WindowGameTest {};

TEST_F(SpritePainting, AnImageShowsItsSpritesPictureOrItsColourButNeverTheName) {
  desktop::DesktopSettings settings;
  settings.audio = false;
  OpenGame(settings);
  if (IsSkipped() || HasFatalFailure()) return;
  // The game's screens step aside for a canvas of one image per sprite.
  for (engine::UiCanvas* canvas : engine::Ui::Canvases(World())) canvas->SetEnabled(false);
  auto& canvas = World().CreateObject("Probe").AddComponent<engine::UiCanvas>();
  std::vector<std::string> sprites(engine::kSpritePictures.begin(), engine::kSpritePictures.end());
  for (const char* unknown : {"icon_star", "no_such_sprite", "stadium_moon"}) sprites.emplace_back(unknown);
  std::vector<const engine::UiImage*> images;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    auto& image = World().CreateObject(sprites[i], &canvas.GetTransform()).AddComponent<engine::UiImage>();
    image.anchorMin = image.anchorMax = {0, 0};
    image.pivot = {0, 0};
    image.anchoredPosition = {40 + 200 * static_cast<float>(i % 5), 40 + 200 * static_cast<float>(i / 5)};
    image.sizeDelta = {180, 180};
    image.sprite = sprites[i];
    image.color = {0.7f, 0.6f, 0.5f, 1};
    images.push_back(&image);
  }
  frontEnd->RunFrames(1);

  const ImDrawData* frame = ImGui::GetDrawData();
  ASSERT_NE(frame, nullptr);
  const std::vector<UvRect> glyphs = GlyphRects();
  ASSERT_FALSE(glyphs.empty());
  const desktop::CanvasLayout layout = desktop::CanvasLayout::Fit(canvas.referenceSize, frontEnd->Drawable());
  for (const engine::UiImage* image : images) {
    SCOPED_TRACE(image->sprite);
    const engine::UiRect area = image->Rect();
    const engine::Vec2 min = layout.ToPixels({area.x, area.y});
    const engine::Vec2 max = layout.ToPixels({area.x + area.width, area.y + area.height});
    int drawn = 0;
    int letters = 0;
    for (int k = 0; k < frame->CmdListsCount; ++k)
      for (const ImDrawVert& vertex : frame->CmdLists[k]->VtxBuffer)
        if (vertex.pos.x >= min.x && vertex.pos.x <= max.x && vertex.pos.y >= min.y && vertex.pos.y <= max.y) {
          ++drawn;
          letters += IsLetter(vertex, glyphs) ? 1 : 0;
        }
    EXPECT_GT(drawn, 0) << "its picture, or its colour";
    EXPECT_EQ(letters, 0) << "no letter of its name";
  }
}

}  // namespace
