#include "desktop/WrappedText.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace desktop {

void DrawWrappedText(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 extent, const std::string& text,
                     ImU32 color, engine::TextAlignment alignment) {
  if (text.empty() || size < 1 || !font) return;
  const float scale = size / font->FontSize;
  const float wrapWidth = std::max(extent.x, size);
  struct Line {
    const char* begin;
    const char* end;
    float width;
  };
  std::vector<Line> lines;
  const char* at = text.c_str();
  const char* const end = at + text.size();
  while (at < end) {
    const char* lineEnd = font->CalcWordWrapPositionA(scale, at, end, wrapWidth);
    if (lineEnd == at) lineEnd = at + 1;
    const char* trimmed = lineEnd;
    while (trimmed > at && (trimmed[-1] == ' ' || trimmed[-1] == '\n')) --trimmed;
    lines.push_back({at, trimmed, font->CalcTextSizeA(size, FLT_MAX, 0, at, trimmed).x});
    at = lineEnd;
    while (at < end && (*at == ' ' || *at == '\n')) {
      if (*at++ == '\n') break;
    }
  }
  float y = min.y + (extent.y - size * static_cast<float>(lines.size())) * 0.5f;
  for (const Line& line : lines) {
    float x = min.x;
    if (alignment == engine::TextAlignment::Center) x += (extent.x - line.width) * 0.5f;
    if (alignment == engine::TextAlignment::Right) x += extent.x - line.width;
    list.AddText(font, size, ImVec2(x, y), color, line.begin, line.end);
    y += size;
  }
}

}  // namespace desktop
