/*
 * Names the sound effects and gives each one a printable text. The enum value doubles as the
 * position in the name table, so the two lists must keep the same order and length. SFXManager
 * switches on these names to pick clips, keys its warnings with them and logs them; the stream
 * operator prints them through EnumText.
 */
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "gameplay/EnumNames.h"

namespace Managers::Sound {

// The named sound effects gameplay and screens ask for.
enum class SfxClip : int {
  // The values run from 0 to 32 without gaps, as a table indexed by value needs. Add a new effect
  // at the end, with its name in the same place below and a case in SFXManager::Choose.
  Blob = 0,
  Correct = 1,
  Wrong = 2,
  Whistle = 3,
  Combo = 4,
  LevelComplete = 5,
  LevelFailed = 6,
  ClickButton = 7,
  MenuOpen = 8,
  MenuClose = 9,
  ClickCupid = 10,
  ClickShuffle = 11,
  ClickSeal = 12,
  // Plays the manager's `cupid` clip, while ClickCupid plays `clickCupid`; the shuffle and seal
  // pairs work the same way.
  PowerUpCupid = 13,
  PowerUpShuffle = 14,
  PowerUpSeal = 15,
  KissHornyCorrect = 16,
  EggBreak = 17,
  EggCrackle = 18,
  BirdFly = 19,
  // The clip behind this name is the manager's `clickFrozen`.
  SelectSnow = 20,
  LevelStart = 21,
  CharactersBurstSound = 22,
  FallInLove = 23,
  // Has a number and a text but no clip: SFXManager::Choose throws for it. It still holds place
  // 24, which keeps the later names aligned.
  Cupid = 24,
  TurnFallInLove = 25,
  HeartBurst = 26,
  ClickObstacle = 27,
  LipFlySlider = 28,
  IceMelt = 29,
  Coal = 30,
  Pearl = 31,
  Box = 32,
};

}  // namespace Managers::Sound

// A specialization has to be declared before the first use that would instantiate the general
// template, hence its place above the stream operator.
template <>
struct Managers::EnumNames<Managers::Sound::SfxClip> {
  // Combo is 4 and names[4] is "Combo". The compiler rejects a 34th text, but a missing one would
  // leave an empty text at the end and shift those after the gap.
  static constexpr std::array<std::string_view, 33> names{"Blob",
                                                          "Correct",
                                                          "Wrong",
                                                          "Whistle",
                                                          "Combo",
                                                          "LevelComplete",
                                                          "LevelFailed",
                                                          "ClickButton",
                                                          "MenuOpen",
                                                          "MenuClose",
                                                          "ClickCupid",
                                                          "ClickShuffle",
                                                          "ClickSeal",
                                                          "PowerUpCupid",
                                                          "PowerUpShuffle",
                                                          "PowerUpSeal",
                                                          "KissHornyCorrect",
                                                          "EggBreak",
                                                          "EggCrackle",
                                                          "BirdFly",
                                                          "SelectSnow",
                                                          "LevelStart",
                                                          "CharactersBurstSound",
                                                          "FallInLove",
                                                          "Cupid",
                                                          "TurnFallInLove",
                                                          "HeartBurst",
                                                          "ClickObstacle",
                                                          "LipFlySlider",
                                                          "IceMelt",
                                                          "Coal",
                                                          "Pearl",
                                                          "Box"};
};

namespace Managers::Sound {

// Sits in the enum's own namespace so that argument-dependent lookup finds it from any other
// namespace.
inline std::ostream& operator<<(std::ostream& stream, SfxClip value) { return stream << Managers::EnumText(value); }

}  // namespace Managers::Sound
