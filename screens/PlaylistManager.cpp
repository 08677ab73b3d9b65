#include "screens/PlaylistManager.h"

#include <stdexcept>

#include "core/prefs/PlayerPrefSetting.h"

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

void PlaylistManager::UpdateSnapshot(SnapshotType type) {
  if (type != SnapshotType::On && type != SnapshotType::Mute) throw std::out_of_range("type");
  (type == SnapshotType::Mute ? mute : on).TransitionTo(0);
}

}  // namespace Managers::Sound
