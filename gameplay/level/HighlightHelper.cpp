/*
 * Runs an idle countdown from StartLevel to EndLevel, started over when a selection is reported.
 * Running out only writes a log line. The hook subscription lasts as long as the level, and
 * OnDestroy drops it for a component destroyed in the middle of one.
 */
#include "gameplay/level/HighlightHelper.h"

#include "gameplay/members/MemberController.h"
#include "platform/engine/Log.h"

namespace Managers::Level {

using Person::MemberController;

void HighlightHelper::StartLevel() {
  OnSelect.Add(this, &HighlightHelper::OnSelection);
  RestartTimer();
}

void HighlightHelper::RestartTimer() {
  // Stopping the old countdown first keeps at most one alive: with a time of 10, a tap after 7
  // seconds puts the log line at second 17.
  StopRoutine(_idleTimerRoutine);
  _idleTimerRoutine = StartRoutine(IdleTimer());
}

void HighlightHelper::EndLevel() {
  OnSelect.Remove(this, &HighlightHelper::OnSelection);
  StopRoutine(_idleTimerRoutine);
  _highlightedMembers = {};
  _onHighlighting = false;
}

void HighlightHelper::OnDestroy() { OnSelect.Remove(this, &HighlightHelper::OnSelection); }

void HighlightHelper::OnSelection(MemberController* member) {
  if (!_onHighlighting) {
    RestartTimer();
    return;
  }
  MemberController* first = _highlightedMembers.first.Get();
  MemberController* second = _highlightedMembers.second.Get();
  if (member && (member == first || member == second)) {
    member->Highlighting(false, -1);
    if (++_counter == 2) RestartTimer();
    return;
  }
  if (first) first->Highlighting(false, -1);
  if (second) second->Highlighting(false, -1);
  _onHighlighting = false;
  RestartTimer();
}

engine::Routine HighlightHelper::IdleTimer() {
  co_await engine::WaitSeconds(time);
  engine::Log::Info("highlight yapmaya çalıştı ama devre dışı");
}

}  // namespace Managers::Level
