#include "platform/engine/Audio.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

std::deque<PlayedSound>& Played() {
  static std::deque<PlayedSound> played;
  return played;
}

std::deque<const void*>& Stopped() {
  static std::deque<const void*> stopped;
  return stopped;
}

template <typename T>
std::vector<T> TakeAll(std::deque<T>& queue) {
  std::vector<T> all(std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
  queue.clear();
  return all;
}

}  // namespace

void AudioMixer::TransitionTo(const std::string& snapshot, float /*seconds*/) {
  // Transitions are switched at once: the game only ever asks for 0 seconds.
  const auto found = _snapshots.find(snapshot);
  if (found == _snapshots.end()) return;
  _snapshot = snapshot;
  _volume = found->second;
}

// With no front end draining them (headless, no state asked), the queues keep only the newest.
constexpr std::size_t kMaxQueued = 1024;

void AudioOutput::Add(PlayedSound sound) {
  auto& played = Played();
  if (played.size() >= kMaxQueued) played.pop_front();
  played.push_back(std::move(sound));
}

std::vector<PlayedSound> AudioOutput::Drain() { return TakeAll(Played()); }

void AudioOutput::StopSource(const void* source) {
  auto& stopped = Stopped();
  if (stopped.size() >= kMaxQueued) stopped.pop_front();
  stopped.push_back(source);
}

std::vector<const void*> AudioOutput::DrainStopped() { return TakeAll(Stopped()); }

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
