#include "desktop/WrappedText.h"

#include <algorithm>
#include <cfloat>

namespace desktop {

std::vector<WrappedLine> WrapText(ImFont* font, float size, float width, const std::string& text) {
  std::vector<WrappedLine> lines;
  if (text.empty() || size < 1 || !font) return lines;
  const float scale = size / font->FontSize;
  const float wrapWidth = std::max(width, size);
  const char* at = text.c_str();
  const char* const end = at + text.size();
  while (at < end) {
    // The font's wrapping reads on across a line break, so each paragraph is wrapped by itself.
    const char* paragraphEnd = std::find(at, end, '\n');
    const char* lineEnd = font->CalcWordWrapPositionA(scale, at, paragraphEnd, wrapWidth);
    if (lineEnd == at) lineEnd = std::min(at + 1, paragraphEnd);
    if (lineEnd == at) {  // an empty line between two breaks
      lines.push_back({at, at, 0, false});
      ++at;
      continue;
    }
    const char* trimmed = lineEnd;
    while (trimmed > at && (trimmed[-1] == ' ' || trimmed[-1] == '\n')) --trimmed;
    const bool splitsWord = lineEnd < end && trimmed == lineEnd && *lineEnd != ' ' && *lineEnd != '\n';
    lines.push_back({at, trimmed, font->CalcTextSizeA(size, FLT_MAX, 0, at, trimmed).x, splitsWord});
    at = lineEnd;
    while (at < end && (*at == ' ' || *at == '\n')) {
      if (*at++ == '\n') break;
    }
  }
  return lines;
}

std::vector<PlacedLine> PlaceWrappedText(ImFont* font, float size, ImVec2 min, ImVec2 extent, const std::string& text,
                                         engine::TextAlignment alignment) {
  const std::vector<WrappedLine> lines = WrapText(font, size, extent.x, text);
  std::vector<PlacedLine> placed;
  placed.reserve(lines.size());
  float y = min.y + (extent.y - size * static_cast<float>(lines.size())) * 0.5f;
  for (const WrappedLine& line : lines) {
    float x = min.x;
    if (alignment == engine::TextAlignment::Center) x += (extent.x - line.width) * 0.5f;
    if (alignment == engine::TextAlignment::Right) x += extent.x - line.width;
    placed.push_back({line, {x, y}});
    y += size;
  }
  return placed;
}

void DrawWrappedText(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 extent, const std::string& text,
                     ImU32 color, engine::TextAlignment alignment) {
  for (const PlacedLine& placed : PlaceWrappedText(font, size, min, extent, text, alignment))
    list.AddText(font, size, placed.at, color, placed.line.begin, placed.line.end);
}

}  // namespace desktop
