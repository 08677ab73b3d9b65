/*
 * Turns a named effect into a clip and plays it once on the shared source. Play asks Choose for
 * the clip, notes the name in _played, then hands the clip to the overload that touches the
 * source. Some names map to one clip, others to a list that is drawn from at random or, for
 * KissHornyCorrect, walked in order. TakePlayed hands the noted names over and empties the log.
 */
#include "screens/SFXManager.h"

#include <stdexcept>
#include <string>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Managers::Sound {

SFXManager::Clip SFXManager::RandomFrom(SfxClip clipType, const Clips& clips) {
  if (clips.empty()) {
    ReportEmptyList(clipType);
    return nullptr;
  }
  // Relies on Range leaving out its upper bound: with three clips only 0, 1 and 2 are valid
  // indexes.
  return clips[static_cast<std::size_t>(LookRandom().Range(0, static_cast<int>(clips.size())))];
}

void SFXManager::ReportEmptyList(SfxClip clipType) {
  // insert reports true just the first time a name goes in, which limits the warning to one per
  // effect, however often it is asked for.
  if (_emptyListsReported.insert(clipType).second)
    engine::Log::Warning("SFXManager: no clips for " + std::string(EnumText(clipType)) + "; it plays nothing");
}

SFXManager::Clip SFXManager::Choose(SfxClip clipType) {
  switch (clipType) {
    case SfxClip::Blob:
      return RandomFrom(SfxClip::Blob, blob);
    case SfxClip::Correct:
      return RandomFrom(SfxClip::Correct, correct);
    case SfxClip::Wrong:
      return RandomFrom(SfxClip::Wrong, wrong);
    case SfxClip::Whistle:
      return whistle;
    case SfxClip::Combo:
      return RandomFrom(SfxClip::Combo, combo);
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
      if (kissHorny.empty()) {
        ReportEmptyList(clipType);
        return nullptr;
      }
      // The index is checked before use, not after the increment, so a list that has become
      // shorter is handled too. With three clips the calls give 0, 1, 2, then the index 3 wraps to
      // 0.
      if (kissHornyIndex >= static_cast<int>(kissHorny.size())) kissHornyIndex = 0;
      return kissHorny[static_cast<std::size_t>(kissHornyIndex++)];
    }
    case SfxClip::EggBreak:
      return RandomFrom(SfxClip::EggBreak, eggBreak);
    case SfxClip::EggCrackle:
      return eggCrackle;
    case SfxClip::BirdFly:
      return birdFly;
    case SfxClip::SelectSnow:
      return clickFrozen;
    case SfxClip::LevelStart:
      return levelStart;
    case SfxClip::CharactersBurstSound:
      return RandomFrom(SfxClip::CharactersBurstSound, charactersBurstSound);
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
      return RandomFrom(SfxClip::Coal, coal);
    case SfxClip::Pearl:
      return RandomFrom(SfxClip::Pearl, pearl);
    case SfxClip::Box:
      return RandomFrom(SfxClip::Box, box);
    case SfxClip::Cupid:
      break;
  }
  // Reached by Cupid and by numbers outside the enum. A new enumerator needs its own case above or
  // it ends here.
  throw std::out_of_range("clipType");
}

void SFXManager::OnStart() { SetVolume(PlayerPrefSetting::IsSoundOn()); }

void SFXManager::Play(SfxClip clipType, float volume) {
  // Chosen first, so a name that throws never enters the log. A null clip is still logged, since
  // the log holds requests and not sounds heard.
  const Clip clip = Choose(clipType);
  // Caps the log at 256 names: the 257th request drops the oldest one before it is added.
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
