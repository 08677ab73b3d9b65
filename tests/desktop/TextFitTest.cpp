// Every text the game's screens show (the developer panel's too), in both languages, as the window
// draws it at the phone's shape and at 1280x720: at the least font size or larger, and inside its
// box, with no word split.
#include <gtest/gtest.h>

#include <imgui.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"
#include "desktop/ImGuiLayer.h"
#include "desktop/UiPainter.h"
#include "desktop/WrappedText.h"
#include "gameplay/features/PowerUpButton.h"
#include "gameplay/features/PowerUpController.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Localization.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "screens/CVDFilter.h"
#include "screens/SettingsCanvasController.h"
#include "tests/app/ScriptedGame.h"
#include "tests/support/LogCapture.h"

namespace {

static_assert(engine::UiText::kLeastFontSize * 720 / 1920 >= 12, "12 px and more at 1280x720");
static_assert(engine::UiText::kLeastFontSize * 960 / 1920 >= 14, "14 px and more at 540x960");

class TextFit : public testing_support::ScriptedGame<> {
 protected:
  TextFit() : ScriptedGame(5) {}  // a developer's run: the developer panel's texts too
  void SetUp() override {
    ScriptedGame::SetUp();
    for (const char* line : {"boot", "frames 1", "play", "frames 300"}) Run(line);
  }

  // The loaded font the window draws `pixels` with (the nearest size above, scaled down).
  ImFont* FontFor(float pixels) const {
    for (ImFont* font : fonts->Fonts)
      if (pixels <= font->FontSize * 1.1f) return font;
    return fonts->Fonts.back();
  }

  // What is wrong with `text` at `fontSize` in `box` (canvas units) at the window's shape, or nothing.
  std::string Misfit(float fontSize, const engine::UiRect& box, const std::string& text,
                     desktop::Viewport window) const {
    const float scale = desktop::CanvasLayout::Fit({1080, 1920}, window).scale;
    const float size = fontSize * scale;
    const float width = box.width * scale;
    const float height = box.height * scale;
    const std::vector<desktop::WrappedLine> lines = desktop::WrapText(FontFor(size), size, width, text);
    std::ostringstream why;
    for (const desktop::WrappedLine& line : lines) {
      if (line.splitsWord) why << "splits a word; ";
      if (line.width > width + 0.5f) why << "a line " << line.width << " px wide in " << width << "; ";
    }
    if (static_cast<float>(lines.size()) * size > height + 1) {
      why << lines.size() << " lines of " << size << " px in " << height << " px; ";
    }
    return why.str();
  }

  void ExpectFits(const std::string& what, float fontSize, const engine::UiRect& box, const std::string& text) const {
    for (const desktop::Viewport window : {desktop::Viewport{540, 960}, desktop::Viewport{1280, 720}}) {
      const std::string misfit = Misfit(fontSize, box, text, window);
      EXPECT_TRUE(misfit.empty()) << what << " \"" << text << "\" at " << window.width << "x" << window.height << ": "
                                  << misfit;
    }
  }
  void ExpectFits(const engine::UiText& element, const std::string& text) const {
    ExpectFits(element.GetObject().Path(), element.fontSize, element.Rect(), text);
  }

  // Every text of the world, shown or hidden.
  std::vector<engine::UiText*> Texts() {
    std::vector<engine::UiText*> texts;
    for (const engine::SceneObject* root : frontEnd.GetGame().World().Roots())
      for (engine::UiText* text : root->GetComponentsInChildren<engine::UiText>(true)) texts.push_back(text);
    return texts;
  }
  engine::UiText& Named(const std::string& path) {
    for (engine::UiText* text : Texts())
      if (text->GetObject().Path() == path) return *text;
    throw std::logic_error("no text at " + path);
  }

