/*
 * Provides the script commands that click, select and toggle UI elements, each named by a path of
 * object names that starts at a canvas. A path leads to an element only if that element is shown,
 * takes presses and is not covered at its centre; otherwise the command fails with the reason.
 * Click and toggle then let frames run until the element has settled, look it up again and hand it
 * to the presser. The presser decides how a press or a pick reaches the game, and the direct one
 * at the end presses canvas points.
 */
#include "app/UiScriptCommands.h"

#include <cmath>
#include <string>

#include "app/Game.h"
#include "app/PointerCommand.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/UiPressGate.h"
#include "platform/engine/World.h"

namespace app {
namespace {

// The canvas named `name` among every object holding one, shown or hidden; a shown one first.
engine::SceneObject* FindCanvas(const engine::World& world, std::string_view name) {
  // The first hidden match is kept while the walk goes on looking for a shown one. Returning it
  // lets the caller report that the path is inactive instead of saying that no such canvas exists.
  engine::SceneObject* hidden = nullptr;
  std::vector<engine::SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    engine::SceneObject* object = stack.back();
    stack.pop_back();
    if (object->Name() == name && object->GetComponent<engine::UiCanvas>()) {
      if (object->ActiveInHierarchy()) return object;
      if (!hidden) hidden = object;
    }
    for (const engine::Transform* child : object->GetTransform().Children()) stack.push_back(&child->Object());
  }
  return hidden;
}

// Whether the element takes a press, as a player would find it: it catches the pointer and is
// not switched off; a plain element needs a handler on its object.
bool TakesPresses(const engine::UiElement& element) {
  // The four typed controls answer with their own `interactable` flag; the search for an enabled
  // handler is for elements of other types.
  if (!element.raycastTarget) return false;
  if (const auto* button = dynamic_cast<const engine::UiButton*>(&element)) return button->interactable;
  if (const auto* toggle = dynamic_cast<const engine::UiToggle*>(&element)) return toggle->interactable;
  if (const auto* dropdown = dynamic_cast<const engine::UiDropdown*>(&element)) return dropdown->interactable;
  if (const auto* slider = dynamic_cast<const engine::UiSlider*>(&element)) return slider->interactable;
  for (const auto& component : element.GetObject().Components())
    if (component->IsActiveAndEnabled() && dynamic_cast<const engine::PointerHandler*>(component.get())) return true;
  return false;
}

// The walk starts at the object itself, so an object counts as within itself.
bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
  for (const engine::Transform* node = &object.GetTransform(); node; node = node->Parent())
    if (&node->Object() == &ancestor) return true;
  return false;
}

// Narrows the element found to the wanted control. `kind` carries its article because it ends the
// message: "'Settings/Box/Close' is not a toggle".
template <typename Element>
engine::Result<Element*> FindPressable(const engine::World& world, const std::string& path, const char* kind) {
  auto found = FindPressableUi(world, path);
  if (!found) return found.GetError();
  auto* element = dynamic_cast<Element*>(*found);
  if (!element) return engine::Error{"'" + path + "' is not " + kind};
  return element;
}

// An element that has just come on screen lets presses go by (UiPressGate): the script waits, as
// a player would, until the element takes one.
void WaitUntilSettled(ScriptContext& context, const engine::UiElement& element) {
  const engine::Clock& clock = context.host.GetGame().World().Time();
  const double due = engine::UiPressGate::SettledAt(element);
  const double step = context.host.FrameStep();
  // The cap ends the wait even if the clock never reaches `due`. With a settling time of 0.25 and
  // a step of 0.1 it would be 3 + 1 = 4 frames. A step of 0 gives no frames and avoids the
  // division.
  const int most = step > 0 ? static_cast<int>(std::ceil(engine::UiPressGate::kSettleSeconds / step)) + 1 : 0;
  for (int frame = 0; frame < most && clock.RealTime() < due - engine::kTimeEpsilon; ++frame) context.host.RunFrames(1);
}

// Presses the element `find` gave as `found` once it has settled. The frames waited may have
// changed the screen, so `find` looks for it again first.
template <typename Find>
engine::Status PressWhenSettled(ScriptContext& context, const UiPresser& presser, const engine::UiElement& found,
                                const Find& find) {
  WaitUntilSettled(context, found);
  auto element = find();
  if (!element) return element.GetError();
  // The press goes to the newly found element at its present centre, since it may have moved
  // during the wait; `found` is not used after it.
  return presser.click(context, **element, UiCentre(**element));
}

engine::Status Click(ScriptContext& context, const std::vector<std::string>& args, const UiPresser& presser) {
  const auto find = [&] { return FindPressableUi(context.host.GetGame().World(), args[0]); };
  const auto element = find();
  if (!element) return element.GetError();
  return PressWhenSettled(context, presser, **element, find);
}

engine::Status Select(ScriptContext& context, const std::vector<std::string>& args, const UiPresser& presser) {
  auto dropdown = FindPressable<engine::UiDropdown>(context.host.GetGame().World(), args[0], "a dropdown");
  if (!dropdown) return dropdown.GetError();
  auto index = ParseCount(args[1], "an option number");
  if (!index) return index.GetError();
  const int count = static_cast<int>((*dropdown)->options.size());
  // Options count from 0: with three options, 0 to 2 pass and 3 is refused.
  if (*index >= count)
    return engine::Error{"'" + args[0] + "' has no option " + args[1] + " (it has " + std::to_string(count) + ")"};
  return presser.pick(context, **dropdown, *index);
}

