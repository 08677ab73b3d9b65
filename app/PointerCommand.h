#pragma once

#include "app/Script.h"
#include "platform/engine/PointerRouter.h"

namespace engine {
class World;
}

namespace app {

class Game;

// The router's sample for a canvas point a script names (canvas units from the top left): the
// camera's screen pixel under it, with the canvas fitted whole to the screen and centred as the
// window draws it, and the camera's ray through that pixel.
[[nodiscard]] engine::PointerSample CanvasPointerSample(const engine::World& world, engine::PointerPhase phase,
                                                        engine::Vec2 canvasPoint, int pointerId = 0);

// A press and a release of the mouse at a canvas point, through the game's pointer router.
void PressAtCanvasPoint(Game& game, engine::Vec2 canvasPoint);

// Adds `pointer down|move|up X Y [ID]`: a finger (or the mouse, id 0) at a point of the canvas,
// handed to the game's pointer router, which the window feeds its mouse and touches to.
void AddPointerCommand(ScriptCommands& commands);

}  // namespace app
