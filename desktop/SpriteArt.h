#pragma once

#include <string_view>

#include <imgui.h>

#include "platform/engine/Math.h"

namespace desktop {

// Where a sprite's picture goes: a rectangle in pixels, turned by `turnDegrees` (counter-clockwise
// as seen) about `pivot`.
struct SpriteFrame {
  ImVec2 min;
  ImVec2 max;
  float turnDegrees = 0;
  ImVec2 pivot{0, 0};
  float rounding = 0;  // the corners of a picture that fills its rectangle (a stadium)
};

// Draws the picture of `sprite`, one of engine::kSpritePictures, tinted by `tint`: a stadium fills
// the frame, every other picture keeps its shape in the largest square that fits in the middle.
// Goal icons carry a rim that stands out from light and dark backgrounds alike. Returns false,
// drawing nothing, for a sprite that has no picture.
bool DrawSprite(ImDrawList& list, const SpriteFrame& frame, std::string_view sprite, const engine::Color& tint);

}  // namespace desktop
