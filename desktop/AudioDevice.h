#pragma once

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/VoiceMixer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"

namespace desktop {

using ClipMap = std::map<std::string, std::shared_ptr<const PcmClip>>;

// The clips, synthesised off the main thread, and what the synthesis had to say (logged on the
// main thread once they are taken).
struct ClipSet {
  ClipMap clips;
  std::vector<std::pair<engine::LogLevel, std::string>> log;
};

// Plays what the game's audio sources start, through SDL: each started sound is matched by name
// to a synthesised clip and mixed on SDL's audio thread. With no sound device the game runs
// silent after one warning; the sounds are still drained every frame. The clips arrive from a
// worker: what starts and stops before they are ready waits, in order, and plays once they are.
class AudioDevice {
 public:
  static constexpr int kRate = 44100;

  explicit AudioDevice(std::future<ClipSet> clips);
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
  // True once the clips are here, taking them from the worker when it is done.
  bool ClipsReady();
  void Apply(const std::vector<const void*>& stopped, const std::vector<engine::PlayedSound>& started);

  std::future<ClipSet> _pending;
  std::vector<std::pair<std::vector<const void*>, std::vector<engine::PlayedSound>>> _waiting;
  ClipMap _clips;
  std::set<std::string> _unknownReported;
  VoiceMixer _mixer{kRate, 0.6f};
  unsigned int _device = 0;
};

}  // namespace desktop
