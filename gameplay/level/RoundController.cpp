/*
 * Carries a round from its data to its end. StartRound builds the seats and starts the intro
 * coroutine, which drops the members in and then gives input back; EndRound stops the intro and
 * any refill and starts the coroutine that clears the board and calls LevelManager::RoundEnd. They
 * share _instantRoundData, set while a round is in play and null once the end sequence has run,
 * and _isRoundCompleted, which lets an end through once. Intro, refill and end each lock input
 * under a token of their own.
 */
#include "gameplay/level/RoundController.h"

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelCreator.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/MemberFiller.h"
#include "gameplay/level/RoundLayout.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/match/MatchController.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Localization.h"
#include "screens/CameraMover.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"
#include "services/AnalyticsManager.h"

namespace Managers::Level {

using Canvases::CanvasManager;
using Person::MemberController;

namespace {

// At a round's start the members drop into their seats one after another, this far apart.
constexpr double kSeatingStaggerSeconds = 0.05;

}  // namespace

// With no round in play this and the three queries below answer false: nothing is locked and
// spawning goes on.
bool RoundController::IsCupidLocked() const { return _instantRoundData && _instantRoundData->hidePowerUpCupid; }
bool RoundController::IsShuffleLocked() const { return _instantRoundData && _instantRoundData->hidePowerUpShuffle; }
bool RoundController::IsSealLocked() const { return _instantRoundData && _instantRoundData->hidePowerUpSeal; }
bool RoundController::StopSpawnNewMembers() const {
  return _instantRoundData && _instantRoundData->stopSpawnNewPersons;
}

int RoundController::DimensionX() const {
  return _instantRoundData ? ColumnCount(*_instantRoundData) : kDefaultColumns;
}

int RoundController::DimensionY() const {
  return _instantRoundData && _instantRoundData->specialDimensions ? _instantRoundData->dimensions.y : 6;
}

void RoundController::BuildRound(const RoundData& round) {
  // The board in place goes as a round's end clears it, with the round counted as over, so
  // nothing it reports while it goes is counted; then the round is built as its start builds it.
  _isRoundCompleted = true;
  if (auto* chairs = ChairManager::Instance()) chairs->DeleteChairs();
  auto* missions = Mission::MissionManager::Instance();
  if (missions) missions->DeactivateMissions();
  _instantRoundData = &round;
  _isRoundCompleted = false;
  if (levelCreator) MemberControllers = levelCreator->CreateLevel(round);
  if (memberFiller) memberFiller->CacheData();
  // Assigned here because no intro follows; a round begun by StartRound gets its missions from
  // BeforeLevelStartRoutines.
  if (missions) missions->AssignMissions(round.missions);
}

void RoundController::StartRound(const RoundData& thisRoundData, const LevelEvent::EventData* eventOfLevel) {
  _isRoundCompleted = false;
  _eventStarted = false;
  Canvases::InGameCanvasController* inGame = CanvasManager::InGame();
  if (inGame) StartRoutine(inGame->SettingsButtonActivator());
  LevelManager* level = LevelManager::Instance();
  // EndRound can stop an intro before it gives its token back, and the end sequence takes a token
  // that it does not return itself. Emptying the list keeps such leftovers from locking the new
  // round, and it has to happen before the intro below takes its own lock.
  if (level) level->InteractivityLockerList.clear();
  // Kept as a pointer, not a copy, so the caller's round data must stay alive and in place until
  // EndRoundRoutine sets this back to null.
  _instantRoundData = &thisRoundData;
  if (auto* tutorial = Tutorial::TutorialManager::Instance())
    tutorial->SetTutorial(thisRoundData.hidePowerUpCupid, thisRoundData.hidePowerUpShuffle,
                          thisRoundData.hidePowerUpSeal, thisRoundData.hideMovesAndMissions);
  // Closed for now; the intro opens them again once it has assigned the missions.
  if (inGame && !thisRoundData.hideMovesAndMissions) inGame->CloseMissionSections();
  if (inGame) inGame->UpdateRoundText();
  // The event is handed over here, but it runs only when the intro calls ExecuteEvent after the
  // members have been sent to their seats.
  if (auto* events = LevelEvent::EventManager::Instance()) (void)events->SetEventData(eventOfLevel);
  if (lightTransform) lightTransform->SetEulerAngles(thisRoundData.lightRotation);
  MemberControllers =
      levelCreator ? levelCreator->CreateLevel(thisRoundData) : std::vector<Person::MemberController*>{};
  if (memberFiller) memberFiller->CacheData();
  // Without a LevelManager the round does not count as the first, so the opening text and camera
  // wait are skipped. The handle is kept so that EndRound can stop an intro that is still playing.
  _introRoutine = StartRoutine(BeforeLevelStartRoutines(level && level->RoundCounter() == 0));
}

engine::Routine RoundController::BeforeLevelStartRoutines(bool firstRound) {
  LevelManager* level = LevelManager::Instance();
  if (level) level->AddLock(LevelManager::kRoundIntroToken);
  if (powerUpController) powerUpController->SetPowerUps();
  GameManager* game = GameManager::Instance();
  // Without a camera mover the intro waits one second in its place.
  const float resetPosTime = cameraMover ? cameraMover->resetPosTime : 1.0f;
  // Later rounds of a level go straight to the missions and the seating. The first round of stage
  // 0 shows its text and then waits; the first round on another stage only waits out the camera's
  // reset time.
  if (firstRound) {
    if (game && game->CurrentStageNumber() == 0) {
      const std::string text =
          engine::Localization::SelectedLocaleCode() == "tr" ? "ÇİFTLERİ EŞLEŞTİR" : "MATCH THE COUPLES";
      if (auto* inGame = CanvasManager::InGame()) co_await inGame->EventTextRoutine(text);
      co_await engine::WaitSeconds(game->CamWillUseTime() ? resetPosTime : 0.25);
      if (auto* inGame = CanvasManager::InGame()) inGame->CloseEventText();
    } else {
      co_await engine::WaitSeconds(resetPosTime);
    }
  }
  // Read after the waits above, so the rest of the intro works on the round that is in place by
  // then.
  const RoundData* round = _instantRoundData;
  if (!round) co_return;
  auto* missions = Mission::MissionManager::Instance();
  if (missions) missions->AssignMissions(round->missions);
  if (!round->hideMovesAndMissions && missions)
    if (auto* inGame = CanvasManager::InGame()) StartRoutine(inGame->MissionSectionRoutines(missions->MissionOnPlay));
  // The seats are read by index each step: the list may be rebuilt while the glides start.
  for (std::size_t i = 0;; ++i) {
    const ChairManager* chairs = ChairManager::Instance();
    if (!chairs || i >= chairs->FullChairs.size()) break;
    Person::MemberController* member = chairs->FullChairs[i]->memberControllerOnTile;
    // An empty seat is passed over without a wait, so 20 seated members take 20 × 0.05 = 1 second
    // to set off, however many empty chairs lie between them.
    if (!member) continue;
    member->MemberGoesToChair(MemberController::kDropSeconds, false);
    co_await engine::WaitSeconds(kSeatingStaggerSeconds);
  }
  if (auto* tutorial = Tutorial::TutorialManager::Instance()) tutorial->StartTutorial(round->tutorialType);
  // StartRound resets the flag, so the event runs at most once for each start.
  if (!_eventStarted) {
    _eventStarted = true;
    if (auto* events = LevelEvent::EventManager::Instance()) events->ExecuteEvent();
  }
  // Goes out before the final wait, so a listener cannot take the last member as landed.
  LevelEvent::EventManager::AfterMembersSit.Raise();
  // The last member's drop lands before the round takes input.
  co_await engine::WaitSeconds(MemberController::kDropSeconds);
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::LevelStart, 1);
  if (level) level->RemoveLock(LevelManager::kRoundIntroToken);
  // The flag is used up by this intro: unless it is set again, the next opening on stage 0 takes
  // the short 0.25 second wait.
  if (game) game->SetCamWillUseTime(false);
}

