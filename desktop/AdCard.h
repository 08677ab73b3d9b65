#pragma once

#include <optional>

#include "desktop/CameraView.h"
#include "desktop/PixelSample.h"
#include "platform/engine/Math.h"
#include "platform/sdk/SimAdNetwork.h"

namespace desktop {

class ImGuiLayer;

// The ad the local network has on screen, as the window shows it: a card over the whole game
// (the game dimmed behind it) saying what it is, the seconds left counting down, and a close
// button. While it is up the pointer reaches nothing of the game. A press on the close button
// (released over it) closes the ad there and then, without a reward; a player who waits sees it
// end as the network planned it (a video watched to the end pays its reward). The card's texts
// come from the game's localisation tables ("ad.*").
class AdCard {
 public:
  // A rectangle in drawable pixels from the top left.
  struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    [[nodiscard]] bool Contains(engine::Vec2 pixel) const noexcept {
      return pixel.x >= x && pixel.y >= y && pixel.x < x + width && pixel.y < y + height;
    }
    [[nodiscard]] engine::Vec2 Centre() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
  };

  // Where the card's parts lie in a window of `viewport` pixels: centred, and sized to the 9:16
  // column the game's screens are fitted to.
  struct Layout {
    float unit = 0;  // the column's width: every size is a share of it
    Box panel;
    Box title;
    Box screen;  // the "video"
    Box hint;
    Box close;
  };
  [[nodiscard]] static Layout LayoutFor(Viewport viewport);

  // Takes a pointer sample when `network` has an ad on screen and answers true: nothing of it
  // may reach the game. Run it in the world's input phase, where the game's own input runs.
  bool Route(const PixelSample& sample, Viewport viewport, sdk::SimAdNetwork& network);
  // Draws the card over everything drawn this frame (between ImGuiLayer::BeginFrame and
  // FinishFrame, or EndFrame).
  void Paint(const ImGuiLayer& layer, const sdk::SimAdNetwork::Showing& show, Viewport viewport) const;

  [[nodiscard]] bool ClosePressed() const noexcept { return _closePointer.has_value(); }

 private:
  std::optional<int> _closePointer;  // the pointer holding the close button down
};

}  // namespace desktop
