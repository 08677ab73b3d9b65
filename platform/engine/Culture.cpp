/*
 * Holds one process-wide culture and formats numbers with its decimal separator.
 */
#include "platform/engine/Culture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

Culture& Shared() {
  static Culture culture = Culture::EnglishUs();
  return culture;
}

}  // namespace

const Culture& Culture::Current() { return Shared(); }

void Culture::SetCurrent(Culture culture) { Shared() = culture; }

std::string Culture::Fixed(double value, int decimals) const {
  decimals = std::clamp(decimals, 0, 9);
  const double scale = std::pow(10.0, decimals);
  // Rounding here settles ties before printf sees them: 0.125 at 2 places becomes 12.5, then 13,
  // and prints 0.13.
  const double rounded = std::round(value * scale) / scale;
  char buffer[64];
  // Negative zero equals 0, so -0.001 at 2 places prints 0.00 without a minus sign.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

}  // namespace engine
