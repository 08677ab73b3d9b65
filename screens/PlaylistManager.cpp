/*
 * Plays the background track on one of two audio sources and cross-fades to the other on a track
 * change. StartGame starts source1 and marks it active; ChangeTrack starts the inactive source,
 * hands both to a routine that runs frame by frame, then flips the flag. Muting goes through mixer
 * snapshots, so the source volumes stay as they are.
 */
#include "screens/PlaylistManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Clock.h"

namespace Managers::Sound {

void PlaylistManager::OnStart() { SetVolume(PlayerPrefSetting::IsMusicOn()); }

void PlaylistManager::StartGame() {
  if (!source1) return;
  source1->volume = volume;
  _isSource1Playing = true;
  source1->clip = idleClip;
  _trackOnPlay = PlaylistType::Idle;
  source1->Play();
}

void PlaylistManager::ChangeTrack(PlaylistType type, bool isFast) {
  if (type == PlaylistType::Null || type == _trackOnPlay) return;
  // Thrown before any state changes, so the current track plays on.
  if (type != PlaylistType::Idle) throw std::out_of_range("type");
  _trackOnPlay = type;
  engine::AudioSource* current = _isSource1Playing ? source1 : source2;
  engine::AudioSource* opening = _isSource1Playing ? source2 : source1;
  if (opening) {
    opening->clip = idleClip;
    opening->SetPlaybackTime(current ? current->PlaybackTime() : 0.0);
    opening->Play();
  }
  StartRoutine(ChangeTrackRoutine(current, opening, isFast));
  _isSource1Playing = !_isSource1Playing;
}

engine::Routine PlaylistManager::ChangeTrackRoutine(engine::AudioSource* gonnaCloseSource,
                                                    engine::AudioSource* gonnaOpenSource, bool /*isFast*/) {
  // The closing source is not stopped: it stays at volume 0.
  const float duration = changeTrackTime;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += static_cast<float>(Time().DeltaTime());
    // A long last frame can overshoot; the clamp ends the fade at exactly 0 and `volume`. With
    // volume 0.6 and t 0.25 the sources get 0.45 and 0.15.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (gonnaCloseSource) gonnaCloseSource->volume = volume * (1 - t);
    if (gonnaOpenSource) gonnaOpenSource->volume = volume * t;
    co_await engine::NextFrame();
  }
}

void PlaylistManager::UpdateSnapshot(SnapshotType type) {
  if (type != SnapshotType::On && type != SnapshotType::Mute) throw std::out_of_range("type");
  (type == SnapshotType::Mute ? mute : on).TransitionTo(0);
}

}  // namespace Managers::Sound
