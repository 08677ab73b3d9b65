#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "desktop/PcmClip.h"
#include "platform/engine/Audio.h"

namespace desktop {

// The sounds now playing, mixed into stereo frames. Pure: the audio device calls Mix from its
// thread and everything else from the main thread, holding the device's lock.
class VoiceMixer {
 public:
  static constexpr std::size_t kMaxVoices = 48;

  // `masterGain` leaves headroom: several effects over the music should not clip.
  explicit VoiceMixer(int outputRate, float masterGain = 1) : _outputRate(outputRate), _masterGain(masterGain) {}

  // Starts a started sound with its clip's samples. The oldest one-shot makes room when full.
  void Start(std::shared_ptr<const PcmClip> clip, const engine::PlayedSound& sound);
  // Stops every sound a source started (its music and its one-shots).
  void StopSource(const void* source);
  // Reads the mixers' volumes now, so a snapshot switch reaches sounds already playing.
  void RefreshMixerVolumes();
  // Adds the voices into `frames` interleaved stereo frames (overwriting them) and drops the
  // voices that ended. Output is limited to -1..1.
  void Mix(float* stereo, std::size_t frames);

  [[nodiscard]] std::size_t VoiceCount() const noexcept { return _voices.size(); }

 private:
  struct Voice {
    std::shared_ptr<const PcmClip> clip;
    double position = 0;  // in clip samples
    double step = 1;      // clip samples per output frame
    float gain = 1;
    float mixerGain = 1;
    const engine::AudioMixer* mixer = nullptr;
    const void* source = nullptr;
    bool loop = false;
  };

  int _outputRate;
  float _masterGain;
  std::vector<Voice> _voices;
};

}  // namespace desktop
