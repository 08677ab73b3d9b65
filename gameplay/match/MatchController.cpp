/*
 * Handles the picking of two members and what follows from it. TryToBeSelected puts the picks into
 * the level's rooms and starts Matching once rooms 0 and 1 are both filled; UnSelect takes a pick
 * back. Matching empties the rooms, compares the two ids, runs the match or the mismatch, and then
 * lets the level go on with Attempting unless the round is finished.
 */
#include "gameplay/match/MatchController.h"

#include "gameplay/board/Chair.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/ComboMaker.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/MemberFiller.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"

namespace Managers {

using Level::LevelManager;
using Person::MemberController;

namespace {

void ShowModel(MemberController* member, bool shown) {
  if (Person::Member* model = member->GetMember()) model->GetObject().SetActive(shown);
}

// Gives null when there is no level, the index is past the end or the slot is empty, so callers
// need just one test.
SelectedRoom* Room(std::size_t index) {
  const LevelManager* level = LevelManager::Instance();
  return level && index < level->rooms.size() ? level->rooms[index] : nullptr;
}

MemberController* InRoom(std::size_t index) {
  const SelectedRoom* room = Room(index);
  return room ? room->SelectedMemberController() : nullptr;
}

}  // namespace

void MatchController::TryToBeSelected(MemberController* member) {
  const LevelManager* level = LevelManager::Instance();
  if (!level) return;
  SelectedRoom* free = nullptr;
  std::size_t freeIndex = 0;
  // The loop does not stop at the first hit, so the last free room wins: with rooms 0 and 1 empty,
  // the first pick goes to 1 and the second to 0. The monitor code below and Matching both count
  // on that order.
  for (std::size_t i = 0; i < level->rooms.size(); ++i)
    if (level->rooms[i] && !level->rooms[i]->SelectedMemberController()) {
      free = level->rooms[i];
      freeIndex = i;
    }
  if (free) {
    free->SetSelectedMemberController(member);
    if (monitorKissController) {
      if (freeIndex == 1) {
        monitorKissController->AddToMonitor(member->GetMember());
      } else if (freeIndex == 0) {
        // The second pick joins the first on the monitor only if their ids agree, the same test
        // that Matching uses.
        const MemberController* first = InRoom(1);
        if (first && first->ID() == member->ID()) monitorKissController->AddToMonitor(member->GetMember());
        else monitorKissController->Wrong();
      }
    }
    if (Chair* chair = member->ChairBelonging()) chair->SetSelectedStyle(true);
  }
  member->SetIsSelected(true);
  ShowModel(member, false);
  if (InRoom(0) && InRoom(1)) StartRoutine(Matching());
}

// With no chair, or nobody on it, the monitor is still cleared but nothing else changes.
void MatchController::UnSelect(Chair* chair) {
  MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
  if (const LevelManager* level = LevelManager::Instance())
    for (SelectedRoom* room : level->rooms)
      if (room && member && room->SelectedMemberController() == member) room->SetSelectedMemberController(nullptr);
  if (monitorKissController) monitorKissController->RemoveFromMonitor();
  if (!member) return;
  member->SetIsSelected(false);
  ShowModel(member, true);
  chair->SetSelectedStyle(false);
  // Showing the model is not enough for a member in love: its reward object and its eyes are
  // switched on separately.
  if (member->Stat() == Person::MemberStat::FallInLove) {
    if (member->doubleRewardObject) member->doubleRewardObject->SetActive(true);
    if (Person::Member* model = member->GetMember()) model->FallInLoveEyesActivation(true);
  }
}

// Loops over a copy, so a change to the level's list during SetMemberStat cannot upset the loop.
// The list is emptied even when the debug switch is off; the members then keep their state.
void MatchController::LoveStep() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  if (DebugManager::MultiFallInLovesOn()) {
    // Only members still seated and still in love go back: one that left the board, or that
    // turned into a cupid since, is left as it is.
    const std::vector<MemberController*> lovers = level->fallInLovesOnMove;
    for (MemberController* member : lovers)
      if (member->ChairBelonging() && member->Stat() == Person::MemberStat::FallInLove)
        member->SetMemberStat(Person::MemberStat::Default);
  }
  level->fallInLovesOnMove.clear();
}

engine::Routine MatchController::Matching() {
  LevelManager* level = LevelManager::Instance();
  if (!level) co_return;
  // In a fast game no lock is added, yet RemoveLock below runs all the same.
  if (!DebugManager::FastGameOn()) level->AddLock(LevelManager::kMatchToken);
  MemberController* member1 = InRoom(0);  // the second pick
  MemberController* member2 = InRoom(1);  // the first pick
  // The rooms are emptied before the first wait, so they can take new picks; from here on the two
  // members are known only through the local pointers.
  Room(0)->SetSelectedMemberController(nullptr);
  Room(1)->SetSelectedMemberController(nullptr);

  if (member1->ID() == member2->ID()) {
    level->inCycleMembers.clear();
    PowerUp::PowerUpController::CupidsMatched.Raise(member1, member2);
    // The chairs are fetched before the waits, because later steps need them even if a member has
    // left its seat by then.
    Chair* chair1 = member1->ChairBelonging();
    Chair* chair2 = member2->ChairBelonging();
    if (chair1) co_await chair1->MemberMatched();
    if (chair2) co_await chair2->MemberMatched();
    LevelEvent::EventManager::OnMatch.Raise(member1, member2);
    // Comes before MakeFallInLove, so the lovers this match creates are not put back to Default by
    // it.
    LoveStep();
    if (chair1) co_await chair1->MakeFallInLove();
    if (chair2) co_await chair2->MakeFallInLove();
    co_await engine::WaitSeconds(0.5);
    Level::Tutorial::TutorialManager::TutorialAction.Raise();
    if (auto* missions = Mission::MissionManager::Instance())
      missions->MissionProgressing(chair1 ? chair1->GetTransform().Position() : engine::Vec3{0, 0, 0},
                                   Mission::MissionType::Kiss, level->MatchedCharacterCount());
    // A report that won the round ended it above; the rest of this step still runs.
    Level::ComboMaker::OnMatch.Raise();
    if (auto* inGame = Canvases::CanvasManager::InGame()) inGame->UpdateKissText();
    if (memberFiller) co_await memberFiller->UpdateMemberPositions();
    // Reset only here, since the mission report above reads the count.
    level->SetMatchedCharacterCount(0);
    level->inCycleMembers.clear();
  } else {
    Level::ComboMaker::OnUnmatch.Raise();
    // Undoes the selection by hand, as UnSelect would, but the rooms are already empty and need no
    // search.
    for (MemberController* member : {member1, member2}) {
      member->SetIsSelected(false);
      ShowModel(member, true);
      if (Chair* chair = member->ChairBelonging()) chair->SetSelectedStyle(false);
    }
    LevelEvent::EventManager::OnUnMatch.Raise(member1, member2);
    LoveStep();
  }
  // Both outcomes meet here. The lock goes before Attempting is awaited, and also when the round
  // is finished and the routine ends early.
  level->RemoveLock(LevelManager::kMatchToken);
  if (Mission::MissionManager::RoundFinished()) co_return;
  co_await level->Attempting();
}

}  // namespace Managers
