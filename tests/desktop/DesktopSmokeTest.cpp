// Opens the real front end (SDL's off-screen driver when there is no display), plays the game's
// first level in it and checks what came out: pixels, colours, clicks, focus, sound.
#include "desktop/DesktopFrontEnd.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"
#include "desktop/SceneBatch.h"
#include "desktop/WindowCommands.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/match/MonitorClickListener.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "gameplay/members/MemberMeshData.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/desktop/PngDecode.h"
#include "tests/desktop/WindowGameTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PointerRecorder.h"

namespace {

using desktop::DesktopFrontEnd;
using desktop::PointerPhase;

class PauseRecorder : public engine::Component {
 public:
  std::vector<bool> pauses;

 protected:
  void OnPause(bool paused) override { pauses.push_back(paused); }
};

// Each frame's game time, and whether the application was paused while it ran.
class FrameRecorder : public engine::Component {
 public:
  struct Frame {
    bool paused = false;
    double gameTime = 0;
  };
  std::vector<Frame> frames;

 protected:
  void OnFrame() override { frames.push_back({GetWorld().ApplicationPaused(), Time().GameTime()}); }
};

// The body of the member seated on a chair: what a player sees and clicks.
const engine::Renderer* SeatedBody(const Managers::Chair& chair) {
  const Person::MemberController* controller = chair.memberControllerOnTile;
  const Person::Member* member = controller ? controller->GetMember() : nullptr;
  const auto* mesh = member ? member->GetObject().GetComponent<Person::MemberMeshData>() : nullptr;
  return mesh && mesh->body && mesh->body->IsActiveAndEnabled() ? mesh->body : nullptr;
}

using testing_support::UseHeadlessDrivers;

// A colour's hue and saturation without its brightness: lighting scales a colour, it must not
// shift it.
engine::Vec3 Chroma(float r, float g, float b) {
  const float top = std::max({r, g, b, 1e-3f});
  return {r / top, g / top, b / top};
}

class DesktopSmokeTest : public testing_support::WindowGameTest {
 protected:
  void SetUp() override {
    desktop::DesktopSettings settings;
    settings.samples = 4;  // as on a graphics card, whatever renders here
    OpenGame(settings);
    if (IsSkipped() || HasFatalFailure()) return;
    frontEnd->RunFrames(1);
  }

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

  // The colour at `pixel` as a chroma, an RGB triple from 0 to 1.
  engine::Vec3 ChromaAt(const std::vector<std::uint8_t>& pixels, int x, int y) {
    const desktop::Viewport size = frontEnd->Drawable();
    x = std::clamp(x, 0, size.width - 1);
    y = std::clamp(y, 0, size.height - 1);
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)) * 4;
    return Chroma(pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f);
  }

  // Of the pixels within `reach` of `pixel`, the chroma closest to `wanted`.
  engine::Vec3 NearestChroma(const std::vector<std::uint8_t>& pixels, engine::Vec2 pixel, engine::Vec3 wanted,
                             int reach) {
    engine::Vec3 best = ChromaAt(pixels, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const engine::Vec3 got = ChromaAt(pixels, static_cast<int>(pixel.x) + dx, static_cast<int>(pixel.y) + dy);
        if (glm::distance(got, wanted) < glm::distance(best, wanted)) best = got;
      }
    return best;
  }

  static const engine::Renderer* BodyOn(const Managers::Chair& chair) { return SeatedBody(chair); }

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
    const auto layout = desktop::CanvasLayout::ForWorld(World(), size);
    for (int y = 2; y < size.height; y += 4)
      for (int x = 2; x < size.width; x += 4) {
        const engine::Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
        const auto hit = engine::Physics::Raycast(World(), view.ScreenRay(pixel));
        if (hit && &hit->collider->GetObject() == &object && !engine::Ui::HitTest(World(), layout.ToCanvas(pixel)))
          return pixel;
      }
    return std::nullopt;
  }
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
    const engine::Vec3 expected = Chroma(want.r, want.g, want.b);
    // A body in a back row shows between the heads of the row in front: the pixel nearest to its
    // centre that is drawn in its colour, within a few pixels of it.
    const engine::Vec3 got = NearestChroma(pixels, *pixel, expected, 10);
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
  EXPECT_LE(frontEnd->LastDrawCalls(), static_cast<int>(3 * desktop::kBatchCount))
      << "copies of a shape are drawn together";
}

