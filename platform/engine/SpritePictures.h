#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// The sprites the game has pictures of. No image files ship: a front end that draws draws each
// of these in code. Content may name no other sprite, and an image that names another shows its
// colour alone.
inline constexpr std::array<std::string_view, 28> kSpritePictures{
    // A stage's stadium on the stage screen.
    "stadium_day", "stadium_night", "stadium_sunset",
    // The goal icons of the slots, the goal cards and the icons flying to them.
    "icon_kiss", "icon_egg", "icon_box", "icon_pearl", "icon_ice", "icon_coal", "icon_honey", "icon_heart_colorless",
    "icon_heart_purple", "icon_heart_blue", "icon_heart_red", "icon_heart_yellow", "icon_heart_green",
    // The flying kisses, the stage's kiss target, the seal's hammer, and the screens' symbols.
    "kiss", "lips", "hammer", "lock", "tick", "music_on", "music_off", "sound_on", "sound_off", "vibration",
    // The first lesson's guide at its seat.
    "arrow_up", "ring"};

[[nodiscard]] constexpr bool HasSpritePicture(std::string_view sprite) noexcept {
  return std::ranges::find(kSpritePictures, sprite) != kSpritePictures.end();
}

}  // namespace engine
