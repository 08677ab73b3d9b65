#pragma once

#include "app/Script.h"

namespace desktop {

class DesktopFrontEnd;

// The game's script commands, with `tap` also taking a pixel: "tap X Y" clicks the mouse at a
// drawable pixel (from the top left) through the window's event queue, so the click is routed as
// a player's is; "tap CHAIR_ID" still taps a chair directly. `click`, `select` and `toggle`
// press at the middle of the element's drawn rectangle the same way, and refuse while the ad card
// covers the window; "ad close" clicks the card's close button.
[[nodiscard]] app::ScriptCommands WindowCommands(DesktopFrontEnd& desktop);

}  // namespace desktop