  desktop::ImGuiLayer::FontAtlas fonts = desktop::ImGuiLayer::BuildFonts();
};

TEST_F(TextFit, EveryTextIsLargeEnoughAndFitsItsBoxInBothLanguages) {
  const std::vector<engine::UiText*> texts = Texts();
  ASSERT_GT(texts.size(), 50u);
  for (const engine::UiText* text : texts)
    EXPECT_GE(text->fontSize, engine::UiText::kLeastFontSize)
        << text->GetObject().Path() << " \"" << text->text << "\"";
  for (const char* language : {"en", "tr"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(runner.RunLine(std::string("language ") + language));
    for (const engine::UiText* text : texts) ExpectFits(*text, text->text);
    // What the screens write at run time.
    for (int mode = 0; mode < CVDFilter::kColorTypeCount; ++mode) {
      const std::string name = CVDFilter::ShownName(mode);
      ExpectFits(Named("Canvas/Settings/Box/Color/Label"), name);
      ExpectFits(Named("Canvas/ColorBlind/Box/Color/Label"), name);
    }
    for (const char* code : {"en", "tr"})
      ExpectFits(Named("Canvas/Settings/Box/Language/Label"),
                 Managers::Canvases::SettingsCanvasController::LanguageName(code));
    for (const auto& stage : frontEnd.GetGame().Content().stages)
      ExpectFits(Named("Canvas/Stage/StageName"),
                 engine::Localization::TextOr("stage." + stage.stageName, stage.stageName));
    ExpectFits(Named("Canvas/InGame/EventText"),
               std::string(language) == "tr" ? "ÇİFTLERİ EŞLEŞTİR" : "MATCH THE COUPLES");
  }
}

// A power-up button's name and count on its face at every size it takes: at rest, armed, and
// shrunk beside an armed one.
TEST_F(TextFit, APowerUpsNameAndCountFitItsFaceAtEverySize) {
  using Managers::PowerUp::PowerUpController;
  const auto* controller = PowerUpController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->powerUpButtons.size(), 3u);
  for (const float scale :
       {PowerUpController::kOtherScale, PowerUpController::kRestScale, PowerUpController::kArmedScale}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    for (Managers::PowerUp::PowerUpButton* button : controller->powerUpButtons) button->SetButtonSize(scale);
    ASSERT_TRUE(runner.RunLine("frames 30"));  // past the resize
    for (const char* language : {"en", "tr"}) {
      SCOPED_TRACE(language);
      ASSERT_TRUE(runner.RunLine(std::string("language ") + language));
      for (const Managers::PowerUp::PowerUpButton* button : controller->powerUpButtons) {
        ASSERT_NE(button->label, nullptr);
        ASSERT_NE(button->countText, nullptr);
        ExpectFits(*button->label, button->label->text);
        ExpectFits(*button->countText, "99");
      }
    }
  }
}

// The developer panel's level lists, as the painter writes their options on the face and on the
// rows of the open list.
TEST_F(TextFit, EveryDropdownOptionIsLargeEnoughAndFitsOnTheFaceAndInTheList) {
  ASSERT_TRUE(runner.RunLine("click Debug/Open"));  // fills the lists
  std::vector<const engine::UiDropdown*> dropdowns;
  for (const engine::SceneObject* root : frontEnd.GetGame().World().Roots())
    for (const engine::UiDropdown* dropdown : root->GetComponentsInChildren<engine::UiDropdown>(true))
      dropdowns.push_back(dropdown);
  ASSERT_FALSE(dropdowns.empty());
  for (const engine::UiDropdown* dropdown : dropdowns) {
    const std::string path = dropdown->GetObject().Path();
    EXPECT_FALSE(dropdown->options.empty()) << path;
    for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) {
      const std::string& option = dropdown->options[static_cast<std::size_t>(i)];
      const auto face = desktop::UiPainter::DropdownTextPlace(dropdown->Rect(), false);
      const auto row =
          desktop::UiPainter::DropdownTextPlace(engine::PointerRouter::DropdownOptionRect(*dropdown, i), true);
      for (const auto& place : {face, row}) {
        EXPECT_GE(place.size, engine::UiText::kLeastFontSize) << path << " \"" << option << "\"";
        ExpectFits(path, place.size, place.box, option);
      }
    }
  }
}

// The texts placed in the stadium (the goal counts on the monitor) are drawn no smaller than the
// screens' least size, wherever the camera stands from them.
TEST_F(TextFit, TextsInTheStadiumAreDrawnAtTheLeastSizeOrLarger) {
  int seen = 0;
  for (const engine::SceneObject* root : frontEnd.GetGame().World().Roots())
    for (const engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(true))
      for (const desktop::Viewport window : {desktop::Viewport{540, 960}, desktop::Viewport{1280, 720}}) {
        const auto view = desktop::CameraView::FromWorld(frontEnd.GetGame().World(), window);
        const auto size = desktop::UiPainter::WorldTextSize(*mesh, view);
        ASSERT_TRUE(size) << mesh->GetObject().Path();
        EXPECT_GE(*size, engine::UiText::kLeastFontSize * desktop::CanvasLayout::Fit({1080, 1920}, window).scale)
            << mesh->GetObject().Path() << " at " << window.width << "x" << window.height;
        ++seen;
      }
  EXPECT_GT(seen, 0);
}

}  // namespace
