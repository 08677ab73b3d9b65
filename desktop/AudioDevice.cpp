/*
 * Moves sound from the game's queues to SDL. Update, once per frame, drains the queues, checks
 * whether the worker's clips have arrived, and hands stops and starts to Apply, which changes the
 * mixer. Callback reads that same mixer on SDL's audio thread, so other code touches it only
 * between locking and unlocking the device.
 */
#include "desktop/AudioDevice.h"

#include <SDL.h>

#include <chrono>

#include "platform/engine/Log.h"

namespace desktop {

AudioDevice::AudioDevice(std::future<ClipSet> clips) : _pending(std::move(clips)) {}

// Closing the device ends the callbacks, so it must come before the mixer and clips are destroyed.
AudioDevice::~AudioDevice() {
  if (_device) SDL_CloseAudioDevice(_device);
}

bool AudioDevice::Open() {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &AudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // With no changes allowed, SDL converts to the hardware's format itself, and Callback can rely
  // on stereo floats at kRate.
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (!_device) {
    engine::Log::Warning(std::string("no sound device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  // The mixer counts stereo frames, not bytes: 8192 bytes / (2 * 4) is 1024 frames.
  device._mixer.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

bool AudioDevice::ClipsReady() {
  if (!_pending.valid()) return true;
  // A zero wait only polls, so the frame never blocks on the synthesis.
  if (_pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // get() leaves the future invalid, so later calls return true at the first check.
  ClipSet set = _pending.get();
  for (const auto& [level, message] : set.log) engine::Log::Write(level, message);
  _clips = std::move(set.clips);
  return true;
}

void AudioDevice::Update() {
  // Drained even when silent: the queue is the game's, and it must not fill up.
  std::vector<const void*> stopped = engine::AudioOutput::DrainStopped();
  std::vector<engine::PlayedSound> started = engine::AudioOutput::Drain();
  if (!ClipsReady()) {
    if (_device && (!stopped.empty() || !started.empty()))
      _waiting.emplace_back(std::move(stopped), std::move(started));
    return;
  }
  if (!_device) return;
  for (const auto& [waitingStops, waitingStarts] : _waiting) Apply(waitingStops, waitingStarts);
  _waiting.clear();
  Apply(stopped, started);
}

void AudioDevice::Apply(const std::vector<const void*>& stopped, const std::vector<engine::PlayedSound>& started) {
  // Holds the callback off, so the whole batch takes effect between two mixes.
  SDL_LockAudioDevice(_device);
  // Stops first: a source that stopped and started again this frame keeps its new sound.
  for (const void* source : stopped) _mixer.StopSource(source);
  for (const engine::PlayedSound& sound : started) {
    const auto clip = _clips.find(sound.clip);
    if (clip == _clips.end()) {
      // Without any recipes loaded the start-up warning said it all.
      if (!_clips.empty() && _unknownReported.insert(sound.clip).second)
        engine::Log::Warning("no sound recipe for clip '" + sound.clip + "'");
      continue;
    }
    _mixer.Start(clip->second, sound);
  }
  _mixer.RefreshMixerVolumes();
  SDL_UnlockAudioDevice(_device);
}

void AudioDevice::SetPaused(bool paused) {
  if (_device) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

std::size_t AudioDevice::VoiceCount() const {
  if (!_device) return 0;
  SDL_LockAudioDevice(_device);
  const std::size_t count = _mixer.VoiceCount();
  SDL_UnlockAudioDevice(_device);
  return count;
}

}  // namespace desktop
