#include "desktop/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

constexpr int kBandRows = 32;  // rows read from the source at a time

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports a failed write by jumping back to the writer; its messages are not needed, the
// writer's error names the file.
void IgnoreWarning(png_structp, png_const_charp) {}
void FailWrite(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Everything the jump back can skip is made before it is armed, and nothing with a destructor is
// made after: the jump leaves this function's frame only through its return.
bool WriteRows(std::FILE* file, Viewport size, const PixelRows& rows, std::vector<std::uint8_t>& band) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &FailWrite, &IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // A screenshot is written once and read back rarely: the fastest deflate level with each row
  // taken from the one above costs a quarter of the default's time for a file a fifth larger.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size.width), static_cast<png_uint_32>(size.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int first = 0; first < size.height; first += kBandRows) {
    const int count = size.height - first < kBandRows ? size.height - first : kBandRows;
    try {
      rows(first, count, band.data());
    } catch (...) {
      png_destroy_write_struct(&png, &info);
      throw;
    }
    for (int r = 0; r < count; ++r) png_write_row(png, band.data() + static_cast<std::size_t>(r) * rowBytes);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

engine::Status WritePng(const std::string& path, Viewport size, const PixelRows& rows) {
  if (size.width <= 0 || size.height <= 0 || !rows) return engine::Error{"no pixels to write to " + path};
  std::vector<std::uint8_t> band(static_cast<std::size_t>(size.width) * 4 * kBandRows);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return engine::Error{"cannot write " + path};
  bool ok = WriteRows(file.get(), size, rows, band);
  if (std::fclose(file.release()) != 0) ok = false;
  if (!ok) {
    std::remove(path.c_str());  // no half-written picture is left behind
    return engine::Error{"cannot write " + path};
  }
  return {};
}

engine::Status WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, Viewport size) {
  const std::size_t expected = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  if (size.width <= 0 || size.height <= 0 || rgba.size() != expected)
    return engine::Error{"no pixels to write to " + path};
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
  return WritePng(path, size, [&](int first, int count, std::uint8_t* out) {
    std::memcpy(out, rgba.data() + static_cast<std::size_t>(first) * rowBytes,
                static_cast<std::size_t>(count) * rowBytes);
  });
}

}  // namespace desktop