// A front-row person's left eye: at its projected pixel the eye is drawn inside the head (the
// white and the pupil around it), and a blink covers it with the lid.
TEST_F(DesktopSmokeTest, MembersHaveEyesThatBlink) {
  StartLevel();
  const Person::Member* member = nullptr;
  for (const Managers::Chair* chair : SeatedChairs()) {
    const Person::Member* candidate = chair->memberControllerOnTile->GetMember();
    if (candidate->type == Person::MemberType::Default && (!member || chair->chairID < 5)) member = candidate;
  }
  ASSERT_NE(member, nullptr) << "no person seated";
  const auto* mesh = member->GetObject().GetComponent<Person::MemberMeshData>();
  ASSERT_TRUE(mesh && mesh->eyeLeft.main && mesh->eyeLeft.pupil);
  const auto eye = PixelOf(mesh->eyeLeft.main->GetTransform().Position());
  const auto head = PixelOf(mesh->eyeLeft.main->GetTransform().Parent()->Parent()->Position());
  ASSERT_TRUE(eye && head);
  const float headRadius = glm::distance(
      *head,
      PixelOf(mesh->eyeLeft.main->GetTransform().Parent()->Parent()->TransformPoint({0.5f, 0, 0})).value_or(*head));
  EXPECT_LT(glm::distance(*eye, *head), headRadius) << "the eye lies inside the head's outline";

  // Counts the eye's white and pupil pixels around its centre.
  const auto count = [&](const std::vector<std::uint8_t>& pixels) {
    const desktop::Viewport size = frontEnd->Drawable();
    std::pair<int, int> whiteAndPupil{0, 0};
    const int reach = std::max(2, static_cast<int>(headRadius * 0.2f));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const int x = std::clamp(static_cast<int>(eye->x) + dx, 0, size.width - 1);
        const int y = std::clamp(static_cast<int>(eye->y) + dy, 0, size.height - 1);
        const auto at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)) * 4;
        const int low = std::min({pixels[at], pixels[at + 1], pixels[at + 2]});
        const int high = std::max({pixels[at], pixels[at + 1], pixels[at + 2]});
        whiteAndPupil.first += low > 215;
        whiteAndPupil.second += high < 60;
      }
    return whiteAndPupil;
  };
  const auto open = count(frontEnd->Pixels());
  EXPECT_GT(open.first, 0) << "no eye white at the eye";
  EXPECT_GT(open.second, 0) << "no pupil at the eye";

  member->animatorBlink->SetTrigger(Person::Member::IsBlink);
  frontEnd->RunFrames(5);  // the lids are shut from 0.05 s to 0.1 s of the blink
  const auto shut = count(frontEnd->Pixels());
  EXPECT_LT(shut.first, open.first / 2 + 1) << "the lid does not cover the white";
  EXPECT_LT(shut.second, open.second / 2 + 1) << "the lid does not cover the pupil";
  frontEnd->RunFrames(12);
  EXPECT_GT(count(frontEnd->Pixels()).first, open.first / 2) << "the eye opens again";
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

