#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "platform/engine/Ui.h"

namespace desktop {

// One line of a wrapped text: its characters, its width in pixels, and whether it ends inside a
// word (a word wider than the box is split across lines).
struct WrappedLine {
  const char* begin = nullptr;
  const char* end = nullptr;
  float width = 0;
  bool splitsWord = false;
};

// The lines `text` takes at `size` pixels in a box `width` pixels wide: broken at spaces, and at
// line breaks, which the text keeps. A character wider than the box still takes a line of its own.
[[nodiscard]] std::vector<WrappedLine> WrapText(ImFont* font, float size, float width, const std::string& text);

// A wrapped line and the top left pixel it is drawn from.
struct PlacedLine {
  WrappedLine line;
  ImVec2 at;
};

// Word-wrapped lines, each aligned in the box at `min` of `extent` pixels, the block centred
// vertically.
[[nodiscard]] std::vector<PlacedLine> PlaceWrappedText(ImFont* font, float size, ImVec2 min, ImVec2 extent,
                                                       const std::string& text, engine::TextAlignment alignment);
void DrawWrappedText(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 extent, const std::string& text,
                     ImU32 color, engine::TextAlignment alignment);

}  // namespace desktop
