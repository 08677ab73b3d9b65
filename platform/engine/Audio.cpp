/*
 * Sources put what they start and what they stop into two process-wide queues, and a front end
 * drains them; nothing is mixed here. Each source also keeps its own playback position, which
 * OnFrame moves on by unscaled time, so the game's time scale does not affect it.
 */
#include "platform/engine/Audio.h"

#include <cmath>
#include <deque>
#include <utility>

#include "platform/engine/Clock.h"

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
  // An unknown name leaves both the current snapshot and its volume as they were.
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
  // A one-shot leaves _playing and _time alone, so IsPlaying does not report it. When muted it is
  // still queued, at volume 0.
  AudioOutput::Add({oneShot->name, mute ? 0.0f : volume * volumeScale, output, false, this});
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // Stop sets the position back to 0 if the source is playing, so it is saved first. Play at 3 s
  // into a 10 s clip starts again at 3 s.
  const double at = _time;
  Stop();
  _playing = true;
  SetPlaybackTime(at);
  AudioOutput::Add({clip->name, mute ? 0.0f : volume, output, loop, this, _time});
}

void AudioSource::SetPlaybackTime(double seconds) noexcept {
  const double length = clip ? clip->Length() : 0.0;
  // The length is tested first so that fmod never divides by 0. A position past the end wraps: 12
  // s in a 5 s clip becomes 2 s.
  _time = seconds < 0 || length <= 0 ? 0.0 : std::fmod(seconds, length);
}

void AudioSource::OnFrame() {
  if (!_playing || !clip) return;
  const double length = clip->Length();
  const double next = _time + Component::Time().UnscaledDeltaTime();
  // A clip without length stays at 0 and goes on counting as playing until Stop.
  if (next < length || length <= 0) {
    _time = length <= 0 ? 0.0 : next;
  } else if (loop) {
    _time = std::fmod(next, length);
  } else {
    // Unlike Stop, a natural end queues no stop entry.
    _time = 0;
    _playing = false;  // a one-time clip has ended
  }
}

void AudioSource::Stop() {
  if (!_playing) return;
  _playing = false;
  _time = 0;
  AudioOutput::StopSource(this);
}

}  // namespace engine
