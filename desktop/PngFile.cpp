#include "desktop/PngFile.h"

#include <stb_image_write.h>

namespace desktop {

engine::Status WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, Viewport size) {
  const std::size_t expected = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  if (size.width <= 0 || size.height <= 0 || rgba.size() != expected)
    return engine::Error{"no pixels to write to " + path};
  if (!stbi_write_png(path.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4))
    return engine::Error{"cannot write " + path};
  return {};
}

}  // namespace desktop