// Every playable seat of every round of the content, with the member on it, is in the frame at
// the phone's portrait shape, clear of its edges. The camera is the one the window draws from; the
// rounds are played headless, which is quicker and moves the camera alike.
TEST(DesktopFraming, EverySeatOfEverySampleRoundIsInTheFrame) {
  testing_support::TestDataFolder data;
  testing_support::LogCapture quiet;
  app::GameSettings settings;
  settings.seed = 7;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(settings, 60);
  ASSERT_TRUE(frontEnd.Boot());
  std::ostringstream out, err;
  app::ScriptRunner runner(frontEnd, app::ScriptCommands::Default(), out, err);
  ASSERT_TRUE(runner.RunLine("boot"));
  ASSERT_TRUE(runner.RunLine("frames 1"));
  ASSERT_TRUE(runner.RunLine("play"));
  ASSERT_TRUE(runner.RunLine("frames 300"));
  const desktop::Viewport size{540, 960};
  const float margin = 0.02f * static_cast<float>(size.width);
  // The corners of a shape's local box: a capsule is twice as tall as it is wide.
  const auto corners = [](const engine::Renderer& renderer) {
    const float top = renderer.mesh == engine::MeshShape::Capsule ? 1.0f : 0.5f;
    std::vector<engine::Vec3> points;
    for (float x : {-0.5f, 0.5f})
      for (float y : {-top, top})
        for (float z : {-0.5f, 0.5f})
          points.push_back(engine::Vec3(renderer.GetTransform().LocalToWorld() * glm::vec4(x, y, z, 1)));
    return points;
  };
  const auto& content = frontEnd.GetGame().Content();
  for (std::size_t s = 0; s < content.stages.size(); ++s)
    for (std::size_t l = 0; l < content.stages[s].levelData.size(); ++l)
      for (std::size_t r = 0; r < content.stages[s].levelData[l].rounds.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "stage " << s << " level " << l << " round " << r);
        ASSERT_TRUE(
            runner.RunLine("build-round " + std::to_string(s) + " " + std::to_string(l) + " " + std::to_string(r)))
            << err.str();
        ASSERT_TRUE(runner.RunLine("frames 150"));  // the camera's glide and the members' walk to their seats
        const auto view = desktop::CameraView::FromWorld(frontEnd.GetGame().World(), size);
        const auto* chairs = Managers::ChairManager::Instance();
        ASSERT_NE(chairs, nullptr);
        ASSERT_FALSE(chairs->FullChairs.empty());
        for (const Managers::Chair* chair : chairs->FullChairs) {
          std::vector<engine::Vec3> points{chair->GetTransform().Position()};
          if (chair->renderer)
            for (const engine::Vec3& corner : corners(*chair->renderer)) points.push_back(corner);
          if (const engine::Renderer* body = SeatedBody(*chair))
            for (const engine::Vec3& corner : corners(*body)) points.push_back(corner);
          for (const engine::Vec3& point : points) {
            const auto shown = view.WorldToScreen(point);
            ASSERT_TRUE(shown) << "chair " << chair->chairID << " is behind the camera";
            EXPECT_TRUE(shown->pixel.x >= margin && shown->pixel.x <= static_cast<float>(size.width) - margin &&
                        shown->pixel.y >= margin && shown->pixel.y <= static_cast<float>(size.height) - margin)
                << "chair " << chair->chairID << " shows at " << shown->pixel.x << "," << shown->pixel.y;
          }
        }
      }
}

// A pick in the back row shows its white ring, though the rows in front stand before it.
TEST_F(DesktopSmokeTest, APickInTheBackRowShowsItsRing) {
  StartLevel();
  Run("build-round 1 0 0");  // six rows of five
  frontEnd->RunFrames(200);
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_FALSE(seated.empty());
  const Managers::Chair* back = *std::max_element(seated.begin(), seated.end(),
                                                  [](const auto* a, const auto* b) { return a->chairID < b->chairID; });
  Run("tap " + std::to_string(back->chairID));
  frontEnd->RunFrames(20);
  ASSERT_TRUE(back->selectedStyle->ActiveInHierarchy());

  // The ring's span on screen, from its left to its right rim.
  const auto view = desktop::CameraView::FromWorld(World(), frontEnd->Drawable());
  const engine::Transform& ring = back->selectedStyle->GetTransform();
  const auto left = view.WorldToScreen(ring.Position() - ring.Right() * (ring.LossyScale().x * 0.5f));
  const auto right = view.WorldToScreen(ring.Position() + ring.Right() * (ring.LossyScale().x * 0.5f));
  ASSERT_TRUE(left && right);
  const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
  const desktop::Viewport size = frontEnd->Drawable();
  int white = 0;
  const int y0 = static_cast<int>(left->pixel.y);
  for (int y = y0 - 6; y <= y0 + 6; ++y)
    for (int x = static_cast<int>(left->pixel.x); x <= static_cast<int>(right->pixel.x); ++x) {
      if (x < 0 || y < 0 || x >= size.width || y >= size.height) continue;
      const std::uint8_t* pixel =
          &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)) *
                  4];
      white += pixel[0] >= 250 && pixel[1] >= 250 && pixel[2] >= 250;
    }
  const float span = right->pixel.x - left->pixel.x;
  // In full view the ring is a band some pixels deep across its span; hidden, a thin sliver.
  EXPECT_GT(static_cast<float>(white), 3 * span) << "the ring of chair " << back->chairID << " hardly shows: " << white
                                                 << " white pixels over " << span << " pixels across";
}

