#pragma once

namespace engine {
class World;
class UiElement;
}  // namespace engine

namespace app {

class StateLog;

// The topmost element of an open screen that covers the whole canvas and takes presses: a screen
// over the stadium, which a press anywhere on the board reaches first. Null when there is none.
[[nodiscard]] const engine::UiElement* ScreenOverTheStadium(const engine::World& world);

// Taps chair `chairID` the way a finger's tap on it reaches the game: posted into the world's
// input phase, as the window posts its pointer events, where a screen over the stadium takes the
// press before the chair can. A tap that does nothing (no such chair any more, a screen over the
// stadium, an empty chair, input locked) says why in `log`.
void PostChairTap(engine::World& world, int chairID, StateLog& log);

// Taps the monitor the same way.
void PostMonitorTap(engine::World& world, StateLog& log);

}  // namespace app
