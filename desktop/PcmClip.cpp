/*
 * Converts a clip's float samples to 16 bits.
 */
#include "desktop/PcmClip.h"

#include <algorithm>
#include <cmath>

namespace desktop {

std::shared_ptr<const PcmClip> PcmClip::From(const engine::AudioClip& clip) {
  auto pcm = std::make_shared<PcmClip>();
  pcm->sampleRate = clip.sampleRate;
  pcm->samples.reserve(clip.samples.size());
  // A sample of 1.0 scales to 32768, one too many for 16 bits, and becomes 32767.
  for (const float sample : clip.samples)
    pcm->samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(sample * kFullScale), -32768L, 32767L)));
  return pcm;
}

}  // namespace desktop
