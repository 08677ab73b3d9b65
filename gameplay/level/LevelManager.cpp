/*
 * Carries a level from its start through its rounds to its outcome. GameManager passes the level
 * to StartLevel, which resets the counters, shows the game screen and starts the first round;
 * RoundEnd then starts the next round or goes on to EndLevel. Spent moves run through Attempting,
 * which waits for a settled board before it opens the end screen. EndLevel hands out rewards or
 * takes a heart, clears the level's state and last of all reports to GameManager. InputLock ties
 * an interactivity lock to a scope.
 */
#include "gameplay/level/LevelManager.h"

#include <algorithm>

#include "core/lives/MyHeartManager.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/Gift.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/PlayerManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/StageData.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/storage/PreferenceStore.h"
#include "screens/CanvasManager.h"
#include "screens/EndLevelCanvasController.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteManager.h"

namespace Managers::Level {

using Canvases::CanvasManager;
using Canvases::CanvasType;

namespace {

// A spent move waits, this often, for the board to settle before it checks for the level's end.
constexpr double kSettlePollSeconds = 0.1;
// Winning these levels passes a step of the tutorial funnel on to analytics.
constexpr int kFirstTutorialStepLevel = 3;
constexpr int kLastTutorialStepLevel = 6;

}  // namespace

bool LevelManager::IsFallInLoveLocked() const noexcept {
  return _instantLevelData && _instantLevelData->lockFallInLove;
}

std::vector<Person::MemberController*>& LevelManager::MemberControllers() {
  // Without a round controller callers get a member list of this class, so the reference is valid
  // in either case.
  return roundController ? roundController->MemberControllers : _noMembers;
}

const RoundData* LevelManager::CurrentRound() const {
  if (!_instantLevelData || _roundCounter < 0 || _roundCounter >= static_cast<int>(_instantLevelData->rounds.size()))
    return nullptr;
  return &_instantLevelData->rounds[static_cast<std::size_t>(_roundCounter)];
}

bool LevelManager::IsAutoFill() const {
  const RoundData* round = CurrentRound();
  return round && round->randomizeStartingPositions;
}

bool LevelManager::UselessChairs() const {
  const RoundData* round = CurrentRound();
  return round && round->emptyCellsAreUselessChair;
}

int LevelManager::RoundCountsOfLevel() const {
  return _instantLevelData ? static_cast<int>(_instantLevelData->rounds.size()) : 0;
}

void LevelManager::SetAnimatorSpeedMultiplier(float multiplier) {
  // Values outside the limits are pulled to the nearest one. Each call also starts the hold time
  // afresh, so a run of quick calls keeps the last speed until the hold has passed once after the
  // final call.
  _animatorSpeedMultiplier = std::clamp(multiplier, kNormalAnimatorSpeed, kMaxAnimatorSpeed);
  StopRoutine(_animatorSpeedResetRoutine);
  _animatorSpeedResetRoutine = StartRoutine(ResetSpeedLater());
}

engine::Routine LevelManager::ResetSpeedLater() {
  co_await engine::WaitSeconds(kAnimatorSpeedHoldSeconds);
  _animatorSpeedMultiplier = kNormalAnimatorSpeed;
}

void LevelManager::RemoveLock(int token) {
  // Erases a single entry, so a token added twice must be removed twice before it stops locking. A
  // token that is not in the list is ignored.
  const auto found = std::find(InteractivityLockerList.begin(), InteractivityLockerList.end(), token);
  if (found != InteractivityLockerList.end()) InteractivityLockerList.erase(found);
}

void LevelManager::OnStart() {
  if (GameManager* game = GameManager::Instance()) game->StartSceneSettings();
  PlayerPrefSetting::SetIsNewDataManager(1);
  // The result is dropped on purpose: a failed write does not stop the scene from starting.
  if (auto* store = storage::PreferenceStore::Current()) (void)store->Save();
}

void LevelManager::StartLevel(const LevelData& newLevelData) {
  // Stays set until EndLevel clears it, so a level that never gets that far leaves it standing.
  PlayerPrefSetting::SetQuitWhilePlaying(true);
  postProcessVolumeEnabled = true;
  _roundCounter = 0;
  _moveCounter = newLevelData.moveCount;
  GoldAwardOnLevel = newLevelData.goldAward;
  if (const auto* remote = RemoteManager::Instance())
    if (const auto config = remote->GetLevelConfig(newLevelData.levelID)) {
      // A remote value below 1 counts as not set. With 20 moves in the level, a remote 25 gives 25
      // and a remote 0 leaves 20; gold follows the same rule on its own.
      if (config->MoveCount >= 1) _moveCounter = config->MoveCount;
      if (config->GoldAmount >= 1) GoldAwardOnLevel = config->GoldAmount;
    }
  // The level is not copied. Its rounds and event are read through this pointer until the level
  // ends, so the data must not move or go away before then.
  _instantLevelData = &newLevelData;
  KissCountOnLevel = 0;
  _inLevel = true;
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::InGame});
  SetStadiumDetails();
  if (roundController && !newLevelData.rounds.empty())
    roundController->StartRound(newLevelData.rounds[0], newLevelData.eventData.get());
  // Raised only after StartRound returns, so code that asks CurrentRound during that call finds
  // index 0, the round being set up. From here on the counter is the number of rounds started,
  // which is also the index of the next one.
  _roundCounter = 1;
  if (auto* inGame = CanvasManager::InGame()) {
    inGame->UpdateModeText(_moveCounter);
    inGame->UpdateKissText();
  }
}