// The outline of a member is smoothed: drawn flat white alone on black, pixels along its edge
// take shades between the two, where a frame without samples has only white and black.
TEST_F(DesktopSmokeTest, EdgesAreSmoothed) {
  StartLevel();
  const std::vector<Managers::Chair*> seated = SeatedChairs();
  ASSERT_FALSE(seated.empty());
  const engine::Renderer* body = BodyOn(*seated.front());
  for (engine::Renderer* renderer : World().FindAll<engine::Renderer>())
    if (renderer != body) renderer->SetEnabled(false);
  World().FindFirst<engine::Camera>()->background = {0, 0, 0, 1};
  auto& material = const_cast<engine::Renderer*>(body)->GetMaterial();
  material.color = {1, 1, 1, 1};
  material.SetFloat(desktop::SceneBatch::kEmissionProperty, 1);
  const engine::Vec2 centre = ClickPoint(*seated.front());
  frontEnd->RunFrames(1);

  const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
  const desktop::Viewport size = frontEnd->Drawable();
  int white = 0;
  int between = 0;
  // Around the member, clear of the screen's texts.
  const int reach = size.width / 8;
  for (int y = std::max(static_cast<int>(centre.y) - reach, 0);
       y < std::min(static_cast<int>(centre.y) + reach, size.height); ++y)
    for (int x = std::max(static_cast<int>(centre.x) - reach, 0);
         x < std::min(static_cast<int>(centre.x) + reach, size.width); ++x) {
      const std::uint8_t red =
          pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)) *
                 4];
      white += red >= 250;
      between += red > 20 && red < 235;
    }
  ASSERT_GT(white, 50) << "the member is not drawn";
  EXPECT_GT(between, 10) << "the edge is stepped: " << frontEnd->Samples() << " samples per pixel";
}

// A frozen member shows through its block of ice: the ice tints it, and it is still there.
TEST_F(DesktopSmokeTest, AFrozenMemberShowsThroughItsIce) {
  StartLevel();
  Run("build-round 0 0 1");  // two members of it start frozen
  frontEnd->RunFrames(120);
  const Managers::Chair* frozen = nullptr;
  // The front-most one: a member further back may be hidden behind the heads in front of it.
  for (const Managers::Chair* chair : SeatedChairs())
    if (chair->memberControllerOnTile->Stat() == Person::MemberStat::Frozen &&
        (!frozen || chair->chairID < frozen->chairID))
      frozen = chair;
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
  const auto layout = desktop::CanvasLayout::ForWorld(World(), frontEnd->Drawable());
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

// The ways a window goes to the background, each with the way back.
struct BackgroundCase {
  const char* name;
  desktop::WindowChange leave;
  desktop::WindowChange back;
};

void PrintTo(const BackgroundCase& backgroundCase, std::ostream* out) { *out << backgroundCase.name; }

class DesktopBackgroundTest : public DesktopSmokeTest, public testing::WithParamInterface<BackgroundCase> {};

// In the background the game gets no frames at all (no kiss or intro plays on unseen), and when
// it comes back its time goes on from where it stopped, not from the wall clock.
TEST_P(DesktopBackgroundTest, NoFramesRunInTheBackgroundAndTimeGoesOnWhereItStopped) {
  auto& recorder = World().CreateObject("Frames").AddComponent<FrameRecorder>();
  using namespace std::chrono_literals;
  std::thread system([this] {
    std::this_thread::sleep_for(150ms);
    frontEnd->PushWindowChange(GetParam().leave);
    std::this_thread::sleep_for(400ms);
    frontEnd->PushWindowChange(GetParam().back);
    std::this_thread::sleep_for(200ms);
    frontEnd->PushClose();
  });
  frontEnd->RunUntilClosed();
  system.join();

  EXPECT_FALSE(World().ApplicationPaused());
  const auto& frames = recorder.frames;
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const FrameRecorder::Frame& frame) { return frame.paused; }),
            0)
      << "frames ran in the background";
  double longest = 0;
  for (std::size_t i = 1; i < frames.size(); ++i)
    longest = std::max(longest, frames[i].gameTime - frames[i - 1].gameTime);
  // 0.4 s went by in the background; leaked, it would come as one frame of the clock's 1/3 s
  // cap. A slow frame of a loaded sanitizer build stays well under that.
  EXPECT_LT(longest, 0.3) << "the time in the background reached the game";
  EXPECT_LT(frames.back().gameTime - frames.front().gameTime, 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DesktopBackgroundTest,
    testing::Values(BackgroundCase{"FocusLost", desktop::WindowChange::FocusLost, desktop::WindowChange::FocusGained},
                    BackgroundCase{"Minimized", desktop::WindowChange::Minimized, desktop::WindowChange::Restored},
                    BackgroundCase{"Hidden", desktop::WindowChange::Hidden, desktop::WindowChange::Shown}),
    [](const testing::TestParamInfo<BackgroundCase>& param) { return param.param.name; });

