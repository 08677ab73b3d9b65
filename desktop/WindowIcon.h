#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

// The game's own icon, drawn in code: a crimson and a sky-blue fan leaning together under a pink
// heart, on a rounded dusk-blue tile. Edges are smoothed; outside the tile is transparent.
struct WindowIcon {
  int size = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, straight (not premultiplied) alpha

  [[nodiscard]] static WindowIcon Draw(int size);
  // The pixel at a column and row: r, g, b, a.
  [[nodiscard]] const std::uint8_t* At(int x, int y) const { return rgba.data() + (y * size + x) * 4; }
};

}  // namespace desktop