void LevelManager::SetStadiumDetails() {
  const GameManager* game = GameManager::Instance();
  const StageData* stage = game ? game->CurrentStage() : nullptr;
  // With no valid stage the stadium keeps the look it has.
  if (!stage) return;
  const GraphicalStageData& look = stage->graphicalStageData;
  const auto material = [](const std::string& name) { return engine::Assets::FindMaterial(name); };
  if (auto* chairs = ChairManager::Instance())
    chairs->SetChairMaterials(material(look.chairEmptyMaterial), material(look.chairMaterial), material(look.wall));
  const auto paint = [](engine::Renderer* renderer, const std::shared_ptr<engine::Material>& with) {
    // A name with no material leaves the renderer as it was, so an incomplete stage entry does not
    // blank part of the stadium.
    if (renderer && with) renderer->SetSharedMaterial(with);
  };
  paint(foreGroundRenderer, material(look.foreground));
  for (auto* renderer : screenColorRenderers) paint(renderer, material(look.screenColor));
  for (auto* renderer : gradientRenderers) paint(renderer, material(look.gradient));
  paint(screenBackgroundRenderer, material(look.screenBackground));
  for (auto* renderer : chains) paint(renderer, material(look.chain));
  for (auto* renderer : planesAndLights) paint(renderer, material(look.planesAndMonitorLights));
  postProcessProfile = look.postProcessProfile;
  if (!middleGround) return;
  // The old scenery goes even when the new stage has none, or it would stay in the wrong stadium.
  // Only the first child is replaced, so the scenery has to be child 0.
  if (middleGround->ChildCount() > 0) GetWorld().Destroy(middleGround->GetChild(0).Object());
  if (!look.environmentObjects.empty())
    if (const engine::Template* scenery = engine::Assets::FindTemplate(look.environmentObjects))
      GetWorld().Instantiate(*scenery, middleGround);
}

bool LevelManager::IsBoardSettled() const {
  if (IsInteractivityLocked()) return false;
  const ChairManager* chairs = ChairManager::Instance();
  // With no chairs nothing can be moving. Answering false here would keep Attempting waiting for
  // good.
  if (!chairs) return true;
  return std::none_of(chairs->FullChairs.begin(), chairs->FullChairs.end(), [](const Chair* chair) {
    return chair && chair->memberControllerOnTile && chair->memberControllerOnTile->IsMoving();
  });
}

engine::Routine LevelManager::Attempting() {
  // The move is taken off and shown before the wait, so the display does not lag behind a long
  // effect.
  --_moveCounter;
  if (auto* inGame = CanvasManager::InGame()) inGame->UpdateModeText(_moveCounter);
  // A member still dropping in holds no lock, yet an egg among them may hatch and win the round.
  while (!IsBoardSettled()) co_await engine::WaitSeconds(kSettlePollSeconds);
  // Read again after the wait, because IncreaseMove may have run meanwhile: a count of 0 raised by
  // 5 is 5, and the level goes on.
  if (_moveCounter > 0) co_return;
  // Goals met by the last move's effects win over the empty move counter, so no loss is shown for
  // them.
  const bool roundOver =
      Mission::MissionManager::RoundFinished() || (roundController && roundController->IsRoundCompleted());
  if (!_inLevel || roundOver) co_return;
  // Only the screen opens here. The level stays in play and no heart is spent, so added moves can
  // still carry it on.
  _isSuccess = false;
  if (auto* canvases = CanvasManager::Instance()) canvases->ActivateCanvases({CanvasType::EndLevel});
}

