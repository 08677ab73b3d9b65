#pragma once

#include "platform/engine/Math.h"

namespace Managers::Level {

// A colour in CIE L*a*b* (D65 white): L from 0 (black) to 100 (white), a from green to red, b
// from blue to yellow.
struct LabColour {
  double L = 0;
  double a = 0;
  double b = 0;
};

// How far apart two colours look, for telling couples apart at a glance.
struct ColourDifference {
  // An sRGB colour (components 0 to 1, as the content gives them; alpha is ignored) in L*a*b*.
  [[nodiscard]] static LabColour ToLab(const engine::Color& colour) noexcept;
  // The CIEDE2000 colour difference: about 1 is the smallest a trained eye sees side by side;
  // 20 and more reads as another colour across a stadium.
  [[nodiscard]] static double Ciede2000(const LabColour& first, const LabColour& second) noexcept;
  [[nodiscard]] static double Ciede2000(const engine::Color& first, const engine::Color& second) noexcept {
    return Ciede2000(ToLab(first), ToLab(second));
  }
};

}  // namespace Managers::Level
