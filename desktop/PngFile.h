#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/CameraView.h"
#include "platform/engine/Result.h"

namespace desktop {

// Writes RGBA pixels (rows from the top) as a PNG file.
[[nodiscard]] engine::Status WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, Viewport size);

}  // namespace desktop
