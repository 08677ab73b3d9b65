/*
 * Turns clips into voices and sums them, resampled to the output rate, into one stereo buffer.
 * Start gives a voice a fractional read position and a step; Mix moves the position on by that
 * step per frame and drops finished one-shots. Mixer volumes are cached in the voices, so a change
 * reaches playing sounds only through RefreshMixerVolumes.
 */
#include "desktop/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void VoiceMixer::Start(std::shared_ptr<const PcmClip> clip, const engine::PlayedSound& sound) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
  if (_voices.size() >= kMaxVoices) {
    // Voices are appended, so the first one that does not loop is the oldest. When every voice
    // loops, the new sound is dropped.
    const auto oldest = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.loop; });
    if (oldest == _voices.end()) return;
    _voices.erase(oldest);
  }
  Voice voice;
  // A 22050 Hz clip on a 44100 Hz output steps by 0.5, so each sample spans two frames.
  voice.step = static_cast<double>(clip->sampleRate) / _outputRate;
  voice.clip = std::move(clip);
  voice.gain = std::max(sound.volume, 0.0f);
  voice.mixer = sound.mixer;
  voice.mixerGain = sound.mixer ? sound.mixer->Volume() : 1.0f;
  voice.source = sound.source;
  voice.loop = sound.loop;
  // Reads `voice.clip` because `clip` was moved from above. The upper bound relies on the check
  // for empty clips; a start time past the end begins at the last sample.
  voice.position =
      std::clamp(sound.startTime * voice.clip->sampleRate, 0.0, static_cast<double>(voice.clip->samples.size() - 1));
  _voices.push_back(std::move(voice));
}

void VoiceMixer::StopSource(const void* source) {
  std::erase_if(_voices, [&](const Voice& voice) { return voice.source == source; });
}

void VoiceMixer::RefreshMixerVolumes() {
  for (Voice& voice : _voices)
    if (voice.mixer) voice.mixerGain = voice.mixer->Volume();
}

void VoiceMixer::Mix(float* stereo, std::size_t frames) {
  std::fill(stereo, stereo + frames * 2, 0.0f);
  for (Voice& voice : _voices) {
    const PcmClip& clip = *voice.clip;
    const auto size = static_cast<double>(clip.samples.size());
    const float gain = voice.gain * voice.mixerGain * _masterGain;
    for (std::size_t frame = 0; frame < frames; ++frame) {
      if (voice.position >= size) {
        if (!voice.loop) break;
        // The remainder is kept so a loop stays in time: position 100.5 in 100 samples becomes
        // 0.5.
        voice.position = std::fmod(voice.position, size);
      }
      // Linear interpolation between neighbours; a loop reads its first sample after its last.
      const auto index = static_cast<std::size_t>(voice.position);
      const double fraction = voice.position - static_cast<double>(index);
      // A one-shot has no neighbour after its last sample, so it holds that one.
      const std::size_t next = index + 1 < clip.samples.size() ? index + 1 : (voice.loop ? 0 : index);
      const float value = static_cast<float>(clip.At(index) * (1 - fraction) + clip.At(next) * fraction) * gain;
      stereo[frame * 2] += value;
      stereo[frame * 2 + 1] += value;
      voice.position += voice.step;
    }
  }
  // Limited only after all voices are summed, since a partial sum may pass 1 and come back.
  for (std::size_t i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  std::erase_if(_voices, [](const Voice& voice) {
    return !voice.loop && voice.position >= static_cast<double>(voice.clip->samples.size());
  });
}

}  // namespace desktop
