/*
 * Round-trips small generated pictures through desktop::WritePng: each is written to a temporary
 * folder, decoded again with stb_image and compared byte for byte. The pixels reach the writer
 * either as one RGBA buffer or through a callback that fills a band of rows on request. The last
 * case covers input for which the writer must return false.
 */
#include "desktop/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/desktop/PngDecode.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

// Pixels a decoder gets back from the file: RGBA, rows from the top.
std::vector<std::uint8_t> Decode(const std::string& path, desktop::Viewport expected) {
  const auto decoded = testing_support::DecodePng(path);
  // A failed decode and a wrong size both give an empty vector, which never equals a picture of
  // one pixel or more, so callers need a single comparison.
  if (!decoded || decoded->size.width != expected.width || decoded->size.height != expected.height) return {};
  return decoded->rgba;
}

// Flat runs, gradients, noise and see-through pixels: every one of PNG's row filters is chosen
// somewhere, and rows cross the bands the writer reads in.
std::vector<std::uint8_t> Picture(desktop::Viewport size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  // A fixed seed with unsigned wrap-around gives the same picture on each run, so a failure
  // repeats.
  std::uint32_t noise = 12345;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) {
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size.width + x) * 4];
      noise = noise * 1664525u + 1013904223u;
      // Blocks 11 wide and 7 high cycle through the three fills: pixel (25, 8) gives 1 + 2 = 3, so
      // region 0, the flat one.
      const int region = (y / 7 + x / 11) % 3;
      pixel[0] = region == 0   ? 200
                 : region == 1 ? static_cast<std::uint8_t>(x * 3)
                               : static_cast<std::uint8_t>(noise >> 24);
      pixel[1] = static_cast<std::uint8_t>(y * 5 + x);
      pixel[2] = region == 2 ? static_cast<std::uint8_t>(noise >> 16) : 40;
      pixel[3] = static_cast<std::uint8_t>(x % 5 == 0 ? 128 : 255);
    }
  return rgba;
}

TEST(PngFile, DecodesToTheSamePixelsAtEverySize) {
  testing_support::TempFolder data;
  for (const desktop::Viewport size : {desktop::Viewport{1, 1}, {3, 1}, {1, 40}, {33, 32}, {37, 70}, {300, 65}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    // The name is the same for each size, so each write has to replace the file before it.
    const std::string path = data.File("picture.png");
    const std::vector<std::uint8_t> pixels = Picture(size);
    ASSERT_TRUE(desktop::WritePng(path, pixels, size));
    EXPECT_EQ(Decode(path, size), pixels);
  }
}

TEST(PngFile, AsksForEachBandOfRowsOnceInOrder) {
  testing_support::TempFolder data;
  const desktop::Viewport size{20, 100};
  const std::vector<std::uint8_t> pixels = Picture(size);
  int next = 0;
  bool inOrder = true;
  const auto rows = [&](int first, int count, std::uint8_t* out) {
    // A band must start where the last one ended. One gap, repeat or overlap leaves inOrder false
    // for good.
    inOrder = inOrder && first == next && count > 0 && first + count <= size.height;
    next = first + count;
    std::copy_n(pixels.begin() + first * size.width * 4, count * size.width * 4, out);
  };
  ASSERT_TRUE(desktop::WritePng(data.File("bands.png"), size, rows));
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(next, size.height);
  EXPECT_EQ(Decode(data.File("bands.png"), size), pixels);
}

TEST(PngFile, RefusesWhatItCannotWrite) {
  testing_support::TempFolder data;
  EXPECT_FALSE(desktop::WritePng(data.File("empty.png"), {}, {0, 0}));
  // A 2 x 2 picture needs 16 bytes; this buffer holds 12.
  EXPECT_FALSE(desktop::WritePng(data.File("short.png"), std::vector<std::uint8_t>(12), {2, 2}));
  EXPECT_FALSE(desktop::WritePng(data.File("no-folder/x.png"), Picture({2, 2}), {2, 2}));
}

}  // namespace
