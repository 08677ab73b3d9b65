/*
 * Plays a timed list of effects as a routine that moves and scales a target. Play records the
 * target's rest pose, Run applies each frame's offset and scale on top of it, and Restore puts it
 * back at the end, on Stop or on disable. Particle and haptic elements fire once, while shakes and
 * punches are worked out anew each frame until their duration is over.
 */
#include "platform/engine/EffectSequence.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Haptics.h"
#include "platform/engine/ParticleBurst.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

float DelayOf(const EffectElement& element) {
  return std::visit([](const auto& e) { return e.delay; }, element);
}

float EndOf(const EffectElement& element) {
  return std::visit(
      [](const auto& e) -> float {
        using T = std::decay_t<decltype(e)>;
        // Particles count until their lifetime is over, so the sequence lasts as long as they do.
        if constexpr (std::is_same_v<T, ParticleElement>) return e.delay + e.lifetime;
        else return e.delay + e.duration;
      },
      element);
}

}  // namespace

float EffectSequence::TotalDuration() const noexcept {
  float total = 0;
  for (const auto& element : elements) total = std::max(total, EndOf(element));
  return total;
}

void EffectSequence::SetFirstParticlePosition(Vec3 position) {
  // An empty list, or one that starts with another kind of element, throws std::bad_cast and
  // changes nothing.
  if (elements.empty() || !std::holds_alternative<ParticleElement>(elements.front())) throw std::bad_cast();
  std::get<ParticleElement>(elements.front()).position = position;
}

Transform& EffectSequence::Target() const { return target ? *target : GetTransform(); }

void EffectSequence::Play() {
  // Must come before the pose is read: it puts a moved target back, so a replay in mid-shake does
  // not record the shaken pose as the rest pose.
  Stop();
  ++_plays;
  _restPosition = Target().LocalPosition();
  _restScale = Target().LocalScale();
  // Set before the routine starts, so it cannot overwrite the false that Run writes when it ends.
  _playing = true;
  _routine = StartRoutine(Run());
  if (_routine.IsEmpty()) _playing = false;  // an inactive object plays nothing
}

void EffectSequence::Stop() {
  StopRoutine(_routine);
  _routine = {};
  Restore();
  _playing = false;
}

void EffectSequence::OnDisable() {
  Restore();
  _playing = false;
}

void EffectSequence::Restore() {
  // Without this test, the Stop inside the first Play would write a rest pose that has not been
  // recorded yet.
  if (!_moved) return;
  Target().SetLocalPosition(_restPosition);
  Target().SetLocalScale(_restScale);
  _moved = false;
}

Routine EffectSequence::Run() {
  std::vector<bool> started(elements.size(), false);
  const float total = TotalDuration();
  float elapsed = 0;
  for (;;) {
    // Offset and scale start afresh each frame, so overlapping shakes add up and punches multiply,
    // but nothing builds up from one frame to the next.
    Vec3 offset{0, 0, 0};
    float scale = 1;
    bool moving = false;
    // The smaller size keeps the index inside both lists if `elements` changes size during play.
    for (std::size_t i = 0; i < std::min(elements.size(), started.size()); ++i) {
      const EffectElement& element = elements[i];
      // Only a lower bound, so a long frame skips no one-time effect: a pulse due at 0.9 s still
      // fires when time goes from 0.8 to 1.2.
      if (elapsed < DelayOf(element)) continue;
      const float local = elapsed - DelayOf(element);
      if (const auto* particles = std::get_if<ParticleElement>(&element); particles && !started[i]) {
        auto& object = GetWorld().CreateObject("Particles " + particles->look);
        object.GetTransform().SetPosition(particles->position);
        auto& burst = object.AddComponent<ParticleBurst>();
        burst.look = particles->look;
        burst.color = particles->color;
        burst.count = particles->count;
        burst.lifetime = particles->lifetime;
        // The play count and the index vary the seed: with _plays at 2, element 1 gets 15839.
        burst.seed = static_cast<std::uint32_t>(_plays * 7919 + i);
      } else if (const auto* haptic = std::get_if<HapticElement>(&element); haptic && !started[i]) {
        Haptics::Pulse(haptic->strength);
      } else if (const auto* shake = std::get_if<ShakeElement>(&element); shake && local < shake->duration) {
        // Falls in a straight line from 1 to 0, so the shake dies out instead of breaking off;
        // halfway through it is 0.5.
        const float fade = 1.0f - local / shake->duration;
        const float phase = local * shake->frequency * 6.2831853f;
        offset += Vec3(std::sin(phase), 0, std::cos(phase * 1.3f)) * (shake->amplitude * fade);
        moving = true;
      } else if (const auto* punch = std::get_if<PunchElement>(&element); punch && local < punch->duration) {
        // Half a sine wave: the scale leaves 1, peaks midway and comes back to 1. An amount of 0.2
        // peaks at 1.2.
        scale *= 1.0f + punch->amount * std::sin(3.14159265f * local / punch->duration);
        moving = true;
      }
      started[i] = true;
    }
    if (moving) {
      Target().SetLocalPosition(_restPosition + offset);
      Target().SetLocalScale(_restScale * scale);
      _moved = true;
    } else {
      // With no shake or punch active the target goes back to rest at once, even if other elements
      // are still to come.
      Restore();
    }
    // Tested after the effects are applied, so a sequence of total 0 still fires its one-time
    // elements.
    if (elapsed >= total) break;
    co_await NextFrame();
    // Scaled game time, so a time scale of 0 holds the sequence where it is.
    elapsed += static_cast<float>(Time().DeltaTime());
  }
  Restore();
  _playing = false;
}

}  // namespace engine
