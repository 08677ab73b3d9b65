/*
 * Delivers a script's taps on a chair or the monitor as calls posted to the world, so the scene is
 * examined when the call runs, not when the command is read. Each call first looks for a UI
 * element that takes presses and covers its whole canvas; if there is one, it gets the tap instead
 * of the target. Otherwise the target's own pointer handlers are run. What stopped a tap goes to
 * the state log. The world and the log are captured by reference and must outlive the posted call.
 */
#include "app/ScriptTap.h"

#include <optional>
#include <string>

#include "app/StateLog.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/match/MonitorClickListener.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"

namespace app {
namespace {

// Shared edges count as covered: against a canvas from 0 to 100, an element from 0 to 100 covers
// it and one from 1 to 100 does not.
bool Covers(const engine::UiRect& outer, const engine::UiRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

// Depth first in drawing order, as the hit test walks: the last cover found is the one on top.
void FindCover(const engine::SceneObject& object, const engine::UiRect& canvas, const engine::UiElement*& top) {
  // An inactive object ends the walk for its whole subtree.
  if (!object.ActiveInHierarchy()) return;
  if (const auto* element = object.GetComponent<engine::UiElement>())
    if (element->raycastTarget && element->IsActiveAndEnabled() && Covers(element->Rect(), canvas)) top = element;
  for (const engine::Transform* child : object.GetTransform().Children()) FindCover(child->Object(), canvas, top);
}

// Just the parent's name and the object's own, enough to tell apart objects of the same name under
// different parents.
std::string PathOf(const engine::SceneObject& object) {
  const engine::Transform* parent = object.GetTransform().Parent();
  return parent ? parent->Object().Name() + "/" + object.Name() : object.Name();
}

// Why a tap on this chair would change nothing, as the chair's own handler decides; nothing when
// it would reach the member.
std::optional<std::string> WhyTheChairIgnoresIt(const Managers::Chair& chair) {
  if (!chair.memberControllerOnTile) return "the chair is empty";
  const auto* level = Managers::Level::LevelManager::Instance();
  // With no level manager the lock and move checks are skipped. Tokens 3 and 7 in the list read
  // "input is locked by [3, 7]".
  if (level && level->IsInteractivityLocked()) {
    std::string tokens;
    for (const int token : level->InteractivityLockerList)
      tokens += (tokens.empty() ? "" : ", ") + std::to_string(token);
    return "input is locked by [" + tokens + "]";
  }
  if (level && level->IsOutOfMoves()) return "no moves are left";
  if (Managers::Level::Tutorial::TutorialManager::LockedByTutorial()) return "the tutorial locks input";
  return std::nullopt;
}

// True when a screen over the stadium took the press, which then reaches nothing behind it.
bool TakenByAScreen(engine::World& world, const std::string& tap, StateLog& log) {
  const engine::UiElement* cover = ScreenOverTheStadium(world);
  if (!cover) return false;
  // Noted before the tap, because the handler may change the scene the names are read from.
  log.Note(tap + PathOf(cover->GetObject()) + ", a screen over the stadium, takes the press");
  engine::PointerHandlers::Tap(cover->GetObject());
  return true;
}

void TapChair(engine::World& world, int chairID, StateLog& log) {
  const std::string tap = "tap " + std::to_string(chairID) + ": ";
  const auto* chairs = Managers::ChairManager::Instance();
  // The board may have changed since the tap was posted, so the number is checked again, and a
  // slot may be null.
  if (!chairs || chairID < 0 || chairID >= static_cast<int>(chairs->FullChairs.size()) ||
      !chairs->FullChairs[static_cast<std::size_t>(chairID)]) {
    log.Note(tap + "no chair " + std::to_string(chairID) + " on the board any more");
    return;
  }
  if (TakenByAScreen(world, tap, log)) return;
  Managers::Chair& chair = *chairs->FullChairs[static_cast<std::size_t>(chairID)];
  // Worked out before the tap, since the handler may change what it reads: a tap that spent the
  // last move would otherwise be logged as having no moves left. The tap is sent even when a
  // reason is found, so the chair's handler still decides.
  const std::optional<std::string> ignored = WhyTheChairIgnoresIt(chair);
  engine::PointerHandlers::Tap(chair.GetObject());
  if (ignored) log.Note(tap + *ignored);
}

}  // namespace

const engine::UiElement* ScreenOverTheStadium(const engine::World& world) {
  // Carried from one canvas to the next, so a cover on a later canvas replaces an earlier one; it
  // stays null when nothing covers.
  const engine::UiElement* top = nullptr;
  for (const engine::UiCanvas* canvas : engine::Ui::Canvases(world))
    FindCover(canvas->GetObject(), canvas->Rect(), top);
  return top;
}

void PostChairTap(engine::World& world, int chairID, StateLog& log) {
  world.Post([&world, chairID, &log] { TapChair(world, chairID, log); });
}

void PostMonitorTap(engine::World& world, StateLog& log) {
  world.Post([&world, &log] {
    if (TakenByAScreen(world, "tap-monitor: ", log)) return;
    if (auto* monitor = world.FindFirst<Managers::MonitorClickListener>())
      engine::PointerHandlers::Tap(monitor->GetObject());
    else log.Note("tap-monitor: no monitor in the scene any more");
  });
}

}  // namespace app
