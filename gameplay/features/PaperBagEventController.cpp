/*
 * Runs the paper-bag event: the first selection of a bagged member lifts the bag, and a second one
 * passes the member to the match controller. ExecuteEvent hooks one of two handler sets to
 * EventManager's static hooks, and StopEvent or OnDestroy takes it off again. The main mode keeps
 * up to two members lifted, while mode B keeps one, not counting members already picked.
 * eventMemberData has the entry of each bag in play, and the selection state holds copies of those
 * entries, so both lead to the same bag.
 */
#include "gameplay/features/PaperBagEventController.h"

#include <algorithm>

#include "gameplay/board/Chair.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/PaperBagEventData.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/match/MatchController.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "screens/SFXManager.h"

namespace Managers::LevelEvent {

using Person::MemberController;
using Sound::SfxClip;
using Sound::SFXManager;

// The pointer leads into the list and holds only until the list grows or shrinks; null means the
// member has no entry.
PaperBagMemberData* PaperBagEventController::FindPaperBagMemberData(std::vector<PaperBagMemberData>& list,
                                                                    const MemberController* member) {
  for (PaperBagMemberData& entry : list)
    if (entry.memberController == member) return &entry;
  return nullptr;
}

// _mainMode has three states: when unset it equals neither true nor false, so with no event
// running the result is empty.
std::vector<MemberController*> PaperBagEventController::LiftedMembers() const {
  std::vector<MemberController*> lifted;
  if (_mainMode == true)
    for (const PaperBagMemberData& entry : _selectedMemberPaperBagData) lifted.push_back(entry.memberController);
  if (_mainMode == false && _selectedMemberController) lifted.push_back(_selectedMemberController->memberController);
  return lifted;
}

void PaperBagEventController::SetBagShown(const PaperBagMemberData* entry, bool shown) {
  if (!entry) return;
  if (engine::SceneObject* bag = entry->paperBag.Get()) bag->SetActive(shown);
}

void PaperBagEventController::Select(MemberController* member) {
  if (auto* events = EventManager::Instance(); events && events->matchController)
    events->matchController->TryToBeSelected(member);
}

void PaperBagEventController::Unselect(Chair* chair) {
  if (auto* events = EventManager::Instance(); events && events->matchController)
    events->matchController->UnSelect(chair);
}

// ---- the event frame ----------------------------------------------------------------------------

void PaperBagEventController::ExecuteEvent(const EventData* thisEventData) {
  // Null for event data of another kind; PutPaperBagToMemberHeads then logs an error and places
  // nothing.
  _thisEventData = dynamic_cast<const PaperBagEventData*>(thisEventData);
  const DebugManager* debug = DebugManager::Instance();
  const bool mainMode = !debug || debug->IsMainPaperBagMode;
  // Tests whether a mode is set, not which one. Taking the old handlers off first keeps a repeated
  // call from leaving two sets hooked.
  if (_mainMode) Unsubscribe(*_mainMode);
  Subscribe(mainMode);
}

void PaperBagEventController::Subscribe(bool mainMode) {
  _mainMode = mainMode;
  if (mainMode) {
    EventManager::AfterMembersSit.Add(this, &PaperBagEventController::PutPaperBagToMemberHeads);
    EventManager::OnMemberSelect.Add(this, &PaperBagEventController::OnSelection);
    EventManager::OnUnSelection.Add(this, &PaperBagEventController::OnUnSelection);
    EventManager::OnMatch.Add(this, &PaperBagEventController::OnMatch);
    EventManager::OnUnMatch.Add(this, &PaperBagEventController::OnUnMatch);
  } else {
    EventManager::AfterMembersSit.Add(this, &PaperBagEventController::PutPaperBagToMemberHeadsB);
    EventManager::OnMemberSelect.Add(this, &PaperBagEventController::OnSelectionB);
    EventManager::OnUnSelection.Add(this, &PaperBagEventController::OnUnSelectionB);
    EventManager::OnMatch.Add(this, &PaperBagEventController::OnMatchB);
    EventManager::OnUnMatch.Add(this, &PaperBagEventController::OnUnMatchB);
  }
}

// Has to mirror Subscribe hook for hook, since a handler left out here would go on answering after
// the event.
void PaperBagEventController::Unsubscribe(bool mainMode) {
  if (mainMode) {
    EventManager::AfterMembersSit.Remove(this, &PaperBagEventController::PutPaperBagToMemberHeads);
    EventManager::OnMemberSelect.Remove(this, &PaperBagEventController::OnSelection);
    EventManager::OnUnSelection.Remove(this, &PaperBagEventController::OnUnSelection);
    EventManager::OnMatch.Remove(this, &PaperBagEventController::OnMatch);
    EventManager::OnUnMatch.Remove(this, &PaperBagEventController::OnUnMatch);
  } else {
    EventManager::AfterMembersSit.Remove(this, &PaperBagEventController::PutPaperBagToMemberHeadsB);
    EventManager::OnMemberSelect.Remove(this, &PaperBagEventController::OnSelectionB);
    EventManager::OnUnSelection.Remove(this, &PaperBagEventController::OnUnSelectionB);
    EventManager::OnMatch.Remove(this, &PaperBagEventController::OnMatchB);
    EventManager::OnUnMatch.Remove(this, &PaperBagEventController::OnUnMatchB);
  }
  _mainMode.reset();
}

// Bags are reached through references because some may already be gone. A second call finds
// nothing left to undo.
void PaperBagEventController::StopEvent() {
  _thisEventData = nullptr;
  _selectedMemberController.reset();
  if (_mainMode) Unsubscribe(*_mainMode);
  for (const engine::Ref<engine::SceneObject>& bag : _paperBags)
    if (engine::SceneObject* alive = bag.Get()) GetWorld().Destroy(*alive);
  _paperBags.clear();
  eventMemberData.clear();
  _selectedMemberPaperBagData.clear();
  _onMonitorMemberController.reset();
  _onMonitorMember = false;
}

// The hooks are static and outlive this component, so its handlers have to come off before it
// goes.
void PaperBagEventController::OnDestroy() {
  if (_mainMode) Unsubscribe(*_mainMode);
}

// ---- bags ---------------------------------------------------------------------------------------

void PaperBagEventController::PutPaperBagToMemberHeads() {
  if (!_thisEventData || _thisEventData->paperBags.empty()) {
    engine::Log::Error("the paper-bag event has no bag to place");
    return;
  }
  const auto* round = Level::RoundController::Instance();
  if (!round) return;
  const std::vector<std::string>& bags = _thisEventData->paperBags;
  for (MemberController* member : round->MemberControllers) {
    if (!member) continue;
    // The upper bound is exclusive, so three names give 0 to 2. The empty list was turned away
    // above, which leaves at least one name to draw.
    const std::string& name = bags[static_cast<std::size_t>(LookRandom().Range(0, static_cast<int>(bags.size())))];
    const engine::Template* recipe = engine::Assets::FindTemplate(name);
    if (!recipe) {
      engine::Log::Error("no bag template named '" + name + "'");
      continue;
    }
    // Parented to the member, the bag starts kDropHeight above the member's origin, and
    // DropRoutine brings it down to zero.
    engine::SceneObject& bag = GetWorld().Instantiate(*recipe, &member->GetTransform());
    bag.GetTransform().SetLocalPosition({0, kDropHeight, 0});
    bag.GetTransform().SetLocalEulerAngles({0, 0, 0});
    bag.GetTransform().SetLocalScale({1, 1, 1});
    _paperBags.emplace_back(&bag);
    eventMemberData.emplace_back(&bag, member);
  }
  for (const PaperBagMemberData& entry : eventMemberData) StartRoutine(DropRoutine(entry.paperBag));
}

// Slides the bag in a straight line to its local origin: halfway through kDropTime it is at half
// its height. The reference is taken by value so the routine keeps its own, and it is resolved
// anew each frame because a match can destroy the bag mid-drop.
engine::Routine PaperBagEventController::DropRoutine(engine::Ref<engine::SceneObject> bag) {
  engine::SceneObject* object = bag.Get();
  if (!object) co_return;
  const engine::Vec3 start = object->GetTransform().LocalPosition();
  double elapsed = 0;
  while (true) {
    elapsed += Time().DeltaTime();
    // Clamped so that a long last frame ends exactly on zero instead of beyond it.
    const float t = static_cast<float>(std::clamp(elapsed / kDropTime, 0.0, 1.0));
    if (engine::SceneObject* alive = bag.Get()) alive->GetTransform().SetLocalPosition(start * (1 - t));
    if (elapsed >= kDropTime) co_return;
    co_await engine::NextFrame();
  }
}

void PaperBagEventController::DestroyBagOf(const MemberController* member) {
  auto entry = std::find_if(eventMemberData.begin(), eventMemberData.end(),
                            [member](const PaperBagMemberData& data) { return data.memberController == member; });
  if (entry == eventMemberData.end()) return;
  if (engine::SceneObject* bag = entry->paperBag.Get()) {
    // Dropped from the list before Destroy, while the reference still resolves to this bag.
    std::erase_if(_paperBags, [bag](const engine::Ref<engine::SceneObject>& held) { return held.Get() == bag; });
    GetWorld().Destroy(*bag);
  }
  eventMemberData.erase(entry);
}

// ---- main mode ----------------------------------------------------------------------------------

void PaperBagEventController::OnSelection(MemberController* member) {
  SFXManager::PlayIfPresent(SfxClip::Blob, 1);
  if (PaperBagMemberData* lifted = FindPaperBagMemberData(_selectedMemberPaperBagData, member)) {
    // Both fields are set before Select: the pick may end in a match whose handler clears the flag
    // and the list, and `lifted` points into that list.
    _onMonitorMember = true;
    _onMonitorMemberController = *lifted;
    Select(member);
    return;
  }
  PaperBagMemberData* entry = FindPaperBagMemberData(eventMemberData, member);
  if (!entry) {
    Select(member);  // no bag: its face is already shown
    return;
  }
  SetBagShown(entry, false);
  _selectedMemberPaperBagData.push_back(*entry);
  if (_selectedMemberPaperBagData.size() < 3) return;
  auto& lifted = _selectedMemberPaperBagData;
  // With A picked, B lifted and now C lifted, B gets its bag back while A and C stay lifted.
  if (_onMonitorMember) {
    const MemberController* picked =
        _onMonitorMemberController ? _onMonitorMemberController->memberController : nullptr;
    auto oldest = std::find_if(lifted.begin(), lifted.end(), [&](const PaperBagMemberData& data) {
      return data.memberController != member && data.memberController != picked;
    });
    if (oldest != lifted.end()) {
      SetBagShown(&*oldest, true);
      lifted.erase(oldest);
    }
  } else {
    // With nothing picked, both earlier bags go back on and the newest stays lifted: A, B, C
    // leaves only C.
    SetBagShown(&lifted[0], true);
    SetBagShown(&lifted[1], true);
    lifted.erase(lifted.begin(), lifted.begin() + 2);
  }
}

void PaperBagEventController::OnUnSelection(Chair* chair) {
  // Read before Unselect, so the erase below still knows the member whatever happens to the chair.
  const MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
  SetBagShown(FindPaperBagMemberData(_selectedMemberPaperBagData, member), true);
  SFXManager::PlayIfPresent(SfxClip::Blob, 1);
  Unselect(chair);
  _onMonitorMember = false;
  std::erase_if(_selectedMemberPaperBagData,
                [member](const PaperBagMemberData& data) { return data.memberController == member; });
}

void PaperBagEventController::OnMatch(MemberController* member1, MemberController* member2) {
  DestroyBagOf(member1);
  DestroyBagOf(member2);
  // The lifted list holds copies of the entries, which DestroyBagOf does not touch, so they are
  // dropped here.
  _selectedMemberPaperBagData.clear();
  if (auto* events = EventManager::Instance()) events->DefaultOnMatching();
  _onMonitorMember = false;
}

void PaperBagEventController::OnUnMatch(MemberController* member1, MemberController* member2) {
  // This only starts the routine; the bags go back on without waiting for it to end. They are
  // looked up in eventMemberData, because the lifted list is empty by then.
  if (auto* events = EventManager::Instance()) StartRoutine(events->DefaultOnUnMatching(member1, member2));
  _selectedMemberPaperBagData.clear();
  SetBagShown(FindPaperBagMemberData(eventMemberData, member1), true);
  SetBagShown(FindPaperBagMemberData(eventMemberData, member2), true);
  _onMonitorMember = false;
}

// ---- mode B -------------------------------------------------------------------------------------

void PaperBagEventController::OnSelectionB(MemberController* member) {
  SFXManager::PlayIfPresent(SfxClip::Blob, 1);
  PaperBagMemberData* entry = FindPaperBagMemberData(eventMemberData, member);
  // The lifted member is selected again, so it goes to the match controller and is then forgotten
  // as lifted; otherwise the next lift would put its bag back on. Selecting A, B, B lifts A,
  // covers A and lifts B, then picks B.
  if (_selectedMemberController && _selectedMemberController->memberController == member) {
    Select(member);
    _selectedMemberController.reset();
    return;
  }
  // Another bag goes back on, and is no longer counted as lifted.
  if (_selectedMemberController) SetBagShown(&*_selectedMemberController, true);
  _selectedMemberController.reset();
  if (!entry) {
    Select(member);  // no bag: its face is already shown
    return;
  }
  SetBagShown(entry, false);
  _selectedMemberController = *entry;
}

void PaperBagEventController::OnUnSelectionB(Chair* chair) {
  const MemberController* member = chair ? chair->memberControllerOnTile : nullptr;
  // A picked member is no longer held in _selectedMemberController, so its bag is found through
  // the full list.
  SetBagShown(FindPaperBagMemberData(eventMemberData, member), true);
  SFXManager::PlayIfPresent(SfxClip::Blob, 1);
  Unselect(chair);
}

void PaperBagEventController::OnMatchB(MemberController* member1, MemberController* member2) {
  DestroyBagOf(member1);
  DestroyBagOf(member2);
  // Forgets any lifted copy, since its bag may be one of the two just destroyed.
  _selectedMemberController.reset();
  if (auto* events = EventManager::Instance()) events->DefaultOnMatching();
}

void PaperBagEventController::OnUnMatchB(MemberController* member1, MemberController* member2) {
  if (auto* events = EventManager::Instance()) StartRoutine(events->DefaultOnUnMatching(member1, member2));
  _selectedMemberController.reset();
  // A pick that never had a bag has no entry, and SetBagShown passes over the null.
  SetBagShown(FindPaperBagMemberData(eventMemberData, member1), true);
  SetBagShown(FindPaperBagMemberData(eventMemberData, member2), true);
}

}  // namespace Managers::LevelEvent