engine::Status Toggle(ScriptContext& context, const std::vector<std::string>& args, const UiPresser& presser) {
  if (args[1] != "on" && args[1] != "off") return engine::Error{"toggle needs on or off, not '" + args[1] + "'"};
  const auto find = [&] {
    return FindPressable<engine::UiToggle>(context.host.GetGame().World(), args[0], "a toggle");
  };
  // The lookup comes before the comparison, so a toggle that cannot be pressed is an error even
  // when it already stands as asked.
  auto toggle = find();
  if (!toggle) return toggle.GetError();
  if ((*toggle)->IsOn() == (args[1] == "on")) return {};  // already so: a press would turn it back
  return PressWhenSettled(context, presser, **toggle, find);
}

}  // namespace

// Gives the path in the form `FindPressableUi` reads, by putting parent names in front until an
// object with a canvas is reached. "Close" becomes "Box/Close" and then "Settings/Box/Close" if
// "Settings" holds the canvas. A canvas object gives just its name, and so does an object with no
// canvas above it.
std::string UiPath(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    const engine::SceneObject& holder = node->Object();
    if (holder.GetComponent<engine::UiCanvas>()) return path;
    if (const engine::Transform* parent = node->Parent()) path = parent->Object().Name() + "/" + path;
  }
  return object.Name();
}

engine::Vec2 UiCentre(const engine::UiElement& element) { return element.Rect().Centre(); }

// Follows the path one name at a time from the canvas, then checks that the element there can be
// pressed now. "Settings/Box/Close" looks for the canvas "Settings" and leaves "Box/Close" to
// follow; a path without a slash means the canvas object itself.
engine::Result<engine::UiElement*> FindPressableUi(const engine::World& world, std::string_view path) {
  const std::string quoted = "'" + std::string(path) + "'";
  const auto slash = path.find('/');
  engine::SceneObject* node = FindCanvas(world, path.substr(0, slash));
  if (!node) return engine::Error{"no canvas named '" + std::string(path.substr(0, slash)) + "' for " + quoted};
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  while (!rest.empty()) {
    const auto next = rest.find('/');
    const std::string_view name = rest.substr(0, next);
    engine::SceneObject* child = nullptr;
    for (const engine::Transform* candidate : node->GetTransform().Children()) {
      engine::SceneObject& object = candidate->Object();
      if (object.Name() != name) continue;
      // Among children of the same name the first shown one wins, or the first hidden one if none
      // is shown. The choice is final: the walk does not come back to try a sibling when a later
      // name is missing.
      if (!child || (!child->ActiveSelf() && object.ActiveSelf())) child = &object;  // a shown one first
    }
    if (!child)
      return engine::Error{"no UI object at " + quoted + ": '" + node->Name() + "' has no child '" + std::string(name) +
                           "'"};
    node = child;
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  if (!node->ActiveInHierarchy()) {
    const engine::SceneObject* hidden = node;
    // The loop runs on to the root, so `hidden` ends as the outermost object that is switched off.
    // That one must be shown first, and it is named only when it is not the element itself.
    for (const engine::Transform* up = &node->GetTransform(); up; up = up->Parent())
      if (!up->Object().ActiveSelf()) hidden = &up->Object();
    return engine::Error{quoted + " is inactive" +
                         (hidden == node ? std::string{} : " ('" + hidden->Name() + "' is hidden)")};
  }
  auto* element = node->GetComponent<engine::UiElement>();
  if (!element || !element->IsActiveAndEnabled() || !TakesPresses(*element))
    return engine::Error{quoted + " is not interactable"};
  // The test uses the centre because that is where the commands press. A hit on a child, such as a
  // button's label, still counts as the element.
  const engine::UiElement* top = engine::Ui::HitTest(world, UiCentre(*element));
  if (!top || !IsWithin(top->GetObject(), *node))
    return engine::Error{
        quoted + " is not interactable: " +
        (top ? "'" + top->GetObject().Path() + "' covers it" : std::string("it has no area to press"))};
  return element;
}

void AddUiCommands(ScriptCommands& commands, UiPresser presser) {
  // Each command keeps its own copy of the presser, so the commands do not depend on this
  // function's parameter after it returns.
  const auto bind = [presser](auto run) {
    return [presser, run](ScriptContext& context, const std::vector<std::string>& args) {
      return run(context, args, presser);
    };
  };
  // The two numbers are the fewest and the most arguments; the commands rely on them when they
  // read `args[0]` and `args[1]` without checking the size.
  commands.Add({"click", "click PATH", 1, 1, bind(&Click)});
  commands.Add({"select", "select PATH N", 2, 2, bind(&Select)});
  commands.Add({"toggle", "toggle PATH on|off", 2, 2, bind(&Toggle)});
}

UiPresser DirectUiPresser() {
  UiPresser presser;
  // The commands press only a point they have just found pressable, with no frame between.
  presser.click = [](ScriptContext& context, engine::UiElement&, engine::Vec2 canvasPoint) -> engine::Status {
    PressAtCanvasPoint(context.host.GetGame(), canvasPoint);
    return {};
  };
  // As a player picks: a press opens the list, a press on the option picks it.
  presser.pick = [](ScriptContext& context, engine::UiDropdown& dropdown, int index) -> engine::Status {
    Game& game = context.host.GetGame();
    PressAtCanvasPoint(game, UiCentre(dropdown));
    // The second press is only right while this dropdown's list is open; without the check it
    // would land on whatever lies at the option's place.
    if (game.Pointers().OpenDropdown() != &dropdown)
      return engine::Error{"'" + dropdown.GetObject().Path() + "' opened no list"};
    const engine::UiRect option = engine::PointerRouter::DropdownOptionRect(dropdown, index);
    PressAtCanvasPoint(game, option.Centre());
    return {};
  };
  return presser;
}

}  // namespace app
