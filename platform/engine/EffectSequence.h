#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Transform;

// Elements of an effect sequence; each starts `delay` seconds after Play.
struct ParticleElement {
  float delay = 0;
  std::string look;
  Vec3 position{0, 0, 0};  // world position of the burst
  Color color;
  int count = 12;
  float lifetime = 0.6f;
};

struct HapticElement {
  float delay = 0;
  float duration = 0.05f;
  float strength = 0.5f;
};

// Shakes the sequence's target about its resting place.
struct ShakeElement {
  float delay = 0;
  float duration = 0.2f;
  float amplitude = 0.05f;
  float frequency = 25;
};

// Scales the target up and back.
struct PunchElement {
  float delay = 0;
  float duration = 0.2f;
  float amount = 0.15f;
};

using EffectElement = std::variant<ParticleElement, HapticElement, ShakeElement, PunchElement>;

// A named feedback sequence: particles, haptics and small motions on a timeline. Playing again
// restarts it; the game only reads its total duration and never waits on a drawn frame.
class EffectSequence : public Component {
 public:
  std::string sequenceName;
  std::vector<EffectElement> elements;
  // What shakes and punches move; the sequence's own object when unset.
  Transform* target = nullptr;

  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const noexcept { return _playing; }
  [[nodiscard]] int PlayCount() const noexcept { return _plays; }
  // Seconds from Play to the end of the last element.
  [[nodiscard]] float TotalDuration() const noexcept;
  // Sets where the first element's particles appear. Throws std::bad_cast when the first element
  // is not a particle burst, as the sequences are authored that way on purpose.
  void SetFirstParticlePosition(Vec3 position);

 protected:
  void OnDisable() override;

 private:
  Routine Run();
  void Restore();
  [[nodiscard]] Transform& Target() const;

  RoutineHandle _routine;
  bool _playing = false;
  bool _moved = false;
  Vec3 _restPosition{0, 0, 0};
  Vec3 _restScale{1, 1, 1};
  int _plays = 0;
};

}  // namespace engine
