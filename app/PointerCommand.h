#pragma once

#include "app/Script.h"

namespace app {

// Adds `pointer down|move|up X Y [ID]`: a finger (or the mouse, id 0) at a point of the canvas, in
// canvas units from the top left. It is routed as the window routes the mouse: a press goes to
// the UI element on top under it, and only when none takes it does a ray from the camera pick a
// collider of the scene; moves, drags and the release go to what took the press, and a release
// over that same object is also a click.
void AddPointerCommand(ScriptCommands& commands);

}  // namespace app
