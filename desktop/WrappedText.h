#pragma once

#include <string>

#include <imgui.h>

#include "platform/engine/Ui.h"

namespace desktop {

// Word-wrapped lines, each aligned in the box at `min` of `extent` pixels, the block centred
// vertically. A character wider than the box still takes a line of its own.
void DrawWrappedText(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 extent, const std::string& text,
                     ImU32 color, engine::TextAlignment alignment);

}  // namespace desktop
