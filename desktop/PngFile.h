#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/CameraView.h"
#include "platform/engine/Result.h"

namespace desktop {

// Fills `rgba` with `count` rows of RGBA pixels starting `first` rows from the top.
using PixelRows = std::function<void(int first, int count, std::uint8_t* rgba)>;

// Writes a PNG file band by band: only a few rows of pixels are in memory at a time, whatever the
// picture's size. It is compressed for speed rather than size.
[[nodiscard]] engine::Status WritePng(const std::string& path, Viewport size, const PixelRows& rows);
// Writes RGBA pixels (rows from the top) as a PNG file.
[[nodiscard]] engine::Status WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, Viewport size);

}  // namespace desktop
