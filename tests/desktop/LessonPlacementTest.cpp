// Where the lessons and the hints stand, as the window shows them at the phone's shape and at
// 1280x720: over no seat of any round of the content, no counter, no control, and off the
// monitor, where the kisses play; and the first lesson's guide under the seat it means.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "desktop/CameraView.h"
#include "desktop/CanvasLayout.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/MissionSection.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/MemberController.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ui.h"
#include "tests/app/ScriptedGame.h"
#include "tests/support/LogCapture.h"

namespace {

using desktop::Viewport;

// The guide test uses the first entry as the phone's window, so the portrait shape must stay in
// front.
constexpr Viewport kShapes[] = {{540, 960}, {1280, 720}};

// Strict comparisons let rectangles touch: one from x 0 to 10 and one starting at x 10 do not
// overlap. An inside-out rectangle from OnCanvas, with its far edge at -1e9, overlaps nothing on
// the canvas.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Text(const engine::UiRect& r) {
  std::ostringstream text;
  text << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
  return text.str();
}

class LessonPlacement : public testing_support::ScriptedGame<> {
 protected:
  // A developer run carries the developer panel's DEV button.
  explicit LessonPlacement(bool developer = false) : ScriptedGame(7, developer) {}
  void SetUp() override {
    ScriptedGame::SetUp();
    // Each test starts in a running level; the guide test relies on FirstRound being the lesson
    // that is up by then.
    for (const char* line : {"boot", "frames 1", "play", "frames 300"}) Run(line);
  }
  engine::World& World() { return frontEnd.GetGame().World(); }