// F11 on, off, on and off: each time the frame is drawn for the size the window really has, on a
// bare X server (no window manager to ask for full screen) as under a window manager.
TEST_F(DesktopSmokeTest, FullScreenOnAndOffDrawsForTheWindowsRealSize) {
  if (!frontEnd->WindowSystemSize())
    GTEST_SKIP() << "the window's real size can be asked only on X; the video driver is " << frontEnd->VideoDriver();
  const desktop::Viewport windowed = *frontEnd->WindowSystemSize();
  const auto same = [](desktop::Viewport a, desktop::Viewport b) { return a.width == b.width && a.height == b.height; };
  for (int press = 1; press <= 4; ++press) {
    SCOPED_TRACE(testing::Message() << "F11 press " << press);
    const bool fullscreen = press % 2 == 1;
    frontEnd->PushFullscreenKey();
    // The window system takes a moment to carry the change out.
    desktop::Viewport real = windowed;
    const bool settled = RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
          real = frontEnd->WindowSystemSize().value_or(desktop::Viewport{0, 0});
          return same(frontEnd->Drawable(), real) && same(real, windowed) != fullscreen;
        },
        300);
    EXPECT_TRUE(settled) << "drawn for " << frontEnd->Drawable().width << "x" << frontEnd->Drawable().height
                         << ", the window is " << real.width << "x" << real.height;
    EXPECT_EQ(frontEnd->Fullscreen(), fullscreen);
  }
}

// The window shows the game's own icon, not the window system's generic one.
TEST_F(DesktopSmokeTest, TheWindowCarriesTheGamesIcon) {
  const auto icon = frontEnd->WindowSystemIconSize();
  if (!icon)
    GTEST_SKIP() << "the window's icon can be asked only on X; the video driver is " << frontEnd->VideoDriver();
  EXPECT_EQ(icon->width, 64);
  EXPECT_EQ(icon->height, 64);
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
  // Written a band of rows at a time: every row in its place, the same pixels as the frame's.
  const desktop::Viewport size = frontEnd->Drawable();
  const auto decoded = testing_support::DecodePng(path);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->size.width, size.width);
  ASSERT_EQ(decoded->size.height, size.height);
  EXPECT_EQ(frontEnd->Pixels(), decoded->rgba);
}

// A player's window fits the display it opens on: on a 1280x720 screen the phone's 540x960 shape
// shrinks to fit, keeping its shape, instead of hanging over the screen's top and bottom.
TEST(DesktopForAPlayer, TheWindowFitsTheDisplay) {
  UseHeadlessDrivers();
  testing_support::TestDataFolder data;
  app::GameSettings game;
  game.dataDir = data.Path();
  desktop::DesktopSettings settings;  // a player's: real time, the display's rate
  settings.audio = false;
  auto opened = desktop::DesktopFrontEnd::Open(game, settings);
  if (!opened) GTEST_SKIP() << "the window front end cannot start here: " << opened.GetError().message;
  DesktopFrontEnd& frontEnd = **opened;
  const auto display = frontEnd.DisplayUsableSize();
  ASSERT_TRUE(display);
  frontEnd.RunFrames(2);
  const desktop::Viewport window = frontEnd.WindowSize();
  EXPECT_LE(window.width, display->width);
  EXPECT_LE(window.height, display->height);
  if (display->height >= 1067 && display->width >= 600) {
    EXPECT_EQ(window.height, 960) << "a display with room takes the window as it is";
  }
  EXPECT_NEAR(static_cast<double>(window.width) / window.height, 540.0 / 960.0, 0.01) << "the shape is kept";
  frontEnd.GetGame().Shutdown();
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
    ASSERT_TRUE(app::RunUntilGameScene(frontEnd));
    frontEnd.RunFrames(1);  // the music starts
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