void LevelManager::IncreaseMove(int amount) {
  _extraHealed = true;
  _moveCounter += amount;
  if (auto* inGame = CanvasManager::InGame()) inGame->UpdateModeText(_moveCounter);
}

void LevelManager::LevelFailed() {
  if (roundController) roundController->EndRound(false, false);
}

void LevelManager::LevelSuccess() {
  if (roundController) roundController->EndRound(true, false);
}

void LevelManager::RestartLevel() {
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::ClickButton, 1);
  if (roundController) roundController->EndRound(false, true);
  // Only a win moves the save forward, so after this unsuccessful end StartGame finds the same
  // level again.
  if (GameManager* game = GameManager::Instance()) game->StartGame();
}

void LevelManager::StartRound(const RoundData& newRoundData) {
  if (roundController)
    roundController->StartRound(newRoundData, _instantLevelData ? _instantLevelData->eventData.get() : nullptr);
  ++_roundCounter;
}

void LevelManager::RoundEnd(bool isRoundSuccess, bool forced) {
  if (!isRoundSuccess) {
    Sound::SFXManager::PlayIfPresent(Sound::SfxClip::LevelFailed, 1);
    EndLevel(false, forced);
    return;
  }
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::LevelComplete, 1);
  // The counter holds the rounds started so far. With 3 rounds, a win at 1 or 2 starts index 1 or
  // 2, and a win at 3 ends the level. With no level set the count is 0, so this branch is taken
  // and the pointer below is not touched.
  if (_roundCounter > RoundCountsOfLevel() - 1) {
    EndLevel(true, forced);
    return;
  }
  if (auto* tutorial = Tutorial::TutorialManager::Instance()) tutorial->StopTutorial();
  // A round left to start means the level is set.
  StartRound(_instantLevelData->rounds[static_cast<std::size_t>(_roundCounter)]);
}

void LevelManager::EndLevel(bool isLevelSuccess, bool forced) {
  // Hammer copies of the seal stay on the screen only while their level runs.
  if (auto* inGame = CanvasManager::InGame()) inGame->ClearHammers();
  // However the level is left (won, lost, or quit from the settings), no lesson outlives it.
  if (auto* tutorial = Tutorial::TutorialManager::Instance()) tutorial->StopTutorial();
  PlayerPrefSetting::SetQuitWhilePlaying(false);
  postProcessVolumeEnabled = false;
  _extraHealed = false;
  // Set before the end screen is opened or refreshed below, so the outcome is already in place
  // when it shows.
  _isSuccess = isLevelSuccess;
  const LevelData* level = _instantLevelData;
  if (isLevelSuccess && !forced) {
    if (level && level->levelID >= kFirstTutorialStepLevel && level->levelID <= kLastTutorialStepLevel)
      if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->StepTutorial(level->levelID + 1);
    if (auto* player = PlayerManager::Instance()) {
      if (level && level->gifting) player->ReceiveGift(level->gift);
      // The gold comes with each unforced win, gift or not, and uses the amount StartLevel settled
      // on, remote value included.
      player->ReceiveGift(Gift{ItemType::Gold, false, GoldAwardOnLevel});
    }
    if (auto* canvases = CanvasManager::Instance()) {
      // The last move ran out on the very attempt whose effects then finished the goals: the
      // end-of-level screen is open on the loss already, and shows the win instead.
      if (auto* end = canvases->endLevelCanvasController; end && end->IsEnabled) end->ShowOutcome();
      else canvases->ActivateCanvases({CanvasType::EndLevel});
    }
  } else if (!_isImmune) {
    // Reached by a loss and by any forced end. Immunity spares the heart for one level end only,
    // since it is cleared just below.
    if (auto* hearts = Data::MyHeartManager::Instance()) hearts->SpendHeart();
  }
  if (monitorKissController) monitorKissController->ResetAllData();
  _isImmune = false;
  _inLevel = false;
  // Comes last because it adds this level's kisses to the stage and may move the save to another
  // level; the steps above still belong to the level just played.
  if (GameManager* game = GameManager::Instance()) game->EndGame(isLevelSuccess);
}

// Remembers whether a lock was really taken. With take false, or with no LevelManager yet, nothing
// is added and the destructor removes nothing, so another holder's equal token stays in the list.
InputLock::InputLock(int token, bool take) : _token(token), _held(take && LevelManager::Instance()) {
  if (_held) LevelManager::Instance()->AddLock(_token);
}

InputLock::~InputLock() {
  if (_held)
    if (LevelManager* level = LevelManager::Instance()) level->RemoveLock(_token);
}

}  // namespace Managers::Level
