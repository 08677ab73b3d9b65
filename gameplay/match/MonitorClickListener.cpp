/*
 * Releasing the pointer on the monitor raises OnUnSelection with the chair of the member in
 * rooms[1], the first pick; nothing happens without a level, that slot or a pick.
 */
#include "gameplay/match/MonitorClickListener.h"

#include "gameplay/features/EventManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"

namespace Managers {

void MonitorClickListener::OnPointerUp(const engine::PointerEvent&) {
  const auto* level = Level::LevelManager::Instance();
  if (!level || level->rooms.size() < 2 || !level->rooms[1]) return;
  Person::MemberController* first = level->rooms[1]->SelectedMemberController();
  if (first) LevelEvent::EventManager::OnUnSelection.Raise(first->ChairBelonging());
}

}  // namespace Managers
