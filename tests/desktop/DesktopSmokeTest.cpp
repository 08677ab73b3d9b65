// Opens the real front end (SDL's off-screen driver when there is no display), plays the game's
// first level in it and checks what came out: pixels, colours, clicks, focus, sound.
#include "desktop/DesktopFrontEnd.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "desktop/CameraView.h"
#include "desktop/SceneBatch.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/match/MonitorClickListener.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "gameplay/members/MemberMeshData.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/app/TestDataFolder.h"
#include "tests/desktop/PointerRecorder.h"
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

// No sound card in CI; the test's own choice of driver wins over a developer's display.
void UseHeadlessDrivers() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// A colour's hue and saturation without its brightness: lighting scales a colour, it must not
// shift it.
engine::Vec3 Chroma(float r, float g, float b) {
  const float top = std::max({r, g, b, 1e-3f});
  return {r / top, g / top, b / top};
}

class DesktopSmokeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { UseHeadlessDrivers(); }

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
  }

  engine::World& World() { return frontEnd->GetGame().World(); }
  app::Json Level() { return frontEnd->GetGame().State()["level"]; }

  void Run(const std::string& line) {
    std::ostringstream out, err;
    app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
    ASSERT_TRUE(runner.RunLine(line)) << line;
  }

  // Runs frames until `done` holds, at most `limit` of them.
  template <typename Done>
  bool RunUntil(Done done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frontEnd->RunFrames(1);
    }
    return done();
  }

  // The stage screen's PLAY, then the round's intro: the camera glides in, the members take their
  // seats and the board opens for taps.
  void StartLevel() {
    Run("play");
    ASSERT_TRUE(RunUntil([&] {
      const app::Json level = Level();
      return !level.is_null() && level["InteractivityLockerList"].empty();
    })) << "the round never opened for taps";
    frontEnd->RunFrames(30);  // the last glides land
  }

  [[nodiscard]] std::optional<engine::Vec2> PixelOf(engine::Vec3 world) {
    const auto view = desktop::CameraView::FromWorld(World(), frontEnd->Drawable());
    const auto point = view.WorldToScreen(world);
    if (!point || point->depth <= 0) return std::nullopt;
    const desktop::Viewport size = frontEnd->Drawable();
    if (point->pixel.x < 0 || point->pixel.y < 0 || point->pixel.x >= static_cast<float>(size.width) ||
        point->pixel.y >= static_cast<float>(size.height))
      return std::nullopt;
    return point->pixel;
  }

  // The body of the member seated on a chair: what a player sees and clicks.
  static const engine::Renderer* BodyOn(const Managers::Chair& chair) {
    const Person::MemberController* controller = chair.memberControllerOnTile;
    const Person::Member* member = controller ? controller->GetMember() : nullptr;
    const auto* mesh = member ? member->GetObject().GetComponent<Person::MemberMeshData>() : nullptr;
    return mesh && mesh->body && mesh->body->IsActiveAndEnabled() ? mesh->body : nullptr;
  }

  [[nodiscard]] std::vector<Managers::Chair*> SeatedChairs() {
    std::vector<Managers::Chair*> chairs;
    if (const auto* manager = Managers::ChairManager::Instance())
      for (Managers::Chair* chair : manager->FullChairs)
        if (BodyOn(*chair)) chairs.push_back(chair);
    return chairs;
  }

  // The pixel a player clicks to pick the member on a chair.
  engine::Vec2 ClickPoint(const Managers::Chair& chair) {
    const engine::Renderer* body = BodyOn(chair);
    EXPECT_NE(body, nullptr) << "no member on chair " << chair.chairID;
    const auto pixel = body ? PixelOf(body->GetTransform().Position()) : std::nullopt;
    EXPECT_TRUE(pixel) << "chair " << chair.chairID << "'s member is off screen";
    return pixel.value_or(engine::Vec2{});
  }

  void Click(engine::Vec2 pixel) {
    frontEnd->PushMouse(PointerPhase::Move, pixel);
    frontEnd->PushMouse(PointerPhase::Down, pixel);
    frontEnd->PushMouse(PointerPhase::Up, pixel);
    frontEnd->RunFrames(1);
  }

  // A pixel where a click reaches `object` through the scene: its collider is the nearest under
  // the pointer and no UI element lies over it.
  std::optional<engine::Vec2> PixelShowing(const engine::SceneObject& object) {
    const desktop::Viewport size = frontEnd->Drawable();
    const auto view = desktop::CameraView::FromWorld(World(), size);
    const auto layout = desktop::InputRouter::LayoutFor(World(), size);
    for (int y = 2; y < size.height; y += 4)
      for (int x = 2; x < size.width; x += 4) {
        const engine::Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
        const auto hit = engine::Physics::Raycast(World(), view.ScreenRay(pixel));
        if (hit && &hit->collider->GetObject() == &object && !engine::Ui::HitTest(World(), layout.ToCanvas(pixel)))
          return pixel;
      }
    return std::nullopt;
  }

  engine::Vec2 CentreOf(const char* uiPath) {
    const engine::SceneObject* object = World().FindByPath(uiPath);
    EXPECT_NE(object, nullptr) << uiPath;
    const auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    if (!element) return {};
    const engine::UiRect rect = element->Rect();
    return desktop::InputRouter::LayoutFor(World(), frontEnd->Drawable())
        .ToPixels({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }

  testing_support::TestDataFolder data;
  std::unique_ptr<DesktopFrontEnd> frontEnd;
};

TEST_F(DesktopSmokeTest, DrawsTheRoundWithEachMemberInItsLooksColour) {
  StartLevel();
  const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
  const desktop::Viewport size = frontEnd->Drawable();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));

  // Not blank: most of the window is drawn over the clear colour, in many shades.
  std::set<std::uint32_t> colours;
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    colours.insert((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3));
    drawn += pixels[i] != pixels[0] || pixels[i + 1] != pixels[1] || pixels[i + 2] != pixels[2];
  }
  EXPECT_GT(colours.size(), 60u) << "the frame is (nearly) blank";
  EXPECT_GT(drawn, pixels.size() / 4 / 3) << "the scene covers little of the window";

  const auto& templates = frontEnd->GetGame().Content().catalogue.memberTemplates;
  std::map<int, engine::Vec3> lookOfCouple;
  std::set<int> couplesShown;
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_GE(seated.size(), 8u);
  for (const Managers::Chair* chair : seated) {
    SCOPED_TRACE(testing::Message() << "chair " << chair->chairID);
    const engine::Renderer* body = BodyOn(*chair);
    // The member wears the look its own template gives it, not just some look of the catalogue.
    const std::string& name = chair->memberControllerOnTile->GetMember()->GetObject().Name();
    const auto look = templates.find(name);
    ASSERT_NE(look, templates.end()) << "a member of no template: " << name;
    const engine::Color want = body->SharedMaterial()->color;
    const engine::Color& own = look->second.lookColor;
    EXPECT_LT(glm::distance(glm::vec4(own.r, own.g, own.b, own.a), glm::vec4(want.r, want.g, want.b, want.a)), 1e-4f)
        << "the body is not in the look of its template " << name;
    const auto pixel = PixelOf(body->GetTransform().Position());
    ASSERT_TRUE(pixel) << "off screen";
    const auto at = (static_cast<std::size_t>(pixel->y) * static_cast<std::size_t>(size.width) +
                     static_cast<std::size_t>(pixel->x)) *
                    4;
    const engine::Vec3 got = Chroma(pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f);
    const engine::Vec3 expected = Chroma(want.r, want.g, want.b);
    EXPECT_LT(glm::distance(got, expected), 0.12f)
        << "at " << pixel->x << "," << pixel->y << " shows " << got.x << " " << got.y << " " << got.z;
    if (glm::distance(got, expected) < 0.12f) couplesShown.insert(chair->memberControllerOnTile->ID());
    // One couple, one look; two couples, two looks.
    const auto [known, added] = lookOfCouple.try_emplace(chair->memberControllerOnTile->ID(), expected);
    if (!added) {
      EXPECT_LT(glm::distance(known->second, expected), 1e-4f) << "a couple in two looks";
    }
  }
  for (const auto& [a, lookA] : lookOfCouple)
    for (const auto& [b, lookB] : lookOfCouple)
      if (a < b) {
        EXPECT_GT(glm::distance(lookA, lookB), 0.1f) << "couples " << a << " and " << b << " look alike";
      }
  EXPECT_EQ(couplesShown.size(), lookOfCouple.size()) << "every couple's look shows";
  EXPECT_GE(frontEnd->LastDrawCalls(), 1);
  // Per shape: one call for the solid copies, two (far sides, near sides) for the see-through ones.
  EXPECT_LE(frontEnd->LastDrawCalls(), static_cast<int>(3 * desktop::kShapeCount))
      << "copies of a shape are drawn together";
}

