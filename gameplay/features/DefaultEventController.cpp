/*
 * Connects the shared selection and match hooks to the default reactions of the EventManager.
 * ExecuteEvent registers four handlers, and StopEvent removes the same four. The handlers hold no
 * state and look the manager up on every call, so without a manager a notification is dropped.
 */
#include "gameplay/features/DefaultEventController.h"

#include "gameplay/features/EventManager.h"

namespace Managers::LevelEvent {

using Person::MemberController;

void DefaultEventController::ExecuteEvent(const EventData*) {
  EventManager::OnMemberSelect.Add(this, &DefaultEventController::OnSelection);
  EventManager::OnUnMatch.Add(this, &DefaultEventController::OnUnMatch);
  EventManager::OnUnSelection.Add(this, &DefaultEventController::OnUnSelection);
  EventManager::OnMatch.Add(this, &DefaultEventController::OnMatch);
}

// Each removal must name the same object and method as its Add in ExecuteEvent; a handler added
// there needs its counterpart here.
void DefaultEventController::StopEvent() {
  EventManager::OnMemberSelect.Remove(this, &DefaultEventController::OnSelection);
  EventManager::OnUnMatch.Remove(this, &DefaultEventController::OnUnMatch);
  EventManager::OnUnSelection.Remove(this, &DefaultEventController::OnUnSelection);
  EventManager::OnMatch.Remove(this, &DefaultEventController::OnMatch);
}

void DefaultEventController::OnDestroy() {
  // The test looks at the shared hook, not at this controller's own entries; an empty hook means
  // there is no selection handler to take down.
  if (!EventManager::OnMemberSelect.Empty()) StopEvent();
}

void DefaultEventController::OnSelection(MemberController* member) {
  if (auto* events = EventManager::Instance()) events->DefaultOnSelection(member);
}

void DefaultEventController::OnUnSelection(Chair* chair) {
  if (auto* events = EventManager::Instance()) events->DefaultOnUnSelection(chair);
}

// The members go unused because the default reaction to a match concerns the rooms and the
// feedback, not the pair.
void DefaultEventController::OnMatch(MemberController*, MemberController*) {
  if (auto* events = EventManager::Instance()) events->DefaultOnMatching();
}

void DefaultEventController::OnUnMatch(MemberController* member1, MemberController* member2) {
  // Runs on this controller, so the round end's stop of the match routine leaves it be.
  if (auto* events = EventManager::Instance()) StartRoutine(events->DefaultOnUnMatching(member1, member2));
}

}  // namespace Managers::LevelEvent
