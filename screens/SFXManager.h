#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "screens/SfxClip.h"
#include "screens/SnapshotType.h"

namespace Managers::Sound {

// Plays the short sound effects gameplay and screens ask for by name, all on one source.
class SFXManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using Clips = std::vector<Clip>;

  [[nodiscard]] static SFXManager* Instance() noexcept { return _instance.Get(); }

  engine::AudioSource* mySource = nullptr;
  engine::AudioMixerSnapshot mute;
  engine::AudioMixerSnapshot on;
  Clips blob, correct, wrong;
  Clip whistle;
  Clips combo;
  Clip levelComplete, levelFailed, clickButton, menuOpen, menuClose, cupid, clickCupid, shuffle, clickShuffle, seal,
      clickSeal;
  Clips kissHorny, eggBreak;
  Clip eggCrackle, birdFly, clickFrozen, levelStart, lipFlySlider;
  Clips charactersBurstSound;
  Clip fallInLove, turnFallInLove, heartBurst, clickObstacle, iceMelt;
  Clips coal, pearl, box;
  int kissHornyIndex = 0;

  // Plays one effect at `volume`. Cupid and unknown values throw std::out_of_range ("clipType").
  void Play(SfxClip clipType, float volume);
  void Play(const Clip& clip, float volume);
  void SetVolume(bool value) { UpdateSnapshot(value ? SnapshotType::On : SnapshotType::Mute); }
  void UpdateSnapshot(SnapshotType type);

  // Every effect asked for since the last call, by name: for scripts and tests.
  [[nodiscard]] std::vector<SfxClip> TakePlayed();

  // Plays through the scene's manager when there is one.
  static void PlayIfPresent(SfxClip clipType, float volume = 1);

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;

 private:
  [[nodiscard]] Clip Choose(SfxClip clipType);
  // A uniformly drawn clip of the list; an empty list plays nothing, and says so once.
  [[nodiscard]] Clip RandomFrom(SfxClip clipType, const Clips& clips);
  void ReportEmptyList(SfxClip clipType);

  static inline engine::Ref<SFXManager> _instance;
  std::vector<SfxClip> _played;
  std::set<SfxClip> _emptyListsReported;
};

}  // namespace Managers::Sound
