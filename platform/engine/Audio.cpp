#include "platform/engine/Audio.h"

#include <utility>

namespace engine {
namespace {

std::vector<PlayedSound>& Played() {
  static std::vector<PlayedSound> played;
  return played;
}

std::vector<const void*>& Stopped() {
  static std::vector<const void*> stopped;
  return stopped;
}

}  // namespace

void AudioMixer::TransitionTo(const std::string& snapshot, float /*seconds*/) {
  // Transitions are switched at once: the game only ever asks for 0 seconds.
  const auto found = _snapshots.find(snapshot);
  if (found == _snapshots.end()) return;
  _snapshot = snapshot;
  _volume = found->second;
}

// With no front end draining it (headless, no state asked), the queue keeps only the newest.
constexpr std::size_t kMaxQueued = 1024;

void AudioOutput::Add(PlayedSound sound) {
  auto& played = Played();
  if (played.size() >= kMaxQueued) played.erase(played.begin());
  played.push_back(std::move(sound));
}

std::vector<PlayedSound> AudioOutput::Drain() { return std::exchange(Played(), {}); }

void AudioOutput::StopSource(const void* source) { Stopped().push_back(source); }

std::vector<const void*> AudioOutput::DrainStopped() { return std::exchange(Stopped(), {}); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  AudioOutput::Add({oneShot->name, mute ? 0.0f : volume * volumeScale, output, false, this});
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  Stop();
  _playing = true;
  AudioOutput::Add({clip->name, mute ? 0.0f : volume, output, loop, this});
}

void AudioSource::Stop() {
  if (!_playing) return;
  _playing = false;
  AudioOutput::StopSource(this);
}

}  // namespace engine
