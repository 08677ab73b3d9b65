/*
 * Chooses the event controller for a level, starts and stops it, and holds the default reactions
 * that a controller can call. SetEventData has to come before ExecuteEvent, which uses the
 * controller and data stored there, and EndEvent drops the controller again. The default reactions
 * pass selections to the level's match controller and play the feedback for matches and
 * mismatches.
 */
#include "gameplay/features/EventManager.h"

#include "gameplay/board/Chair.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/match/MatchController.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"
#include "screens/SFXManager.h"

namespace Managers::LevelEvent {

std::string EventManager::SetEventData(const EventData* eventData) {
  if (!eventData) {
    // Slot 0 serves levels without event data and slot 1 the paper bag event. If the needed slot
    // does not exist, the current choice stays, and with none chosen the returned text is empty.
    if (!events.empty()) _eventOnPlay = events[0];
  } else if (dynamic_cast<const PaperBagEventData*>(eventData)) {
    if (events.size() > 1) _eventOnPlay = events[1];
  }
  _eventDataOnPlay = eventData;
  return _eventOnPlay ? _eventOnPlay->eventStartText : std::string();
}

void EventManager::ExecuteEvent() {
  if (_eventOnPlay) _eventOnPlay->ExecuteEvent(_eventDataOnPlay);
}

void EventManager::EndEvent() {
  if (!_eventOnPlay) return;
  _eventOnPlay->StopEvent();
  // Makes a second EndEvent, or an ExecuteEvent before the next SetEventData, do nothing.
  _eventOnPlay = nullptr;
}

void EventManager::DefaultOnSelection(Person::MemberController* member) {
  member->SetMemberSound(member->Stat());
  if (auto* level = Level::LevelManager::Instance(); level && level->matchController)
    level->matchController->TryToBeSelected(member);
}

void EventManager::DefaultOnUnSelection(Managers::Chair* chair) {
  // An empty chair skips only the sound; the unselection is still passed on.
  if (Person::MemberController* member = chair->memberControllerOnTile) member->SetMemberSound(member->Stat());
  if (auto* level = Level::LevelManager::Instance(); level && level->matchController)
    level->matchController->UnSelect(chair);
}

void EventManager::DefaultOnMatching() {
  // Clears the selection in every room of the level, so no matched member remains selected when
  // the next pick comes.
  if (auto* level = Level::LevelManager::Instance())
    for (SelectedRoom* room : level->rooms)
      if (room) room->SetSelectedMemberController(nullptr);
  if (auto* effects = EffectManager::Instance()) effects->PlayEffect(EffectType::Correct);
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::Correct, 1);
}

// The effects and the sound start before the wait, so the player gets the feedback at once and
// only the clean-up is delayed.
engine::Routine EventManager::DefaultOnUnMatching(Person::MemberController* member1,
                                                  Person::MemberController* member2) {
  if (auto* effects = EffectManager::Instance()) {
    effects->PlayEffect(EffectType::Wrong);
    effects->WrongOnMembers(member1, member2);
  }
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::Wrong, 1);
  co_await engine::WaitSeconds(0.3);
  // Only a member picked during these 0.3 s can be waiting now; it is dropped again.
  auto* level = Level::LevelManager::Instance();
  // The level is looked up after the wait, because it may have gone in the meantime.
  if (!level || !matchController) co_return;
  // Iterates over a copy of the room list, so the loop stays valid even if the list changes during
  // UnSelect. A room without a selected member, or a member without a chair, is passed over.
  for (SelectedRoom* room : std::vector<SelectedRoom*>(level->rooms))
    if (room && room->SelectedMemberController())
      if (Managers::Chair* chair = room->SelectedMemberController()->ChairBelonging()) matchController->UnSelect(chair);
}

}  // namespace Managers::LevelEvent