TEST_F(DesktopSmokeTest, ClicksOnTwoMembersOfACoupleSelectThenKiss) {
  StartLevel();
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_FALSE(seated.empty());
  Managers::Chair* first = seated.front();
  Managers::Chair* partner = nullptr;
  for (Managers::Chair* chair : seated)
    if (chair != first && chair->memberControllerOnTile->ID() == first->memberControllerOnTile->ID()) partner = chair;
  ASSERT_NE(partner, nullptr) << "no partner for chair " << first->chairID;

  Click(ClickPoint(*first));
  frontEnd->RunFrames(2);
  EXPECT_EQ(Level()["rooms"], (app::Json::array({nullptr, first->chairID}))) << "the first pick waits in slot 1";
  EXPECT_TRUE(first->selectedStyle->ActiveSelf()) << "its seat shows the selection ring";

  const int kissesToGo = Level()["missions"][0]["remaining"].get<int>();
  Click(ClickPoint(*partner));
  EXPECT_TRUE(RunUntil([&] { return Level()["missions"][0]["remaining"].get<int>() < kissesToGo; }))
      << "the couple never kissed";
  EXPECT_EQ(Level()["rooms"], (app::Json::array({nullptr, nullptr}))) << "both picks are used up";
  EXPECT_FALSE(first->selectedStyle->ActiveSelf()) << "the selection ring goes";
}

