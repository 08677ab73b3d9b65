#pragma once

#include <string>

namespace engine {

// The device's number culture: how a number is written for the player ("0.50" in English, "0,50"
// in Turkish). It follows the device, not the game's language; the stand-in's device is "en-US".
class Culture {
 public:
  [[nodiscard]] static const Culture& Current();
  static void SetCurrent(Culture culture);

  [[nodiscard]] static Culture EnglishUs() { return {'.'}; }
  [[nodiscard]] static Culture Turkish() { return {','}; }

  // `value` with exactly `decimals` places, rounded half away from zero.
  [[nodiscard]] std::string Fixed(double value, int decimals) const;

  char decimalSeparator = '.';
};

}  // namespace engine
