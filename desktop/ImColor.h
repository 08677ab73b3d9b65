#pragma once

#include <algorithm>

#include <imgui.h>

#include "platform/engine/Math.h"

namespace desktop {

// A colour as ImGui's packed 8-bit channels, its alpha times `alphaScale` and its red, green and
// blue times `shade` (a pressed button drawn darker), each clamped to 0 to 1 and rounded.
[[nodiscard]] inline ImU32 ToImColor(const engine::Color& color, float alphaScale = 1, float shade = 1) {
  const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(channel(color.r * shade), channel(color.g * shade), channel(color.b * shade),
                  channel(color.a * alphaScale));
}

}  // namespace desktop
