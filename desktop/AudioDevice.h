#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "desktop/VoiceMixer.h"
#include "platform/engine/Audio.h"

namespace desktop {

// Plays what the game's audio sources start, through SDL: each started sound is matched by name
// to a synthesised clip and mixed on SDL's audio thread. With no sound device the game runs
// silent after one warning; the sounds are still drained every frame.
class AudioDevice {
 public:
  static constexpr int kRate = 44100;

  explicit AudioDevice(std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // SDL's audio must be started before; returns whether a device is playing.
  bool Open();
  // Once per frame, after the game's step: starts and stops sounds, follows the mixer snapshots.
  void Update();
  // The application in the background is silent, as on a phone.
  void SetPaused(bool paused);
  [[nodiscard]] bool IsOpen() const noexcept { return _device != 0; }
  [[nodiscard]] std::size_t VoiceCount() const;

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);

  std::map<std::string, std::shared_ptr<const engine::AudioClip>> _clips;
  std::set<std::string> _unknownReported;
  VoiceMixer _mixer{kRate, 0.6f};
  unsigned int _device = 0;
};

}  // namespace desktop
