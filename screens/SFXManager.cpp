#include "screens/SFXManager.h"

#include <stdexcept>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Random.h"

namespace Managers::Sound {
namespace {

SFXManager::Clip RandomFrom(engine::Random& random, const SFXManager::Clips& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

SFXManager::Clip SFXManager::Choose(SfxClip clipType) {
  switch (clipType) {
    case SfxClip::Blob:
      return RandomFrom(LookRandom(), blob);
    case SfxClip::Correct:
      return RandomFrom(LookRandom(), correct);
    case SfxClip::Wrong:
      return RandomFrom(LookRandom(), wrong);
    case SfxClip::Whistle:
      return whistle;
    case SfxClip::Combo:
      return RandomFrom(LookRandom(), combo);
    case SfxClip::LevelComplete:
      return levelComplete;
    case SfxClip::LevelFailed:
      return levelFailed;
    case SfxClip::ClickButton:
      return clickButton;
    case SfxClip::MenuOpen:
      return menuOpen;
    case SfxClip::MenuClose:
      return menuClose;
    case SfxClip::ClickCupid:
      return clickCupid;
    case SfxClip::ClickShuffle:
      return clickShuffle;
    case SfxClip::ClickSeal:
      return clickSeal;
    case SfxClip::PowerUpCupid:
      return cupid;
    case SfxClip::PowerUpShuffle:
      return shuffle;
    case SfxClip::PowerUpSeal:
      return seal;
    case SfxClip::KissHornyCorrect: {
      if (kissHorny.empty()) return nullptr;
      if (kissHornyIndex >= static_cast<int>(kissHorny.size())) kissHornyIndex = 0;
      return kissHorny[static_cast<std::size_t>(kissHornyIndex++)];
    }
    case SfxClip::EggBreak:
      return RandomFrom(LookRandom(), eggBreak);
    case SfxClip::EggCrackle:
      return eggCrackle;
    case SfxClip::BirdFly:
      return birdFly;
    case SfxClip::SelectSnow:
      return clickFrozen;
    case SfxClip::LevelStart:
      return levelStart;
    case SfxClip::CharactersBurstSound:
      return RandomFrom(LookRandom(), charactersBurstSound);
    case SfxClip::FallInLove:
      return fallInLove;
    case SfxClip::TurnFallInLove:
      return turnFallInLove;
    case SfxClip::HeartBurst:
      return heartBurst;
    case SfxClip::ClickObstacle:
      return clickObstacle;
    case SfxClip::LipFlySlider:
      return lipFlySlider;
    case SfxClip::IceMelt:
      return iceMelt;
    case SfxClip::Coal:
      return RandomFrom(LookRandom(), coal);
    case SfxClip::Pearl:
      return RandomFrom(LookRandom(), pearl);
    case SfxClip::Box:
      return RandomFrom(LookRandom(), box);
    case SfxClip::Cupid:
      break;
  }
  throw std::out_of_range("clipType");
}

void SFXManager::OnStart() { SetVolume(PlayerPrefSetting::IsSoundOn()); }

void SFXManager::Play(SfxClip clipType, float volume) {
  const Clip clip = Choose(clipType);
  if (_played.size() >= 256) _played.erase(_played.begin());  // nobody took them: keep the newest
  _played.push_back(clipType);
  Play(clip, volume);
}

void SFXManager::Play(const Clip& clip, float volume) {
  if (clip && mySource) mySource->PlayOneShot(clip, volume);
}

void SFXManager::UpdateSnapshot(SnapshotType type) {
  if (type != SnapshotType::On && type != SnapshotType::Mute) throw std::out_of_range("type");
  engine::AudioMixerSnapshot& snapshot = type == SnapshotType::Mute ? mute : on;
  snapshot.TransitionTo(0);
}

std::vector<SfxClip> SFXManager::TakePlayed() { return std::exchange(_played, {}); }

void SFXManager::PlayIfPresent(SfxClip clipType, float volume) {
  if (SFXManager* manager = Instance()) manager->Play(clipType, volume);
}

}  // namespace Managers::Sound
