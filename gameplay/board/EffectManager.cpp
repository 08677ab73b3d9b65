/*
 * Plays the board's shared feedback and cleans up what it spawns. One-shot sequences are optional:
 * an unassigned one is silently skipped, while an effect type that an overload does not handle
 * throws. Timed work, such as removing a wrong mark or shaking seats ring by ring, runs in
 * routines started on this component. Those routines outlive the call that started them, so they
 * recheck their objects after waiting.
 */
#include "gameplay/board/EffectManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/prefs/PlayerPrefSetting.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "screens/effects/FallInLoveEffectController.h"

namespace Managers {

// Applies the saved vibration preference, so haptics match it from the start.
void EffectManager::OnStart() { SetVibration(PlayerPrefSetting::IsVibrationOn()); }

void EffectManager::SetVibration(bool isOn) { engine::Haptics::SetEnabled(isOn); }

void EffectManager::PlayEffect(EffectType type) {
  switch (type) {
    case EffectType::Correct:
      if (correctEffect) correctEffect->Play();
      return;
    case EffectType::Wrong:
      if (wrongEffect) wrongEffect->Play();
      return;
    default:
      throw std::out_of_range("type");
  }
}

void EffectManager::WrongOnMembers(Person::MemberController* first, Person::MemberController* second) {
  for (Person::MemberController* member : {first, second}) {
    // Either pointer may be null, and a member inactive in the scene gets neither shake nor mark.
    if (!member || !member->GetObject().ActiveInHierarchy()) continue;
    member->ShakeMember(Person::ShakeType::High);
    if (!wrongMark) continue;
    // One mark at a time on a member: a quick second wrong pair renews it.
    if (engine::Transform* old = member->GetTransform().Find(kWrongMarkName)) GetWorld().Destroy(old->Object());
    engine::SceneObject& mark = GetWorld().Instantiate(*wrongMark, &member->GetTransform());
    mark.SetName(kWrongMarkName);
    mark.GetTransform().SetLocalPosition(wrongMarkOffset);
    // The routine holds a Ref to this one mark. If a second wrong pair replaces the mark before
    // its time is up, the old timer finds its Ref empty and leaves the new mark alone.
    StartRoutine(RemoveAfter(engine::Ref<engine::SceneObject>(&mark), wrongMarkSeconds));
  }
}

engine::Routine EffectManager::RemoveAfter(engine::Ref<engine::SceneObject> mark, double seconds) {
  co_await engine::WaitSeconds(seconds);
  if (engine::SceneObject* alive = mark.Get()) GetWorld().Destroy(*alive);
}

void EffectManager::PlayEffect(EffectType effectType, engine::Vec3 position) {
  switch (effectType) {
    case EffectType::MemberSelect:
      MemberSelectEffect(position);
      return;
    case EffectType::NeighbourMatch:
      NeighbourMatchEffect(position);
      return;
    default:
      throw std::out_of_range("effectType");
  }
}

// The position is set before Play so that the burst starts at the requested place.
void EffectManager::Burst(engine::EffectSequence* sequence, engine::Vec3 position) {
  if (!sequence) return;
  sequence->SetFirstParticlePosition(position);
  sequence->Play();
}

void EffectManager::NeighbourMatchEffect(engine::Vec3 position) { Burst(selectCharacterEffect, position); }

void EffectManager::MemberSelectEffect(engine::Vec3 position) { Burst(memberSelectEffect, position); }

// Gathers the rings once, up to shakeDistance, and hands them to the routine; seats are not
// searched again while the shake spreads.
void EffectManager::ShakeNeighbour(const Chair& thisChair, bool onSelectionShake) {
  const ChairManager* chairs = ChairManager::Instance();
  if (!chairs) return;
  const int strength = 3 - 2 + (onSelectionShake ? 0 : 1);  // Medium for a selection, High otherwise
  StartRoutine(ShakeRings(chairs->GetNeighboursWithLayers(thisChair, shakeDistance), strength));
}

// Takes the rings by value because the caller's list is gone by the time later rings are shaken.
engine::Routine EffectManager::ShakeRings(std::vector<std::vector<Chair*>> rings, int strength) {
  for (const auto& ring : rings) {
    for (const Chair* chair : ring) {
      // A seat or member that left the board before its ring came up is skipped.
      if (!chair || !chair->GetObject().ActiveInHierarchy()) continue;
      Person::MemberController* member = chair->memberControllerOnTile;
      // A selected member is left out, so the ripple does not disturb it.
      if (member && !member->IsSelected()) member->ShakeMember(static_cast<Person::ShakeType>(strength));
    }
    co_await engine::WaitSeconds(0.25);
    // Each ring shakes one step weaker, never below 0: a start of 2 gives 2, 1, 0 over three
    // rings, a quarter of a second apart.
    strength = std::max(strength - 1, 0);
  }
}

engine::Routine EffectManager::SendParticleToFallInLoveChair(engine::Transform& start,
                                                             engine::Ref<engine::SceneObject> target) {
  if (!fallInLoveEffectController) co_return;
  engine::SceneObject& copy = GetWorld().Instantiate(*fallInLoveEffectController, &start);
  auto* effect = copy.GetComponent<FallInLoveEffectController>();
  // A template without the controller cannot fly, so its copy is removed at once instead of
  // staying under start.
  if (!effect) {
    GetWorld().Destroy(copy);
    co_return;
  }
  co_await effect->Go(std::move(target));
}

}  // namespace Managers
