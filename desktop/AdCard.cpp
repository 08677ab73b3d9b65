/*
 * Draws a simulated ad as a card over the game and handles pointer input while it shows. LayoutFor
 * derives every box from the viewport, and both Route and Paint call it, so the button that reacts
 * is the button that is drawn. Route remembers in _closePointer which pointer pressed the close
 * button and asks the network to close on its release. Paint takes the remaining time from the
 * show it is given and keeps no timing of its own.
 */
#include "desktop/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "desktop/ImGuiLayer.h"
#include "desktop/WrappedText.h"
#include "platform/engine/Localization.h"

namespace desktop {
namespace {

constexpr float kPi = 3.14159265f;

ImVec2 Min(const AdCard::Box& box) { return {box.x, box.y}; }
ImVec2 Max(const AdCard::Box& box) { return {box.x + box.width, box.y + box.height}; }

// Scales each channel and rounds to the nearest whole number: 226 at 0.78 is 176.28 and gives 176.
// A shade above 1 could push a channel past 255.
ImU32 Shaded(int r, int g, int b, float shade) {
  const auto channel = [shade](int value) { return static_cast<int>(static_cast<float>(value) * shade + 0.5f); };
  return IM_COL32(channel(r), channel(g), channel(b), 255);
}

// Word-wrapped lines, each centred in the box, the block centred vertically.
void DrawCentred(ImDrawList& list, ImFont* font, float size, const AdCard::Box& box, const std::string& text,
                 ImU32 color) {
  DrawWrappedText(list, font, size, Min(box), {box.width, box.height}, text, color, engine::TextAlignment::Center);
}

}  // namespace

// All sizes are fractions of one unit, so the card keeps its proportions. A 1080 by 1920 viewport
// gives a unit of 1080; turned on its side, the height limits it to 607.5.
AdCard::Layout AdCard::LayoutFor(Viewport viewport) {
  const float width = static_cast<float>(viewport.width);
  const float height = static_cast<float>(viewport.height);
  Layout layout;
  // The column the game's own screens are fitted to (a phone's 9:16), so the card sits over a dialog
  // at the dialog's scale and the screen it covers shows around it.
  const float unit = std::min(width, height * 9 / 16);
  layout.unit = unit;
  const float pad = unit * 0.045f;
  const float panelWidth = unit * 0.76f;
  const float inner = panelWidth - 2 * pad;
  const float titleHeight = unit * 0.09f;
  const float screenHeight = inner * 9 / 16;
  const float hintHeight = unit * 0.11f;
  const float closeHeight = unit * 0.11f;
  // This sum must list the same parts and gaps as the steps of y below. Otherwise the card would
  // be off centre or its last box would miss the bottom padding.
  const float panelHeight =
      pad + titleHeight + pad * 0.5f + screenHeight + pad * 0.5f + hintHeight + pad * 0.5f + closeHeight + pad;
  layout.panel = {(width - panelWidth) * 0.5f, (height - panelHeight) * 0.5f, panelWidth, panelHeight};
  float y = layout.panel.y + pad;
  const float x = layout.panel.x + pad;
  layout.title = {x, y, inner, titleHeight};
  y += titleHeight + pad * 0.5f;
  layout.screen = {x, y, inner, screenHeight};
  y += screenHeight + pad * 0.5f;
  layout.hint = {x, y, inner, hintHeight};
  y += hintHeight + pad * 0.5f;
  const float closeWidth = inner * 0.6f;
  layout.close = {layout.panel.x + (panelWidth - closeWidth) * 0.5f, y, closeWidth, closeHeight};
  return layout;
}

// Returns true for every sample while an ad shows, wherever it lands, and false when there is
// none.
bool AdCard::Route(const PixelSample& sample, Viewport viewport, sdk::SimAdNetwork& network) {
  if (!network.CurrentShow()) {
    // Forgets a press left over from an ad that has ended, so its release cannot close the next
    // one.
    _closePointer.reset();
    return false;
  }
  const Box close = LayoutFor(viewport).close;
  switch (sample.phase) {
    case PointerPhase::Down:
      // A second pointer pressing the button takes over from the first, whose release then does
      // nothing.
      if (close.Contains(sample.pixel)) _closePointer = sample.pointerId;
      break;
    case PointerPhase::Move:
      break;
    case PointerPhase::Up:
      // As a button: the release must come over it from the press that began on it.
      if (_closePointer == sample.pointerId) {
        // Cleared even when the release is off the button, which is how a press is cancelled by
        // sliding away.
        _closePointer.reset();
        if (close.Contains(sample.pixel)) network.CloseByPlayer();
      }
      break;
  }
  return true;
}

// Later calls draw over earlier ones, so the order runs from the dimmed game through the panel to
// its contents.
void AdCard::Paint(const ImGuiLayer& layer, const sdk::SimAdNetwork::Showing& show, Viewport viewport) const {
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  const Layout layout = LayoutFor(viewport);
  const float unit = layout.unit;
  const bool video = show.unit == sdk::AdUnit::Rewarded;

  // The game stays in view, dimmed: the card is over it, not instead of it.
  list.AddRectFilled({0, 0}, {static_cast<float>(viewport.width), static_cast<float>(viewport.height)},
                     IM_COL32(8, 8, 20, 175));
  list.AddRectFilled(Min(layout.panel), Max(layout.panel), IM_COL32(252, 249, 244, 255), unit * 0.04f);

  const float titleSize = unit * 0.06f;
  DrawCentred(list, layer.FontFor(titleSize), titleSize, layout.title,
              engine::Localization::Text(video ? "ad.video" : "ad.interstitial"), IM_COL32(45, 42, 70, 255));

  // The "video": a dark screen with the seconds left in a draining ring, and its progress bar.
  const Box& screen = layout.screen;
  list.AddRectFilled(Min(screen), Max(screen), IM_COL32(28, 30, 50, 255), unit * 0.025f);
  // The lower bound prevents a division by zero for an ad without length.
  const double length = std::max(show.lengthSeconds, 1e-6);
  const float left = static_cast<float>(std::clamp(show.remainingSeconds / length, 0.0, 1.0));
  const ImVec2 centre{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.46f};
  const float radius = screen.height * 0.3f;
  const float ring = std::max(unit * 0.018f, 2.0f);
  const ImU32 gold = IM_COL32(255, 196, 72, 255);
  list.AddCircle(centre, radius, IM_COL32(255, 255, 255, 45), 48, ring);
  if (left > 0) {
    // The arc starts at the top and runs clockwise, since y grows downwards. With a quarter of the
    // time left it ends at angle 0, on the right.
    list.PathArcTo(centre, radius, -kPi / 2, -kPi / 2 + 2 * kPi * left, 48);
    list.PathStroke(gold, 0, ring);
  }
  // Rounds up, so 4.2 seconds shows 5 and 0 appears only at the end. The small subtraction keeps a
  // value a hair above 5 from showing as 6.
  const int seconds = static_cast<int>(std::ceil(std::max(show.remainingSeconds - 1e-6, 0.0)));
  const float numberSize = radius * 1.05f;
  DrawCentred(list, layer.FontFor(numberSize), numberSize,
              {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, std::to_string(seconds),
              IM_COL32(255, 255, 255, 255));
  const float barHeight = std::max(unit * 0.012f, 2.0f);
  const Box bar{screen.x + unit * 0.03f, screen.y + screen.height - unit * 0.04f, screen.width - unit * 0.06f,
                barHeight};
  list.AddRectFilled(Min(bar), Max(bar), IM_COL32(255, 255, 255, 40), barHeight * 0.5f);
  // Fills as the ring drains: with 6 of 15 seconds left, left is 0.4 and the bar covers 60
  // percent.
  list.AddRectFilled(Min(bar), {bar.x + bar.width * (1 - left), bar.y + bar.height}, gold, barHeight * 0.5f);

  const float hintSize = unit * 0.042f;
  DrawCentred(list, layer.FontFor(hintSize), hintSize, layout.hint,
              engine::Localization::Text(video ? "ad.video.hint" : "ad.interstitial.hint"), IM_COL32(85, 82, 105, 255));

  const Box& close = layout.close;
  list.AddRectFilled(Min(close), Max(close), Shaded(226, 78, 92, ClosePressed() ? 0.78f : 1.0f), close.height * 0.3f);
  const float closeSize = unit * 0.05f;
  DrawCentred(list, layer.FontFor(closeSize), closeSize, close, engine::Localization::Text("ad.close"),
              IM_COL32(255, 255, 255, 255));
}

}  // namespace desktop
