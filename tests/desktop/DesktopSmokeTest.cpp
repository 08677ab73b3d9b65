// Opens the real front end (SDL's off-screen driver when there is no display), draws the
// developer scene and checks what came out: pixels, colours, clicks, focus.
#include "desktop/DesktopFrontEnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "app/DevMember.h"
#include "app/DevScene.h"
#include "app/DevStadium.h"
#include "desktop/CameraView.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/desktop/PointerRecorder.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using desktop::DesktopFrontEnd;
using desktop::PointerPhase;

class PauseRecorder : public engine::Component {
 public:
  std::vector<bool> pauses;

 protected:
  void OnPause(bool paused) override { pauses.push_back(paused); }
};

class DesktopSmokeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // No sound card in CI; the test's own choice of driver wins over a developer's display.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }

  void SetUp() override {
    app::GameSettings game;
    game.seed = 7;
    game.dataDir = data.Path();
    desktop::DesktopSettings settings;
    settings.fixedStep = true;
    auto opened = DesktopFrontEnd::Open(std::move(game), settings);
    if (!opened) GTEST_SKIP() << "the window front end cannot start here: " << opened.GetError().message;
    frontEnd = std::move(*opened);
    frontEnd->RunFrames(2);
    // The developer scene brings its own camera and UI: the game's are put aside.
    for (const char* root : {"CameraRig", "Canvas", "ChairManager"})
      if (auto* object = World().FindByPath(root)) object->SetActive(false);
    stadium = app::DevScene::Build(World()).GetComponent<app::DevStadium>();
    frontEnd->RunFrames(3);
  }

  engine::World& World() { return frontEnd->GetGame().World(); }

  [[nodiscard]] engine::Vec2 PixelOf(const engine::SceneObject& object) {
    const auto view = desktop::CameraView::FromWorld(World(), frontEnd->Drawable());
    const auto point = view.WorldToScreen(object.GetTransform().Position());
    EXPECT_TRUE(point);
    return point ? point->pixel : engine::Vec2{};
  }

  void Click(engine::Vec2 pixel) {
    frontEnd->PushMouse(PointerPhase::Move, pixel);
    frontEnd->PushMouse(PointerPhase::Down, pixel);
    frontEnd->PushMouse(PointerPhase::Up, pixel);
    frontEnd->RunFrames(1);
  }

  // A member shown in the middle of the stands, clear of the UI panels.
  app::DevMember& MiddleMember() {
    auto members = World().FindAll<app::DevMember>();
    return *members.at(members.size() / 2 + 2);
  }

  testing_support::TestDataFolder data;
  std::unique_ptr<DesktopFrontEnd> frontEnd;
  app::DevStadium* stadium = nullptr;
};

// A colour's hue and saturation without its brightness: lighting scales a colour, it must not
// shift it.
engine::Vec3 Chroma(float r, float g, float b) {
  const float top = std::max({r, g, b, 1e-3f});
  return {r / top, g / top, b / top};
}

TEST_F(DesktopSmokeTest, DrawsTheSceneWithEachMemberInItsOwnColour) {
  const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
  const desktop::Viewport size = frontEnd->Drawable();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));

  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    colours.insert((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3));
  EXPECT_GT(colours.size(), 200u) << "the frame is (nearly) blank";

  const desktop::CanvasLayout layout = desktop::InputRouter::LayoutFor(World(), size);
  std::set<int> coloursSeen;
  int checked = 0;
  for (const app::DevMember* member : World().FindAll<app::DevMember>()) {
    const engine::Vec2 pixel = PixelOf(member->GetObject());
    const engine::Vec2 canvas = layout.ToCanvas(pixel);
    if (canvas.y < 260 || canvas.y > 1920 - 370) continue;  // under the top bar or the bottom panel
    ++checked;
    const engine::Color want = member->body->SharedMaterial()->color;
    const auto at = (static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(pixel.x)) * 4;
    const engine::Vec3 got = Chroma(pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f);
    EXPECT_LT(glm::distance(got, Chroma(want.r, want.g, want.b)), 0.12f)
        << member->GetObject().Path() << " at " << pixel.x << "," << pixel.y << " shows " << got.x << " " << got.y << " " << got.z;
    if (glm::distance(got, Chroma(want.r, want.g, want.b)) < 0.12f) coloursSeen.insert(member->coupleId % 8);
  }
  EXPECT_GE(checked, 20);
  EXPECT_EQ(coloursSeen.size(), app::DevScene::kCoupleColors.size()) << "every couple colour shows";
  EXPECT_GE(frontEnd->LastDrawCalls(), 1);
  EXPECT_LE(frontEnd->LastDrawCalls(), 10) << "copies of a shape are drawn together";
}