  // Where a box in the stadium shows on the canvas: around its eight corners.
  static engine::UiRect OnCanvas(const engine::Transform& transform, engine::Vec3 centre, engine::Vec3 size,
                                 const desktop::CameraView& view, Viewport window) {
    // Window pixels are turned back into canvas units, the units of UiElement::Rect, so that
    // things in the stadium and on the canvas can be compared directly.
    const desktop::CanvasLayout layout = desktop::CanvasLayout::Fit({1080, 1920}, window);
    // The bounds start inside out. If no corner has a place on the screen they stay so, giving a
    // width of -2e9, which overlaps nothing and adds nothing when MonitorOnCanvas joins it to
    // another rectangle.
    engine::Vec2 low{1e9f, 1e9f};
    engine::Vec2 high{-1e9f, -1e9f};
    // Half a size to each side of the centre gives the corners in the transform's own space. A
    // corner that WorldToScreen cannot place is left out, and the rest still set the bounds.
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
          if (const auto shown = view.WorldToScreen(transform.TransformPoint(centre + size * engine::Vec3{x, y, z}))) {
            const engine::Vec2 at = layout.ToCanvas(shown->pixel);
            low = glm::min(low, at);
            high = glm::max(high, at);
          }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  // A seat as a player taps it: its collider, the member on it included.
  static engine::UiRect SeatOnCanvas(const Managers::Chair& chair, const desktop::CameraView& view, Viewport window) {
    const auto* box = chair.GetObject().GetComponent<engine::BoxCollider>();
    return box ? OnCanvas(box->GetTransform(), box->center, box->size, view, window) : engine::UiRect{};
  }
  // The monitor as drawn: its screen and frame (not the chains it hangs on).
  engine::UiRect MonitorOnCanvas(const desktop::CameraView& view, Viewport window) {
    const engine::SceneObject* monitor = nullptr;
    for (const engine::BoxCollider* box : World().FindAll<engine::BoxCollider>())
      if (box->GetObject().Name() == "Monitor") monitor = &box->GetObject();
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves by hand.
    EXPECT_NE(monitor, nullptr);
    if (!monitor) return {};
    // A box of no size is a single point at the monitor's origin, from which the parts below widen
    // the rectangle.
    engine::UiRect all = OnCanvas(monitor->GetTransform(), {0, 0, 0}, {0, 0, 0}, view, window);
    for (const engine::Renderer* part : monitor->GetComponentsInChildren<engine::Renderer>()) {
      if (part->GetObject().Name() == "Chain") continue;
      const engine::UiRect r = OnCanvas(part->GetTransform(), {0, 0, 0}, {1, 1, 1}, view, window);
      // Both far edges are taken before x and y move, since they are worked out from the old ones.
      // Joining x 100, width 50 with x 80, width 40 gives right = 150, then x = 80 and width = 70.
      const float right = std::max(all.x + all.width, r.x + r.width);
      const float bottom = std::max(all.y + all.height, r.y + r.height);
      all.x = std::min(all.x, r.x);
      all.y = std::min(all.y, r.y);
      all.width = right - all.x;
      all.height = bottom - all.y;
    }
    return all;
  }
  // Finds an element by its full path, walking down from the roots without asking whether an
  // object is shown, because most lessons are not up at the same time. A path that leads to no
  // element throws, so a renamed object fails the test instead of dropping out of the checks.
  const engine::UiElement& Element(const std::string& path) {
    std::vector<engine::SceneObject*> stack = World().Roots();
    while (!stack.empty()) {
      engine::SceneObject* object = stack.back();
      stack.pop_back();
      if (object->Path() == path)
        if (const auto* element = object->GetComponent<engine::UiElement>()) return *element;
      for (const engine::Transform* child : object->GetTransform().Children()) stack.push_back(&child->Object());
    }
    throw std::logic_error("no element at " + path);
  }
};

// In a player's run and in a developer's.
class CardPlacement : public LessonPlacement, public testing::WithParamInterface<bool> {
 protected:
  // GetParam is static in GoogleTest, so it can be called here before the WithParamInterface base
  // is constructed.
  CardPlacement() : LessonPlacement(GetParam()) {}
};

TEST_P(CardPlacement, CardsAndHintsCoverNoSeatOfAnyRoundNoCounterNoControlAndNotTheMonitor) {
  std::vector<std::string> notes{"Canvas/Tutorial/FirstRound",
                                 "Canvas/Tutorial/GoalsAndMissions",
                                 "Canvas/Tutorial/Shuffle",
                                 "Canvas/Tutorial/Cupid",
                                 "Canvas/Tutorial/Seal",
                                 "Canvas/Tutorial/FallInLove",
                                 "Canvas/Tutorial/Missions",
                                 "Canvas/InGame/PowerUpHints/ShuffleHint",
                                 "Canvas/InGame/PowerUpHints/CupidArrowHint",
                                 "Canvas/InGame/PowerUpHints/SealHint"};
  std::vector<std::string> counters{"Canvas/InGame/MovesPlate",          "Canvas/InGame/KissPlate",
                                    "Canvas/InGame/LevelPlate",          "Canvas/InGame/Combo",
                                    "Canvas/InGame/SettingsButton",      "Canvas/InGame/PowerUps/Shuffle",
                                    "Canvas/InGame/PowerUps/CupidArrow", "Canvas/InGame/PowerUps/Seal"};
  // Only a developer's run has this button; looking it up in a player's run would throw.
  if (GetParam()) counters.push_back("Canvas/Debug/Open");
  // Measured once, in the order of notes, and used again for each round and window: noteRects[k]
  // belongs to notes[k].
  std::vector<engine::UiRect> noteRects;
  for (const std::string& note : notes) {
    noteRects.push_back(Element(note).Rect());
    for (const std::string& counter : counters)
      EXPECT_FALSE(Overlap(noteRects.back(), Element(counter).Rect())) << note << " over " << counter;
  }
  const auto& content = frontEnd.GetGame().Content();
  for (std::size_t s = 0; s < content.stages.size(); ++s)
    for (std::size_t l = 0; l < content.stages[s].levelData.size(); ++l)
      for (std::size_t r = 0; r < content.stages[s].levelData[l].rounds.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "stage " << s << " level " << l << " round " << r);
        // Builds each round directly, so the check reaches the whole content without playing
        // through it.
        Run("build-round " + std::to_string(s) + " " + std::to_string(l) + " " + std::to_string(r));
        Run("frames 2");  // the seats stand at once; the camera stays where play put it
        for (const Viewport window : kShapes) {
          SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
          const auto view = desktop::CameraView::FromWorld(World(), window);
          // Gathered anew for each window, because the camera's view, and with it the place of
          // everything in the stadium, depends on the window's shape.
          std::vector<engine::UiRect> covered{MonitorOnCanvas(view, window)};
          for (const Managers::Chair* chair : Managers::ChairManager::Instance()->FullChairs)
            covered.push_back(SeatOnCanvas(*chair, view, window));
          // The manager may be absent, and then there are no mission slots to keep clear. A slot
          // is measured as a flat box, its depth being 0.
          if (const auto* missions = Managers::Mission::MissionManager::Instance())
            for (const Managers::Mission::MissionSection* slot : missions->missionSections)
              covered.push_back(OnCanvas(slot->GetTransform(), {0, 0, 0}, {0.6f, 0.8f, 0}, view, window));
          for (std::size_t k = 0; k < notes.size(); ++k)
            for (const engine::UiRect& thing : covered)
              EXPECT_FALSE(Overlap(noteRects[k], thing))
                  << notes[k] << " " << Text(noteRects[k]) << " over " << Text(thing);
        }
      }
}