TEST_F(DesktopSmokeTest, ClickOnTheMonitorDropsTheFirstPick) {
  StartLevel();
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_FALSE(seated.empty());
  Click(ClickPoint(*seated.front()));
  frontEnd->RunFrames(2);
  ASSERT_EQ(Level()["rooms"][1], seated.front()->chairID);

  const auto* monitor = World().FindFirst<Managers::MonitorClickListener>();
  ASSERT_NE(monitor, nullptr);
  const auto pixel = PixelShowing(monitor->GetObject());
  ASSERT_TRUE(pixel) << "no pixel of the window shows the monitor: a player cannot click it";
  Click(*pixel);
  frontEnd->RunFrames(2);
  EXPECT_EQ(Level()["rooms"], (app::Json::array({nullptr, nullptr})));
}

TEST_F(DesktopSmokeTest, TapAtAPixelScriptCommandClicksWhatIsDrawnThere) {
  StartLevel();
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_FALSE(seated.empty());
  const engine::Vec2 pixel = ClickPoint(*seated.back());
  Run("tap " + std::to_string(static_cast<int>(pixel.x)) + " " + std::to_string(static_cast<int>(pixel.y)));
  frontEnd->RunFrames(2);
  EXPECT_EQ(Level()["rooms"][1], seated.back()->chairID);

  std::ostringstream out, err;
  app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
  EXPECT_FALSE(runner.RunLine("tap 100000 5")) << "a pixel outside the window";
  EXPECT_FALSE(runner.RunLine("tap 5 x"));
  EXPECT_TRUE(runner.RunLine("tap 0")) << "a chair number still taps the chair";
}

