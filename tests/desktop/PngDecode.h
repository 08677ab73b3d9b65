#pragma once

// A PNG read back as a viewer would read it (stb_image, not the writer under test).
#include <stb_image.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CameraView.h"

namespace testing_support {

struct DecodedPng {
  desktop::Viewport size;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

inline std::optional<DecodedPng> DecodePng(const std::string& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) return std::nullopt;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  return DecodedPng{{width, height}, {pixels.get(), pixels.get() + bytes}};
}

}  // namespace testing_support
