#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A sound: its name, and the samples a front end plays (mono, at `sampleRate`).
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  [[nodiscard]] double Length() const noexcept {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

// A mixer with named snapshots of its volume (0 to 1). Switching snapshots with a transition
// time of 0 takes effect at once.
class AudioMixer {
 public:
  explicit AudioMixer(std::string name) : _name(std::move(name)) {}
  void AddSnapshot(std::string snapshot, float volume) { _snapshots[std::move(snapshot)] = volume; }
  void TransitionTo(const std::string& snapshot, float seconds);
  [[nodiscard]] float Volume() const noexcept { return _volume; }
  [[nodiscard]] const std::string& Snapshot() const noexcept { return _snapshot; }
  [[nodiscard]] const std::string& Name() const noexcept { return _name; }

 private:
  std::string _name;
  std::unordered_map<std::string, float> _snapshots;
  std::string _snapshot;
  float _volume = 1;
};

// A named state of a mixer; an empty snapshot (no mixer) does nothing.
struct AudioMixerSnapshot {
  AudioMixer* mixer = nullptr;
  std::string name;
  void TransitionTo(float seconds) const {
    if (mixer) mixer->TransitionTo(name, seconds);
  }
  [[nodiscard]] explicit operator bool() const noexcept { return mixer != nullptr; }
};

// One sound started by an audio source: what a front end mixes, and what scripts list.
struct PlayedSound {
  std::string clip;
  float volume = 1;
  const AudioMixer* mixer = nullptr;
  bool loop = false;
  const void* source = nullptr;
  double startTime = 0;  // seconds into the clip where playback begins
};

// The process's audio output: every sound started, for the front end to play. Headless, nothing
// drains it but the state report.
class AudioOutput {
 public:
  static void Add(PlayedSound sound);
  // The sounds started since the last call.
  [[nodiscard]] static std::vector<PlayedSound> Drain();
  // Sources stopping a looping sound tell the front end here.
  static void StopSource(const void* source);
  [[nodiscard]] static std::vector<const void*> DrainStopped();
};

// Plays clips: one-shots, or one clip on a loop (music).
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  AudioMixer* output = nullptr;

  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const noexcept { return _playing; }

  // The playback position in seconds: it runs on real time while the clip plays (round and
  // round for a loop) and goes back to 0 when stopped. Set before Play, playback starts there.
  [[nodiscard]] double PlaybackTime() const noexcept { return _time; }
  void SetPlaybackTime(double seconds) noexcept;

 protected:
  void OnDisable() override { Stop(); }
  void OnFrame() override;

 private:
  bool _playing = false;
  double _time = 0;
};

}  // namespace engine