// A frozen member shows through its block of ice: the ice tints it, and it is still there.
TEST_F(DesktopSmokeTest, AFrozenMemberShowsThroughItsIce) {
  StartLevel();
  Run("build-round 0 0 1");  // two members of it start frozen
  frontEnd->RunFrames(120);
  const Managers::Chair* frozen = nullptr;
  for (const Managers::Chair* chair : SeatedChairs())
    if (chair->memberControllerOnTile->Stat() == Person::MemberStat::Frozen) frozen = chair;
  ASSERT_NE(frozen, nullptr);
  engine::SceneObject& ice = *frozen->memberControllerOnTile->iceObject;
  engine::SceneObject& body = BodyOn(*frozen)->GetObject();
  ASSERT_TRUE(ice.ActiveInHierarchy());
  const engine::Vec2 pixel = ClickPoint(*frozen);
  const auto colourAt = [&] {
    frontEnd->RunFrames(1);
    const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
    const auto at = (static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(frontEnd->Drawable().width) +
                     static_cast<std::size_t>(pixel.x)) *
                    4;
    return engine::Vec3{pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f};
  };
  const engine::Vec3 frozenLook = colourAt();
  ice.SetActive(false);
  const engine::Vec3 bare = colourAt();
  ice.SetActive(true);
  body.SetActive(false);
  const engine::Vec3 iceAlone = colourAt();
  body.SetActive(true);
  EXPECT_GT(glm::distance(frozenLook, bare), 0.08f) << "the ice does not show";
  EXPECT_GT(glm::distance(frozenLook, iceAlone), 0.08f) << "the member does not show through its ice";
}

// The stage screen lies over the stadium: its PLAY button starts the level, and the seat drawn
// behind the button hears nothing of the press.
TEST_F(DesktopSmokeTest, PressOnTheUiDoesNotReachTheSceneBehind) {
  Run("build-round 0 0 1");
  frontEnd->RunFrames(60);
  const engine::SceneObject* play = World().FindByPath("Canvas/Stage/PlayButton");
  ASSERT_NE(play, nullptr);
  const engine::UiRect rect = play->GetComponent<engine::UiButton>()->Rect();
  const auto layout = desktop::InputRouter::LayoutFor(World(), frontEnd->Drawable());
  const auto view = desktop::CameraView::FromWorld(World(), frontEnd->Drawable());
  // A point of the button with a seat drawn behind it.
  std::optional<engine::RaycastHit> behind;
  engine::Vec2 pixel;
  for (float y = 0.1f; y < 1 && !behind; y += 0.1f)
    for (float x = 0.1f; x < 1 && !behind; x += 0.1f) {
      pixel = layout.ToPixels({rect.x + rect.width * x, rect.y + rect.height * y});
      behind = engine::Physics::Raycast(World(), view.ScreenRay(pixel));
    }
  ASSERT_TRUE(behind) << "nothing of the stadium lies behind the PLAY button";
  auto& recorder = behind->collider->GetObject().AddComponent<testing_support::PointerRecorder>();

  Click(pixel);
  EXPECT_TRUE(recorder.calls.empty()) << behind->collider->GetObject().Path() << " got " << recorder.calls.size()
                                      << " events";
  frontEnd->RunFrames(2);
  EXPECT_FALSE(Level().is_null()) << "PLAY started the level";
}

