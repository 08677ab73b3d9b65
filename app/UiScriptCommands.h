#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/Script.h"
#include "platform/engine/Result.h"
#include "platform/engine/Ui.h"

namespace engine {
class World;
}

namespace app {

// A UI element a player could press now, found by its path of object names from its canvas (the
// object holding the canvas: "InGame/PowerUps/Shuffle"). The error says what is wrong: no such
// object, hidden, not taking presses (or switched off), or covered by another element at its
// centre, where a finger would land.
[[nodiscard]] engine::Result<engine::UiElement*> FindPressableUi(const engine::World& world, std::string_view path);

// How a front end presses the UI. Headless hands a press and a release at the point to the game's
// pointer router at once; the window clicks the mouse there through its event queue, which feeds
// the same router in the next frame.
struct UiPresser {
  // A press and release at `canvasPoint` (canvas units) of `element`.
  std::function<engine::Status(ScriptContext&, engine::UiElement& element, engine::Vec2 canvasPoint)> click;
  // Picks option `index` of the dropdown (opening its list first where it has one).
  std::function<engine::Status(ScriptContext&, engine::UiDropdown& dropdown, int index)> pick;
};

// The path `click` takes to the object: the name of the canvas holding it, then the names down to
// it ("Tutorial/Shuffle"). Just its name when no canvas holds it.
[[nodiscard]] std::string UiPath(const engine::SceneObject& object);

// The centre of an element's rectangle, in canvas units.
[[nodiscard]] engine::Vec2 UiCentre(const engine::UiElement& element);

// Adds `click PATH`, `select PATH N` and `toggle PATH on|off`, pressing through `presser`.
void AddUiCommands(ScriptCommands& commands, UiPresser presser);
// The headless presser.
[[nodiscard]] UiPresser DirectUiPresser();

}  // namespace app
