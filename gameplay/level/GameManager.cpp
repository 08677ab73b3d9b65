/*
 * Turns the save's stage and level numbers into the data to play, and moves those numbers on after
 * a win. OnCreate settles whether this is a first launch before StartSceneSettings acts on it.
 * StartGame hands the current level to LevelManager, which calls EndGame when the level is over; a
 * win there advances the save and raises the level-up or stage-up flag. Both numbers count from 0,
 * and CurrentStage and CurrentLevel give null for one out of range.
 */
#include "gameplay/level/GameManager.h"

#include "core/SaturatingAdd.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "core/save/DataManager.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StageData.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/World.h"
#include "platform/storage/PreferenceStore.h"
#include "screens/CVDFilter.h"
#include "screens/CameraMover.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"

namespace Managers {

void GameManager::OnCreate() {
  _instance = this;
  const auto* store = storage::PreferenceStore::Current();
  // A "music" value dropped as malformed was set once: taking that for a first launch would write
  // the defaults over the player's other settings. A file lost whole leaves none to write over.
  const bool musicDropped = store && store->DroppedOnLoad("music");
  // With no preference store at all the launch counts as a first one, so the defaults are set.
  _isFirstLog = !store || (!store->HasKey("music") && !musicDropped);
  // The switch is stored as this run plays it (off, as a missing one reads), so the next start,
  // which finds no value to drop, does not take it for a first launch either.
  if (musicDropped) PlayerPrefSetting::SetIsMusicOn(PlayerPrefSetting::IsMusicOn());
}

int GameManager::CurrentStageNumber() const {
  const auto* data = Data::DataManager::Instance();
  return data && data->UserData() ? data->UserData()->UserLevelData().CurrentStage : 0;
}

const Level::StageData* GameManager::CurrentStage() const {
  const int index = CurrentStageNumber();
  if (!stages || index < 0 || index >= static_cast<int>(stages->size())) return nullptr;
  return &(*stages)[static_cast<std::size_t>(index)];
}

int GameManager::CurrentLevelNumber() const {
  const auto* data = Data::DataManager::Instance();
  if (!data || !data->UserData()) return 0;
  const auto& records = data->UserData()->UserLevelData().StageData;
  const int stage = CurrentStageNumber();
  // A stage without a save record reads as level 0, its first level.
  return stage >= 0 && stage < static_cast<int>(records.size())
             ? records[static_cast<std::size_t>(stage)].InstantLevelNumber
             : 0;
}

const Level::LevelData* GameManager::CurrentLevel() const {
  const Level::StageData* stage = CurrentStage();
  const int index = CurrentLevelNumber();
  if (!stage || index < 0 || index >= static_cast<int>(stage->levelData.size())) return nullptr;
  return &stage->levelData[static_cast<std::size_t>(index)];
}

void GameManager::StartSceneSettings() {
  if (auto* music = Sound::PlaylistManager::Instance()) music->StartGame();
  if (auto* level = Level::LevelManager::Instance()) level->SetStadiumDetails();
  if (_isFirstLog) {
    PlayerPrefSetting::SetColorBlindMode(0);
    PlayerPrefSetting::SetIsMusicOn(true);
    if (auto* music = Sound::PlaylistManager::Instance()) music->SetVolume(PlayerPrefSetting::IsMusicOn());
    PlayerPrefSetting::SetIsSoundOn(true);
    if (auto* sound = Sound::SFXManager::Instance()) sound->SetVolume(PlayerPrefSetting::IsSoundOn());
    PlayerPrefSetting::SetIsVibrationOn(true);
    engine::Haptics::SetEnabled(PlayerPrefSetting::IsVibrationOn());
  } else {
    // Later launches keep the stored settings and only pass the colour mode on to the filter.
    SetCvd();
  }
}

void GameManager::StartGame() {
  const Level::LevelData* level = CurrentLevel();
  auto* levels = Level::LevelManager::Instance();
  if (!level || !levels) return;
  levels->StartLevel(*level);
  // This is the level's own id, not its index in the stage, which would be 0 for the first one.
  if (level->levelID == 1)
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->StartTutorial();
}

void GameManager::EndGame(bool isWinning) {
  if (auto* chairs = ChairManager::Instance()) chairs->MainMenuChairs();
  auto* data = Data::DataManager::Instance();
  // A loss skips all of this, so the same stage and level come up again at the next StartGame.
  if (isWinning && data && data->UserData() && stages) {
    auto& records = data->UserData()->UserLevelData().StageData;
    const int s = CurrentStageNumber();
    if (s >= 0 && s < static_cast<int>(records.size()) && s < static_cast<int>(stages->size())) {
      // The record of the stage just played. It is held by reference because CurrentStage may move
      // on below, while the kisses and the level step still belong to this stage.
      auto& record = records[static_cast<std::size_t>(s)];
      if (const auto* level = Level::LevelManager::Instance())
        record.KissCountOnStage = SaturatingAdd(record.KissCountOnStage, level->KissCountOnLevel);
      const int levels = static_cast<int>((*stages)[static_cast<std::size_t>(s)].levelData.size());
      // With 10 levels the indexes run from 0 to 9: a win at 8 moves on to 9 and sets the level-up
      // flag, and a win at 9 finishes the stage.
      if (record.InstantLevelNumber < levels - 1) {
        record.InstantLevelNumber += 1;
        _levelUp = true;
      } else {
        _stageUp = true;
        // The next stage must exist both in the game's list and in the save, or the write to its
        // record would run past the end.
        if (s < static_cast<int>(stages->size()) - 1 && s + 1 < static_cast<int>(records.size())) {
          record.Finished = true;
          data->UserData()->UserLevelData().CurrentStage = s + 1;
          records[static_cast<std::size_t>(s) + 1].Locked = false;
          records[static_cast<std::size_t>(s) + 1].InstantLevelNumber = 0;
        } else {
          // After the last stage play starts over at stage 0. Each record goes back to its first
          // level and loses its finished mark, but keeps its kisses and its Locked value, so
          // opened stages stay open.
          for (auto& stage : records) {
            stage.Finished = false;
            stage.InstantLevelNumber = 0;
          }
          data->UserData()->UserLevelData().CurrentStage = 0;
        }
      }
    }
  }
  // Saved after a loss too, and after the progress above is complete, so no half-made step is
  // written.
  if (data) data->Save();
}

Camera::CameraMover* GameManager::Rig() {
  // Looked up on first use and then kept. While the world has no rig the pointer stays null, and
  // the next call looks again.
  if (!cameraMover) cameraMover = GetWorld().FindFirst<Camera::CameraMover>();
  return cameraMover;
}

void GameManager::MainMenuCameraSettings() {
  _camWillUseTime = true;
  if (auto* rig = Rig()) rig->MainMenuCameraSettings();
}

void GameManager::SetCameraSettings(engine::Vec2 yzClamping, float degree) {
  if (auto* rig = Rig()) rig->FullResetCam(degree, yzClamping);
}

void GameManager::SetCvd() {
  if (auto* filter = CVDFilter::Instance()) filter->ChangeProfile(PlayerPrefSetting::ColorBlindMode());
}

void GameManager::ResetPlayerPrefs() {
  if (auto* store = storage::PreferenceStore::Current()) store->DeleteAll();
}

}  // namespace Managers