TEST_F(DesktopSmokeTest, UiFontDrawsTurkishLetters) {
  EXPECT_TRUE(frontEnd->FontHasGlyphs("ÇİFTLERİ EŞLEŞTİR ığüşöç ĞÜŞİÖÇ"));
}

TEST_F(DesktopSmokeTest, ClickOnAMemberReachesItsObject) {
  app::DevMember& member = MiddleMember();
  auto& recorder = member.GetObject().AddComponent<testing_support::PointerRecorder>();
  Click(PixelOf(member.GetObject()));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"move", "down", "up", "click"}));  // the pointer hovers first
  EXPECT_TRUE(member.Selected());
}

TEST_F(DesktopSmokeTest, PressOnTheUiDoesNotReachTheSceneBehind) {
  app::DevMember& member = MiddleMember();
  auto& recorder = member.GetObject().AddComponent<testing_support::PointerRecorder>();
  const engine::Vec2 pixel = PixelOf(member.GetObject());
  // A button laid over the member, as a screen's panel may lie over the stands.
  engine::SceneObject* canvas = World().FindByPath("DevStadium/DevCanvas");
  ASSERT_NE(canvas, nullptr);
  engine::SceneObject& cover = World().CreateObject("Cover", &canvas->GetTransform());
  auto& button = cover.AddComponent<engine::UiButton>();
  button.anchorMin = button.anchorMax = {0, 0};
  button.anchoredPosition = desktop::InputRouter::LayoutFor(World(), frontEnd->Drawable()).ToCanvas(pixel);
  button.sizeDelta = {200, 200};
  int clicks = 0;
  button.onClick.Add(engine::Callback<>::Bind(this, 1, [&] { ++clicks; }));

  Click(pixel);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_FALSE(member.Selected());
}

TEST_F(DesktopSmokeTest, TheDevScenesButtonCountsPresses) {
  engine::SceneObject* play = World().FindByPath("DevStadium/DevCanvas/BottomPanel/PlayButton");
  ASSERT_NE(play, nullptr);
  const engine::UiRect rect = play->GetComponent<engine::UiButton>()->Rect();
  const auto layout = desktop::InputRouter::LayoutFor(World(), frontEnd->Drawable());
  Click(layout.ToPixels({rect.x + rect.width / 2, rect.y + rect.height / 2}));
  EXPECT_EQ(stadium->Presses(), 1);
}

TEST_F(DesktopSmokeTest, LosingFocusPausesTheApplicationAndRegainingItResumes) {
  auto& recorder = World().CreateObject("Pauses").AddComponent<PauseRecorder>();
  frontEnd->RunFrames(1);
  frontEnd->PushFocus(false);
  frontEnd->RunFrames(1);
  EXPECT_TRUE(World().ApplicationPaused());
  frontEnd->PushFocus(true);
  frontEnd->RunFrames(1);
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopSmokeTest, ScreenshotIsAPngOfTheWindow) {
  const std::string path = testing::TempDir() + "velmora-smoke.png";
  ASSERT_TRUE(frontEnd->WriteScreenshot(path));
  std::ifstream file(path, std::ios::binary);
  std::string head(8, '\0');
  file.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
  file.seekg(0, std::ios::end);
  EXPECT_GT(file.tellg(), 10'000);
  std::remove(path.c_str());
}

}  // namespace

namespace {

TEST(DesktopWithoutSound, RunsSilentAfterOneWarning) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  {
    testing_support::LogCapture log;
    testing_support::TestDataFolder data;
    app::GameSettings game;
    game.dataDir = data.Path();
    desktop::DesktopSettings settings;
    settings.fixedStep = true;
    auto opened = desktop::DesktopFrontEnd::Open(game, settings);
    if (!opened) {
      before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
      GTEST_SKIP() << "the window front end cannot start here: " << opened.GetError().message;
    }
    auto& stadium = *app::DevScene::Build((*opened)->GetGame().World()).GetComponent<app::DevStadium>();
    (*opened)->RunFrames(2);  // the music starts
    stadium.PlayPressed();    // and an effect
    (*opened)->RunFrames(2);
    int silentWarnings = 0;
    for (const std::string& line : log.Messages(engine::LogLevel::Warning)) silentWarnings += line.find("runs silent") != std::string::npos;
    EXPECT_EQ(silentWarnings, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(stadium.Presses(), 1);
  }
  before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
