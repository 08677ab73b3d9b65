#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"

namespace engine {

// A named point on a clip's timeline; reaching it calls `function` on the components of the
// animator's object that receive animation events.
struct AnimationEvent {
  double time = 0;
  std::string function;
};

// What a track moves. Position and rotation (Euler degrees) tracks add to the value the target
// had when the animator bound it (its rest value); scale and colour tracks multiply it; emission
// adds to the material's "_Emission".
enum class AnimatedProperty : std::uint8_t {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Emission,
};
inline constexpr std::size_t kAnimatedPropertyCount = 14;

// The value of a property that leaves its target at rest.
[[nodiscard]] constexpr float RestValue(AnimatedProperty property) noexcept {
  switch (property) {
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ:
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA:
      return 1;
    default:
      return 0;
  }
}

// One curve on one property of one object below the animator: `path` names children from the
// animator's object down, joined by '/'; empty is the animator's object itself.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionY;
  AnimationCurve curve;
};

// A clip: a timeline of a given length with its events and the tracks it plays.
struct AnimationClip {
  std::string name;
  double length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;
};

}  // namespace engine