void RoundController::MemberFilling() {
  // Stopped before the check, so a call after the missions have finished the round still ends a
  // pass under way, and a new pass never runs beside an old one.
  StopRoutine(_memberFillingRoutine);
  if (Mission::MissionManager::RoundFinished()) return;
  _memberFillingRoutine = StartRoutine(MemberFillingRoutine());
}

void RoundController::StopMemberFillingRoutine() { StopRoutine(_memberFillingRoutine); }

engine::Routine RoundController::MemberFillingRoutine() {
  // The guard gives token 2 back however the pass ends, stopped by a restart or by the round end.
  const InputLock lock(LevelManager::kRefillToken);
  if (memberFiller) co_await memberFiller->UpdateMemberPositions();
}

void RoundController::EndRound(bool isSuccess, bool forced) {
  if (_isRoundCompleted) return;  // a round ends once
  _isRoundCompleted = true;
  LevelManager* level = LevelManager::Instance();
  GameManager* game = GameManager::Instance();
  // Reported before anything is torn down: EndRoundRoutine deactivates the missions and later
  // calls RoundEnd, so the unfinished missions and the kiss count are read while they still
  // describe this round. A missing level or LevelManager is reported as id 0 or score 0.
  if (auto* analytics = Analytics::AnalyticsManager::Instance(); analytics && game) {
    const int levelID = game->CurrentLevel() ? game->CurrentLevel()->levelID : 0;
    const int score = level ? level->KissCountOnLevel : 0;
    if (isSuccess) {
      analytics->CompleteProgress(levelID, score, game->ExtraMove());
    } else {
      const auto* missions = Mission::MissionManager::Instance();
      analytics->FailProgress(levelID, score, missions ? missions->GetUnCompleteMissions() : std::vector<std::string>{},
                              game->ExtraMove());
    }
  }
  if (auto* inGame = CanvasManager::InGame()) inGame->ResetAnimations();
  if (level) {
    for (SelectedRoom* room : level->rooms)
      if (room) room->SetSelectedMemberController(nullptr);
    // A first pick still waiting must not kiss the next round's members on the monitor.
    if (level->monitorKissController) level->monitorKissController->RemoveFromMonitor();
    if (level->matchController) level->matchController->ResetRoutines();
    // Members in love now are gone with this board; the lists must not reach the next round's.
    level->inCycleMembers.clear();
    level->fallInLovesOnMove.clear();
  }
  // Nothing may glide onto, or drop into, the stadium the end sequence clears.
  StopRoutine(_introRoutine);
  StopRoutine(_memberFillingRoutine);
  StartRoutine(EndRoundRoutine(isSuccess, forced));
}

