/*
 * Builds the script commands for a game running in a window, where presses go through the window's
 * mouse queue. WindowCommands copies the default commands, leaves out three, wraps `tap` and `ad`
 * around their former handlers, and adds the UI commands with a presser that clicks. A click is
 * only queued; the RunFrames call after it lets the game take it in. The handlers keep a reference
 * to `desktop`, which must outlive the returned commands.
 */
#include "desktop/WindowCommands.h"

#include <string>
#include <vector>

#include "app/Game.h"
#include "app/UiScriptCommands.h"
#include "desktop/AdCard.h"
#include "desktop/CanvasLayout.h"
#include "desktop/DesktopFrontEnd.h"
#include "platform/engine/PointerRouter.h"

namespace desktop {
namespace {

// Moves first, so the pointer is already at the pixel when the button goes down. Runs no frame
// itself: callers can queue several clicks and then run one.
void ClickAtPixel(const DesktopFrontEnd& desktop, engine::Vec2 pixel) {
  desktop.PushMouse(PointerPhase::Move, pixel);
  desktop.PushMouse(PointerPhase::Down, pixel);
  desktop.PushMouse(PointerPhase::Up, pixel);
}

// Clicks the mouse at a point of the canvas, through the window's event queue. The ad card covers
// every element while it is up.
engine::Status ClickAtCanvasPoint(DesktopFrontEnd& desktop, engine::Vec2 canvasPoint) {
  if (desktop.GetGame().Ads().CurrentShow())
    return engine::Error{"an ad covers the window: wait for its end, or close it with 'ad close'"};
  if (desktop.Drawable().width == 0) desktop.RunFrames(1);  // the canvas fits the window once one is drawn
  const Viewport size = desktop.Drawable();
  const engine::Vec2 pixel = CanvasLayout::ForWorld(desktop.GetGame().World(), size).ToPixels(canvasPoint);
  // Columns and rows run from 0 up to, but not including, the size: in a window 540 wide, 539.9
  // passes and 540 is refused.
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(size.width) ||
      pixel.y >= static_cast<float>(size.height))
    return engine::Error{"the point to press lies outside the window"};
  ClickAtPixel(desktop, pixel);
  return {};
}

// The presser's callbacks ignore the script context, and `click` ignores the element too: only the
// point decides what is hit.
app::UiPresser WindowUiPresser(DesktopFrontEnd& desktop) {
  app::UiPresser presser;
  presser.click = [&desktop](app::ScriptContext&, engine::UiElement&, engine::Vec2 canvasPoint) -> engine::Status {
    if (auto clicked = ClickAtCanvasPoint(desktop, canvasPoint); !clicked) return clicked;
    desktop.RunFrames(1);
    return {};
  };
  // As a player picks: a click opens the list, a click on the option picks it.
  presser.pick = [&desktop](app::ScriptContext&, engine::UiDropdown& dropdown, int index) -> engine::Status {
    // Worked out from the dropdown and index before the click that opens the list. Both clicks are
    // then queued in order ahead of the final RunFrames.
    const engine::UiRect option = engine::PointerRouter::DropdownOptionRect(dropdown, index);
    if (auto opened = ClickAtCanvasPoint(desktop, app::UiCentre(dropdown)); !opened) return opened;
    if (auto picked = ClickAtCanvasPoint(desktop, option.Centre()); !picked) return picked;
    desktop.RunFrames(1);
    return {};
  };
  return presser;
}

}  // namespace

app::ScriptCommands WindowCommands(DesktopFrontEnd& desktop) {
  const app::ScriptCommands game = app::ScriptCommands::Default();
  app::ScriptCommands commands;
  // Taken by value, so each command can be changed and moved into the new set without touching
  // `game`.
  for (app::ScriptCommand command : game.All()) {
    if (command.name == "click" || command.name == "select" || command.name == "toggle") continue;
    if (command.name == "tap") {
      command.usage = "tap CHAIR_ID | tap X Y";
      command.maxArgs = 2;
      // The capture copies the former handler before the assignment replaces it, so `chairTap`
      // calls the default tap and not this lambda.
      command.run = [&desktop, chairTap = command.run](app::ScriptContext& context,
                                                       const std::vector<std::string>& args) -> engine::Status {
        // One argument is a chair and goes to the default handler; two are a pixel's column and
        // row.
        if (args.size() == 1) return chairTap(context, args);
        auto x = app::ParseCount(args[0], "a pixel column");
        if (!x) return x.GetError();
        auto y = app::ParseCount(args[1], "a pixel row");
        if (!y) return y.GetError();
        const Viewport size = desktop.Drawable();  // 0 x 0 before the first frame
        // Before the first frame there is no size to check against, so any pixel is let through.
        if (size.width > 0 && (*x >= size.width || *y >= size.height))
          return engine::Error{"pixel " + args[0] + "," + args[1] + " is outside the " + std::to_string(size.width) +
                               "x" + std::to_string(size.height) + " window"};
        // Aims at the middle of the pixel: `tap 10 20` clicks at 10.5, 20.5.
        ClickAtPixel(desktop, {static_cast<float>(*x) + 0.5f, static_cast<float>(*y) + 0.5f});
        desktop.RunFrames(1);
        return {};
      };
    }
    if (command.name == "ad") {
      // The player's choice on the card: a click on its close button.
      command.usage += "|close";
      command.run = [&desktop, scripted = command.run](app::ScriptContext& context,
                                                       const std::vector<std::string>& args) -> engine::Status {
        // Every form but `close` keeps its default behaviour.
        if (args.empty() || args[0] != "close") return scripted(context, args);
        if (!desktop.GetGame().Ads().CurrentShow()) return engine::Error{"no ad is on screen to close"};
        // The button's place is computed from the current drawable size, so the click follows a
        // resized window.
        ClickAtPixel(desktop, AdCard::LayoutFor(desktop.Drawable()).close.Centre());
        desktop.RunFrames(1);
        return {};
      };
    }
    commands.Add(std::move(command));
  }
  // Added after the loop, which left out `click`, `select` and `toggle`, so their default handlers
  // are not in the set.
  AddUiCommands(commands, WindowUiPresser(desktop));
  return commands;
}

}  // namespace desktop
