#include "desktop/WrappedText.h"

#include <algorithm>
#include <cfloat>

namespace desktop {

namespace {

// The lines of one paragraph (no line break in it) as the font breaks it at spaces for a box
// `width` pixels wide, added to `lines` unmeasured; the number of them that split a word.
int BreakParagraph(ImFont* font, float size, float width, const char* at, const char* end,
                   std::vector<WrappedLine>& lines) {
  if (at == end) {  // an empty line between two breaks
    lines.push_back({at, at, 0, false});
    return 0;
  }
  const float scale = size / font->FontSize;
  int splits = 0;
  while (at < end) {
    const char* lineEnd = font->CalcWordWrapPositionA(scale, at, end, width);
    if (lineEnd == at) lineEnd = at + 1;
    const char* trimmed = lineEnd;
    while (trimmed > at && trimmed[-1] == ' ') --trimmed;
    const bool splitsWord = lineEnd < end && trimmed == lineEnd && *lineEnd != ' ';
    splits += splitsWord ? 1 : 0;
    lines.push_back({at, trimmed, 0, splitsWord});
    at = lineEnd;
    while (at < end && *at == ' ') ++at;
  }
  return splits;
}

// A paragraph that takes several lines is broken for the narrowest box that still takes no more
// lines and splits no more words, so its lines come out even and no word is left alone on the last.
void WrapParagraph(ImFont* font, float size, float width, const char* at, const char* end,
                   std::vector<WrappedLine>& lines) {
  const std::size_t first = lines.size();
  const int splits = BreakParagraph(font, size, width, at, end, lines);
  const std::size_t count = lines.size() - first;
  if (count >= 2) {
    std::vector<WrappedLine> trial;
    float narrow = 0;
    float wide = width;
    for (int step = 0; step < 10 && wide - narrow > 1; ++step) {
      const float middle = (narrow + wide) / 2;
      trial.clear();
      if (BreakParagraph(font, size, middle, at, end, trial) == splits && trial.size() == count) {
        wide = middle;
        std::copy(trial.begin(), trial.end(), lines.begin() + static_cast<std::ptrdiff_t>(first));
      } else {
        narrow = middle;
      }
    }
  }
  // Only the break kept is measured, not every trial.
  for (std::size_t i = first; i < lines.size(); ++i) {
    WrappedLine& line = lines[i];
    if (line.begin != line.end) line.width = font->CalcTextSizeA(size, FLT_MAX, 0, line.begin, line.end).x;
  }
}

}  // namespace

std::vector<WrappedLine> WrapText(ImFont* font, float size, float width, const std::string& text) {
  std::vector<WrappedLine> lines;
  if (text.empty() || size < 1 || !font) return lines;
  const float wrapWidth = std::max(width, size);
  const char* at = text.c_str();
  const char* const end = at + text.size();
  // The font's wrapping reads on across a line break, so each paragraph is wrapped by itself; a
  // closing line break adds no line.
  while (at < end) {
    const char* paragraphEnd = std::find(at, end, '\n');
    WrapParagraph(font, size, wrapWidth, at, paragraphEnd, lines);
    at = paragraphEnd == end ? end : paragraphEnd + 1;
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