engine::Routine RoundController::EndRoundRoutine(bool isSuccess, bool forced) {
  // Counts the round's end as the action a lesson is waiting for, so an open lesson moves on a
  // step.
  Tutorial::TutorialManager::TutorialAction.Raise();
  LevelManager* level = LevelManager::Instance();
  if (level) level->AddLock(LevelManager::kRoundEndToken);
  if (auto* inGame = CanvasManager::InGame()) inGame->ComboIndicator(-1, 0);
  ChairManager* chairs = ChairManager::Instance();
  if (chairs) {
    // A win waits here until the chairs' closing sequence is over, while a loss sends the members
    // to the pool at once. Either way this comes before DeleteChairs, since both work through the
    // chairs.
    if (isSuccess) co_await chairs->EndRoundAutoBlowOnChairs();
    else chairs->CacheMemberControllersOfChairsToPool();
  }
  if (auto* missions = Mission::MissionManager::Instance()) missions->DeactivateMissions();
  if (powerUpController) powerUpController->ResetPowerUps();
  // A hammer still swinging has nothing left to strike.
  if (auto* inGame = CanvasManager::InGame()) inGame->ClearHammers();
  if (chairs) chairs->DeleteChairs();
  if (auto* events = LevelEvent::EventManager::Instance()) events->EndEvent();
  if (level) level->SetMatchedCharacterCount(0);
  if (auto* tutorial = Tutorial::TutorialManager::Instance()) tutorial->CloseFallInLoveSection();
  // From here the queries above answer as they do with no round, for example 5 columns.
  _instantRoundData = nullptr;
  MemberControllers.clear();
  // Kept last: RoundEnd may lead on to another round, and clearing the pointer or the member list
  // after it could wipe what that round has just set up.
  if (level) level->RoundEnd(isSuccess, forced);
}

}  // namespace Managers::Level
