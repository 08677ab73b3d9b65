#include "desktop/WindowIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using desktop::WindowIcon;

// Whether some opaque pixel of the icon shows this colour.
bool Shows(const WindowIcon& icon, int r, int g, int b) {
  for (int y = 0; y < icon.size; ++y)
    for (int x = 0; x < icon.size; ++x) {
      const std::uint8_t* pixel = icon.At(x, y);
      if (pixel[3] == 255 && std::abs(pixel[0] - r) <= 2 && std::abs(pixel[1] - g) <= 2 && std::abs(pixel[2] - b) <= 2)
        return true;
    }
  return false;
}

TEST(WindowIcon, ACoupleUnderAHeartOnARoundedTile) {
  for (int size : {16, 32, 64, 128}) {
    SCOPED_TRACE(testing::Message() << size << " pixels");
    const WindowIcon icon = WindowIcon::Draw(size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
    // Rounded: the corners are see-through, the middle of each edge is not.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(icon.At(x, y)[3], 0) << x << "," << y;
    EXPECT_EQ(icon.At(size / 2, 0)[3], 255);
    EXPECT_EQ(icon.At(0, size / 2)[3], 255);
    if (size < 32) continue;  // the figures need some pixels to be told apart
    EXPECT_TRUE(Shows(icon, 219, 20, 61)) << "the crimson fan";
    EXPECT_TRUE(Shows(icon, 135, 207, 235)) << "the sky-blue fan";
    EXPECT_TRUE(Shows(icon, 255, 102, 158)) << "the heart";
    // Smoothed: some edge pixels are partly covered.
    int partial = 0;
    for (std::size_t i = 3; i < icon.rgba.size(); i += 4) partial += icon.rgba[i] > 0 && icon.rgba[i] < 255;
    EXPECT_GT(partial, 0);
  }
}

}  // namespace
