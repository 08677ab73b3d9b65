#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Audio.h"

namespace desktop {

// A clip as the mixer keeps it: mono 16-bit samples, half the memory of the synthesiser's floats
// and still 96 dB below full scale at its finest step.
struct PcmClip {
  static constexpr float kFullScale = 32768.0f;

  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  // The samples rounded to 16 bits; values outside -1..1 are limited to it.
  [[nodiscard]] static std::shared_ptr<const PcmClip> From(const engine::AudioClip& clip);
  [[nodiscard]] float At(std::size_t index) const noexcept { return static_cast<float>(samples[index]) / kFullScale; }
};

}  // namespace desktop
