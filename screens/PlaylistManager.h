#pragma once

#include <memory>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "screens/SnapshotType.h"

namespace Managers::Sound {

enum class PlaylistType { Null = 0, Idle = 1 };

// The background music: one track, played in menus and in play alike.
class PlaylistManager : public engine::Component {
 public:
  [[nodiscard]] static PlaylistManager* Instance() noexcept { return _instance.Get(); }

  float changeTrackTime = 1;
  float volume = 0.6f;
  engine::AudioSource* source1 = nullptr;
  engine::AudioSource* source2 = nullptr;
  std::shared_ptr<const engine::AudioClip> idleClip;
  engine::AudioMixerSnapshot mute;
  engine::AudioMixerSnapshot on;

  void StartGame();
  void SetVolume(bool value) { UpdateSnapshot(value ? SnapshotType::On : SnapshotType::Mute); }
  // Throws std::out_of_range ("type") for a value other than On or Mute.
  void UpdateSnapshot(SnapshotType type);
  [[nodiscard]] PlaylistType TrackOnPlay() const noexcept { return _trackOnPlay; }
  // Cross-fades to another track over changeTrackTime, the new one at the old one's position.
  // Null or the track already playing does nothing; any type but Idle throws std::out_of_range
  // ("type"). isFast changes nothing.
  void ChangeTrack(PlaylistType type, bool isFast);
  [[nodiscard]] bool IsSource1Playing() const noexcept { return _isSource1Playing; }

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;

 private:
  engine::Routine ChangeTrackRoutine(engine::AudioSource* gonnaCloseSource, engine::AudioSource* gonnaOpenSource,
                                     bool isFast);

  static inline engine::Ref<PlaylistManager> _instance;
  PlaylistType _trackOnPlay = PlaylistType::Null;
  bool _isSource1Playing = false;
};

}  // namespace Managers::Sound