// The UI commands press where the element is drawn, so what covers it in the window takes the
// press: a player's click.
TEST_F(DesktopSmokeTest, UiScriptCommandsPressWhereTheElementIsDrawn) {
  Run("click Stage/PlayButton");
  frontEnd->RunFrames(2);
  EXPECT_FALSE(Level().is_null()) << "PLAY started the level";

  auto& panel = World().CreateObject("Tools");
  panel.AddComponent<engine::UiCanvas>().sortingOrder = 5;
  auto& toggle = World().CreateObject("Switch", &panel.GetTransform()).AddComponent<engine::UiToggle>();
  toggle.anchorMin = toggle.anchorMax = {0.5f, 0.3f};
  auto& dropdown = World().CreateObject("Pick", &panel.GetTransform()).AddComponent<engine::UiDropdown>();
  dropdown.anchorMin = dropdown.anchorMax = {0.5f, 0.5f};
  dropdown.options = {"a", "b", "c"};
  frontEnd->RunFrames(1);
  Run("toggle Tools/Switch on");
  EXPECT_TRUE(toggle.IsOn());
  Run("toggle Tools/Switch on");
  EXPECT_TRUE(toggle.IsOn());
  Run("select Tools/Pick 2");
  EXPECT_EQ(dropdown.Value(), 2) << "the list opened under the box and the third option was clicked";

  std::ostringstream out, err;
  app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
  EXPECT_FALSE(runner.RunLine("click Stage/PlayButton")) << "the stage screen is closed";
}

TEST_F(DesktopSmokeTest, UiFontDrawsTurkishLetters) {
  EXPECT_TRUE(frontEnd->FontHasGlyphs("ÇİFTLERİ EŞLEŞTİR ığüşöç ĞÜŞİÖÇ"));
  // Every text of the shipped Turkish table.
  std::ifstream table(std::string(VELMORA_DEFAULT_CONTENT_DIR) + "/loc/tr.json");
  const auto texts = nlohmann::json::parse(table, nullptr, false, true);
  ASSERT_TRUE(texts.is_object());
  for (const auto& [key, text] : texts.items()) EXPECT_TRUE(frontEnd->FontHasGlyphs(text.get<std::string>())) << key;
}

TEST_F(DesktopSmokeTest, LosingFocusPausesTheApplicationAndRegainingItResumes) {
  auto& recorder = World().CreateObject("Pauses").AddComponent<PauseRecorder>();
  frontEnd->RunFrames(1);
  frontEnd->PushFocus(false);
  frontEnd->RunFrames(1);
  EXPECT_TRUE(World().ApplicationPaused());
  frontEnd->PushFocus(true);
  frontEnd->RunFrames(1);
  EXPECT_FALSE(World().ApplicationPaused());
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopSmokeTest, ScreenshotIsAPngOfTheWindow) {
  const std::string path = data.File("velmora-smoke.png");
  ASSERT_TRUE(frontEnd->WriteScreenshot(path));
  std::ifstream file(path, std::ios::binary);
  std::string head(8, '\0');
  file.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
  file.seekg(0, std::ios::end);
  EXPECT_GT(file.tellg(), 10'000);
}

TEST(DesktopWithoutSound, RunsSilentAfterOneWarning) {
  UseHeadlessDrivers();
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
  const auto restore = [&] { before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); };
  {
    testing_support::LogCapture log;
    testing_support::TestDataFolder data;
    app::GameSettings game;
    game.dataDir = data.Path();
    desktop::DesktopSettings settings;
    settings.fixedStep = true;
    auto opened = desktop::DesktopFrontEnd::Open(game, settings);
    if (!opened) {
      restore();
      GTEST_SKIP() << "the window front end cannot start here: " << opened.GetError().message;
    }
    DesktopFrontEnd& frontEnd = **opened;
    frontEnd.RunFrames(2);  // the music starts
    std::ostringstream out, err;
    app::ScriptRunner runner(frontEnd, desktop::WindowCommands(frontEnd), out, err);
    ASSERT_TRUE(runner.RunLine("play"));  // and the effects of a level's start
    frontEnd.RunFrames(30);
    const app::Json state = frontEnd.GetGame().State();
    EXPECT_FALSE(state["level"].is_null());
    EXPECT_FALSE(state["sounds"].empty()) << "the game played its effects, into silence";
    int silentWarnings = 0;
    for (const std::string& line : log.Messages(engine::LogLevel::Warning))
      silentWarnings += line.find("runs silent") != std::string::npos;
    EXPECT_EQ(silentWarnings, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
  restore();
}

}  // namespace