// Bool runs the suite with false and then true, which the names show as Player and Developer.
INSTANTIATE_TEST_SUITE_P(PlayerAndDeveloper, CardPlacement, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& run) { return run.param ? "Developer" : "Player"; });

// The first lesson's arrow stands under the seat of a member whose partner sits on the board, and
// after the first match it has gone under a member of another couple.
TEST_F(LessonPlacement, TheFirstGuidePointsAtASeatOfACoupleAndMovesOnAfterTheFirstMatch) {
  using Managers::Level::Tutorial::TutorialManager;
  // Without this lesson running, the arrow's place would say nothing about the board.
  ASSERT_EQ(TutorialManager::Instance()->RunningTutorial(), Managers::Level::Tutorial::TutorialType::FirstRound);
  const auto& arrow = Element("Canvas/Tutorial/FirstRound/Guide");
  // The seat whose column and front edge the arrow's tip is at.
  const auto seatOver = [&](Viewport window) -> const Managers::Chair* {
    const auto view = desktop::CameraView::FromWorld(World(), window);
    // Read on each call, so the same lambda finds the arrow's new place after the match.
    const engine::Vec2 tip = arrow.CanvasPosition();
    const Managers::Chair* found = nullptr;
    for (const Managers::Chair* chair : Managers::ChairManager::Instance()->FullChairs) {
      const engine::UiRect seat = SeatOnCanvas(*chair, view, window);
      // Canvas y grows downwards, so the tip must lie between 60% of the seat's height and 40
      // units below its lower edge. For a seat at y 1000 with height 100 that is 1060 to 1140,
      // within the seat's own width.
      const bool above = tip.x > seat.x && tip.x < seat.x + seat.width && tip.y >= seat.y + seat.height * 0.6f &&
                         tip.y <= seat.y + seat.height + 40;
      // Seats close together can both match; the lowest chairID wins, so the result does not hang
      // on the order of FullChairs.
      if (above && (!found || chair->chairID < found->chairID)) found = chair;
      // The arrow may reach into a seat it points at, but into no other.
      EXPECT_FALSE(Overlap(arrow.Rect(), seat) && !above) << "the arrow covers seat " << chair->chairID;
    }
    return found;
  };
  // The two members of a couple share an ID, so the partner is another chair whose member has the
  // same one. The chair itself is skipped, as it would match, and empty chairs match nothing.
  const auto partnerOf = [](const Managers::Chair& chair) -> const Managers::Chair* {
    for (const Managers::Chair* other : Managers::ChairManager::Instance()->FullChairs)
      if (other != &chair && other->memberControllerOnTile && chair.memberControllerOnTile &&
          other->memberControllerOnTile->ID() == chair.memberControllerOnTile->ID())
        return other;
    return nullptr;
  };
  // The camera as the phone's window shows it (the anchor follows the camera's own screen).
  const Managers::Chair* first = seatOver(kShapes[0]);
  ASSERT_NE(first, nullptr) << "the arrow at " << arrow.CanvasPosition().x << "," << arrow.CanvasPosition().y
                            << " stands under no seat";
  const Managers::Chair* partner = partnerOf(*first);
  ASSERT_NE(partner, nullptr);
  // Copied before the taps, because the match changes which members sit on the board. The
  // partner's chair is looked up beforehand for the same reason.
  const int firstId = first->memberControllerOnTile->ID();
  Run("tap " + std::to_string(first->chairID));
  Run("frames 1");
  Run("tap " + std::to_string(partner->chairID));
  Run("frames 240");  // the kiss, the slide, the members sliding down
  // Searched afresh, since both the arrow and the members may have moved.
  const Managers::Chair* second = seatOver(kShapes[0]);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->memberControllerOnTile, nullptr);
  EXPECT_NE(second->memberControllerOnTile->ID(), firstId);
  // The new seat must again belong to a couple that can be matched, not just to another member.
  EXPECT_NE(partnerOf(*second), nullptr);
}

}  // namespace
