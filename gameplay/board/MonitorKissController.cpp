/*
 * Runs the monitor as a small pipeline of model copies. A first pick waits in the preparing pair,
 * a second completes it and sends it to the queue, and the oldest queued pair moves to the two
 * rooms to kiss. The end of a kiss, reported through OnKissDone, destroys that pair and starts the
 * next. The slots are weak references, so each use checks that the copy still exists.
 */
#include "gameplay/board/MonitorKissController.h"

#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Managers {

using Person::Member;

namespace {

// Multiplies the current speed instead of setting it, so factors add up: a kiss started at 5 times
// and hurried by 3 runs at 15 times.
void MultiplySpeed(Member* copy, float factor) {
  if (copy && copy->animator) copy->animator->SetSpeed(copy->animator->Speed() * factor);
}

}  // namespace

// Returns null when no template has the model's name or the template makes no Member; in the
// second case the new object is destroyed first.
Member* MonitorKissController::CopyOf(const Member& model) {
  // Every model is built from the template it is named after.
  const engine::Template* recipe = engine::Assets::FindTemplate(model.GetObject().Name());
  if (!recipe) {
    engine::Log::Error("MonitorKissController: no template \"" + model.GetObject().Name() + "\" to copy");
    return nullptr;
  }
  engine::SceneObject& object = GetWorld().Instantiate(*recipe, queueSection ? queueSection : &GetTransform());
  Member* copy = object.GetComponent<Member>();
  if (!copy) {
    engine::Log::Error("MonitorKissController: template \"" + recipe->Name() + "\" makes no member");
    GetWorld().Destroy(object);
    return nullptr;
  }
  object.GetTransform().SetLocalScale(model.GetTransform().LocalScale());
  copy->FallInLoveEyesActivation(false);
  object.GetTransform().SetLocalEulerAngles({0, 90, 0});
  return copy;
}

// A null copy is ignored, and a null spot falls back to the monitor's own transform.
void MonitorKissController::MoveTo(Member* copy, engine::Transform* spot) {
  if (!copy) return;
  copy->GetTransform().SetParent(spot ? spot : &GetTransform(), true);
  copy->GetTransform().SetLocalPosition({0, 0, 0});
}

void MonitorKissController::DestroyCopies(MonitorMembers& pair) {
  for (engine::Ref<Member>* slot : {&pair.Member1, &pair.Member2}) {
    if (Member* copy = slot->Get()) GetWorld().Destroy(copy->GetObject());
    // Resetting the slot at once makes KissPlays false for a destroyed kissing pair.
    slot->Reset();
  }
}

void MonitorKissController::AddToMonitor(Member* member) {
  if (!member) return;
  Member* copy = CopyOf(*member);
  if (!copy) return;
  const engine::Transform* seat = member->GetTransform().Parent();
  const auto* controller = seat ? seat->Object().GetComponent<Person::MemberController>() : nullptr;
  // Entries whose copy is gone are dropped here, so the list does not grow with every pick.
  std::erase_if(_copyIds, [](const auto& entry) { return !entry.first; });
  // The id comes from the controller on the model's parent and is noted now, because the copy has
  // no such parent; -1 means none was found.
  _copyIds.emplace_back(copy, controller ? controller->ID() : -1);
  if (!_preparingMembers.Member1) {
    _preparingMembers.Member1 = copy;
    // While a kiss plays, a new first pick waits in the queue section and hurries the kiss along.
    if (KissPlays()) {
      MultiplySpeed(_onKissMonitorMembers.Member1.Get(), 3);
      MultiplySpeed(_onKissMonitorMembers.Member2.Get(), 3);
    } else {
      MoveTo(copy, room1);
    }
    return;
  }
  _preparingMembers.Member2 = copy;
  _onKissMonitorMembersQueue.push_back(_preparingMembers);
  // The preparing pair is emptied before any kiss starts, so the next pick begins a new pair.
  _preparingMembers = {};
  if (!KissPlays()) KissRoutine();
}

void MonitorKissController::KissRoutine() {
  _onKiss = true;
  if (_onKissMonitorMembersQueue.empty()) return;
  _onKissMonitorMembers = _onKissMonitorMembersQueue.front();
  _onKissMonitorMembersQueue.pop_front();
  Member* first = _onKissMonitorMembers.Member1.Get();
  Member* second = _onKissMonitorMembers.Member2.Get();
  MoveTo(first, room1);
  MoveTo(second, room2);
  const int variant = LookRandom().Range(1, 5);
  // The longer the queue, the faster this kiss plays.
  const float factor = 2.0f * static_cast<float>(_onKissMonitorMembersQueue.size()) + 1.0f;
  MultiplySpeed(first, factor);
  if (first) first->SetKissAnimation(variant);
  MultiplySpeed(second, factor);
  // Both copies get the same draw with opposite signs, such as 3 and -3, so their animations
  // belong together.
  if (second) second->SetKissAnimation(-variant);
}

void MonitorKissController::OnKissDone(const Member* copy) {
  // The null test comes first because an empty slot also yields null and would match a null copy.
  if (!copy || (copy != _onKissMonitorMembers.Member1.Get() && copy != _onKissMonitorMembers.Member2.Get())) return;
  DestroyCopies(_onKissMonitorMembers);
  if (!_onKissMonitorMembersQueue.empty()) {
    KissRoutine();
    return;
  }
  // With the queue empty, a first pick that waited during the kiss takes room1; without one this
  // does nothing.
  MoveTo(_preparingMembers.Member1.Get(), room1);
  _onKissMonitorMembers = {};
}

void MonitorKissController::RemoveFromMonitor() { DestroyCopies(_preparingMembers); }

void MonitorKissController::ResetAllData() {
  DestroyCopies(_onKissMonitorMembers);
  for (MonitorMembers& pair : _onKissMonitorMembersQueue) DestroyCopies(pair);
  _onKissMonitorMembersQueue.clear();
  _onKissMonitorMembers = {};
  RemoveFromMonitor();
}

std::vector<int> MonitorKissController::ShownIds() const {
  std::vector<int> ids;
  const auto add = [&](const engine::Ref<Member>& copy) {
    if (!copy) return;
    // Ids are looked up by copy, so a couple with both copies shown appears twice.
    for (const auto& [shown, id] : _copyIds)
      if (shown == copy) ids.push_back(id);
  };
  add(_onKissMonitorMembers.Member1);
  add(_onKissMonitorMembers.Member2);
  for (const MonitorMembers& pair : _onKissMonitorMembersQueue) {
    add(pair.Member1);
    add(pair.Member2);
  }
  add(_preparingMembers.Member1);
  add(_preparingMembers.Member2);
  return ids;
}

}  // namespace Managers
