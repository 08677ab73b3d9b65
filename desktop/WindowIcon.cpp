#include "desktop/WindowIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {
namespace {

struct Rgb {
  float r;
  float g;
  float b;
};

// The looks of the sample content's first two couples and of the cupid, and the sky of the stands.
constexpr Rgb kTile{0.36f, 0.45f, 0.62f};
constexpr Rgb kTileShade{0.22f, 0.28f, 0.45f};
constexpr Rgb kCrimson{0.86f, 0.08f, 0.24f};
constexpr Rgb kSky{0.53f, 0.81f, 0.92f};
constexpr Rgb kHeart{1.0f, 0.4f, 0.62f};
constexpr Rgb kSeat{0.85f, 0.82f, 0.78f};

// Shapes on the unit square, y down; each says whether a point is inside.
bool InRoundedSquare(float x, float y, float radius) {
  const float dx = std::max({radius - x, x - (1 - radius), 0.0f});
  const float dy = std::max({radius - y, y - (1 - radius), 0.0f});
  return x >= 0 && x <= 1 && y >= 0 && y <= 1 && dx * dx + dy * dy <= radius * radius;
}

// A capsule standing from `top` to `bottom` about its centre line, leaning by `lean` (x per y).
bool InFan(float x, float y, float centreX, float top, float bottom, float radius, float lean) {
  const float shifted = x - centreX - lean * (bottom - y);
  const float along = std::clamp(y, top, bottom);
  const float dy = y - along;
  return shifted * shifted + dy * dy <= radius * radius;
}

bool InHeart(float x, float y, float centreX, float centreY, float scale) {
  const float u = (x - centreX) / scale;
  const float v = (centreY - y) / scale;
  const float base = u * u + v * v - 1;
  return base * base * base - u * u * v * v * v <= 0;
}

bool InRect(float x, float y, float left, float top, float right, float bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The colour at a point, painted back to front; alpha 0 outside the tile.
std::array<float, 4> Paint(float x, float y) {
  if (!InRoundedSquare(x, y, 0.22f)) return {0, 0, 0, 0};
  Rgb colour{kTile.r + (kTileShade.r - kTile.r) * y, kTile.g + (kTileShade.g - kTile.g) * y,
             kTile.b + (kTileShade.b - kTile.b) * y};
  if (InRect(x, y, 0.16f, 0.80f, 0.84f, 0.88f)) colour = kSeat;
  if (InFan(x, y, 0.35f, 0.47f, 0.74f, 0.12f, 0.12f)) colour = kCrimson;
  if (InFan(x, y, 0.65f, 0.47f, 0.74f, 0.12f, -0.12f)) colour = kSky;
  if (InHeart(x, y, 0.5f, 0.25f, 0.13f)) colour = kHeart;
  return {colour.r, colour.g, colour.b, 1};
}

}  // namespace

WindowIcon WindowIcon::Draw(int size) {
  WindowIcon icon;
  icon.size = std::max(size, 1);
  icon.rgba.resize(static_cast<std::size_t>(icon.size) * static_cast<std::size_t>(icon.size) * 4);
  constexpr int kSubsamples = 4;  // per side: 16 looks per pixel smooth the edges
  for (int row = 0; row < icon.size; ++row)
    for (int column = 0; column < icon.size; ++column) {
      std::array<float, 4> sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSubsamples; ++sy)
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSubsamples) /
                          static_cast<float>(icon.size);
          const float y =
              (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSubsamples) / static_cast<float>(icon.size);
          const std::array<float, 4> sample = Paint(x, y);
          for (int c = 0; c < 3; ++c) sum[c] += sample[c] * sample[3];
          sum[3] += sample[3];
        }
      std::uint8_t* pixel = icon.rgba.data() + (static_cast<std::size_t>(row) * icon.size + column) * 4;
      const float coverage = sum[3];
      for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<std::uint8_t>(coverage > 0 ? std::lround(sum[c] / coverage * 255) : 0);
      pixel[3] = static_cast<std::uint8_t>(std::lround(coverage / (kSubsamples * kSubsamples) * 255));
    }
  return icon;
}

}  // namespace desktop
