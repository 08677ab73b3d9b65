/*
 * Runs one reusable audience member: SetMember gives it a model and a couple id, MemberGoesToChair
 * and ChangeChairByStep move it, SetMemberStat changes its state, NeighbourMatching makes it react
 * to a match, and Resetting strips it for the next use. The Member model is held through a
 * reference that can become empty, so it is tested before use. The egg hatch and NeighbourMatching
 * remember the incarnation and chair before they wait and compare them through Still afterwards,
 * because the controller may have been pooled and reused in the meantime.
 */
#include "gameplay/members/MemberController.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/board/Chair.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/RoundMemberData.h"
#include "gameplay/members/CoupleId.h"
#include "gameplay/members/Member.h"
#include "platform/engine/World.h"
#include "screens/SFXManager.h"

namespace Person {

using Managers::Chair;
using Managers::Level::LevelManager;
using Managers::Mission::MissionManager;
using Managers::Mission::MissionType;
using Managers::Sound::SfxClip;
using Managers::Sound::SFXManager;

const int MemberController::Scaling = engine::Animator::StringToHash("scaling");
const int MemberController::LowShake = engine::Animator::StringToHash("lowShake");
const int MemberController::MediumShake = engine::Animator::StringToHash("mediumShake");
const int MemberController::HighShake = engine::Animator::StringToHash("highShake");

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Erase(std::vector<MemberController*>& list, const MemberController* member) {
  list.erase(std::remove(list.begin(), list.end(), member), list.end());
}

}  // namespace

MemberType MemberController::GetMemberType() const {
  const Member* member = _member.Get();
  return member ? member->type : MemberType::Default;
}

MemberColor MemberController::GetMemberColor() const {
  const Member* member = _member.Get();
  return member ? member->color : MemberColor::Colorless;
}

// True only while the controller is on the same trip, sits on the same non-null chair and still
// has a model. The pointer alone would not do: a reused controller has the same address, but
// Resetting has raised its incarnation.
bool MemberController::Still(std::uint64_t incarnation, const Chair* chair) const noexcept {
  return _incarnation == incarnation && _chairBelonging == chair && chair && _member.Get();
}

// Refills the hit counters at each activation, so a reused controller does not start with a box or
// coal that is already cracked.
void MemberController::OnEnable() {
  _boxCounter = kBoxHits;
  _coalCounter = kCoalHits;
  _isSelected = false;
}

void MemberController::SetMember(int id, Member* member) {
  if (animator) {
    // Undoes ShakeMember, which switches the animator and its root motion off.
    animator->SetApplyRootMotion(true);
    animator->SetEnabled(true);
  }
  _member = member;
  // Both ids start equal; becoming a cupid overwrites only _id, and _oldId brings the couple back
  // afterwards.
  _id = _oldId = id;
  isShaking = false;
  if (!member) return;
  // Parenting comes first: the idle call checks whether the model is active in the hierarchy, and
  // ResetRotations sets a pose relative to the new parent.
  member->GetTransform().SetParent(&GetTransform(), true);
  member->SetRandomIdleAnimation(true);
  member->ResetRotations();
}

// ---- states --------------------------------------------------------------------------------

void MemberController::SetMemberStat(MemberStat newStat) {
  // The old state is left before the new one is entered. Setting Default on a frozen member is
  // therefore what thaws it, since entering Default does nothing.
  LeaveStat(_stat, false);
  // Two-hit ice: a thaw that does not finish the ice leaves the member frozen, as it was.
  if (_stat == MemberStat::Frozen && Managers::DebugManager::TwoTimesIceOn() && _frozenCounter > 0) return;
  EnterStat(newStat);
  _stat = newStat;
}

// Drops the state without its farewell: the ice vanishes with no melt, sound or mission report.
void MemberController::ResetMemberStat() {
  LeaveStat(_stat, true);
  _stat = MemberStat::Default;
}

void MemberController::LeaveStat(MemberStat stat, bool reset) {
  switch (stat) {
    case MemberStat::Default:
      break;
    case MemberStat::Frozen:
      if (reset) Show(iceObject, false);
      else Thaw();
      break;
    case MemberStat::FallInLove:
      Show(doubleRewardObject, false);
      if (Member* member = _member.Get()) member->FallInLoveEyesActivation(false);
      break;
    case MemberStat::Cupid:
      // On a reset both models stay as they are, because Resetting destroys the current one and
      // the one set aside.
      if (reset) break;
      _id = _oldId;
      if (Member* cupidCopy = _member.Get()) GetWorld().Destroy(cupidCopy->GetObject());
      _member = _memberOld;
      _memberOld.Reset();
      if (Member* own = _member.Get()) {
        // Activated before the idle call, which would otherwise treat the model as inactive and
        // start no blinking.
        own->GetObject().SetActive(true);
        own->SetRandomIdleAnimation(true);
        own->ResetRotations();
      }
      break;
  }
}

void MemberController::EnterStat(MemberStat stat) {
  switch (stat) {
    case MemberStat::Default:
      return;
    case MemberStat::Frozen:
      // Each thaw takes one off this counter, and the ice goes when it reaches 0.
      if (Managers::DebugManager::TwoTimesIceOn()) _frozenCounter = kTwoHitIceThaws;
      Show(iceObject, true);
      // The model shrinks to fit the ice; GrowRoutine brings it back to its own scale after the
      // thaw.
      if (Member* member = _member.Get()) member->GetTransform().SetLocalScale({frozenScale, frozenScale, frozenScale});
      return;
    case MemberStat::FallInLove: {
      LevelManager* level = LevelManager::Instance();
      if (level) level->inCycleMembers.push_back(this);
      Show(doubleRewardObject, true);
      if (Member* member = _member.Get()) member->FallInLoveEyesActivation(true);
      if (level) level->fallInLovesOnMove.push_back(this);
      SFXManager::PlayIfPresent(SfxClip::TurnFallInLove, 1);
      return;
    }
    case MemberStat::Cupid: {
      Member* own = _member.Get();
      const LevelManager* level = LevelManager::Instance();
      if (own && level && level->cupidCharacter) {
        engine::SceneObject& copy = GetWorld().Instantiate(*level->cupidCharacter, own->GetTransform().Position(),
                                                           own->GetTransform().Rotation());
        // The member's own model is hidden, not destroyed, so that leaving the cupid state can
        // restore it.
        own->GetObject().SetActive(false);
        _memberOld = own;
        Member* cupid = copy.GetComponent<Member>();
        _member = cupid;
        copy.GetTransform().SetParent(&GetTransform(), true);
        if (cupid) {
          cupid->SetRandomIdleAnimation(true);
          cupid->ResetRotations();
        }
      }
      // All cupids share this id, so two of them match whatever couples they came from.
      _id = kCupidCoupleId;
      return;
    }
  }
  throw std::out_of_range("newStat");
}

void MemberController::Thaw() {
  const bool twoHits = Managers::DebugManager::TwoTimesIceOn();
  // With two-hit ice, a counter of 2 drops to 1 and returns here with the ice still shown; the
  // next thaw reaches 0 and goes on to remove and report it.
  if (twoHits && --_frozenCounter > 0) return;
  const Member* member = _member.Get();
  // Under two-hit ice a heart loses its ice at once, without the melt and grow routines.
  if (twoHits && member && member->type == MemberType::Heart) {
    Show(iceObject, false);
  } else {
    IceMeltRoutine();
  }
  // The report uses the chair's position where there is one, as the member itself may still be
  // gliding.
  const engine::Vec3 at = _chairBelonging ? _chairBelonging->GetTransform().Position() : GetTransform().Position();
  MissionManager::Report(at, MissionType::Ice);
}

void MemberController::IceMeltRoutine() {
  StartRoutine(MeltRoutine());
  StartRoutine(GrowRoutine());
}

engine::Routine MemberController::MeltRoutine() {
  SFXManager::PlayIfPresent(SfxClip::IceMelt, 1);
  if (iceMeltAnimator) iceMeltAnimator->SetTrigger("isMelt");
  co_await engine::WaitSeconds(kIceMeltSeconds);
  Show(iceObject, false);
}

engine::Routine MemberController::GrowRoutine() {
  float t = 0;
  // Time is added before the curve is read, so the last pass has t beyond the limit and f clamped
  // to 1, which ends on the curve's final value. With a frozenScale of 0.8, a model scale of 1 and
  // e at 0.5, the size is 0.9.
  while (t <= kThawGrowSeconds) {
    t += static_cast<float>(Time().DeltaTime());
    const float f = std::clamp(t / kThawGrowSeconds, 0.0f, 1.0f);
    const float e = frozenScaleAnimationCurve.Evaluate(f);
    if (Member* member = _member.Get()) {
      const float size = frozenScale + e * (member->scale - frozenScale);
      member->GetTransform().SetLocalScale({size, size, size});
    }
    co_await engine::NextFrame();
  }
}

// ---- movement ------------------------------------------------------------------------------

bool MemberController::CheckOnLowestChair(const Chair* chair) const {
  for (const Chair* below = chair ? chair->lowerChair : nullptr; below; below = below->lowerChair)
    if (!below->UselessChair) return false;
  return true;
}

void MemberController::MemberGoesToChair(float time, bool isChairToChair) {
  engine::AnimationCurve curve = isChairToChair ? moveFromChairToChairCurve : moveFromSpawnToChairCurve;
  // A glide still under way is stopped first, or two routines would both write the position.
  StopRoutine(_gotoChairAtStartRoutine);
  _gotoChairAtStartRoutine = StartRoutine(GlideRoutine(time, std::move(curve)));
}

// Moves the member to the local origin of its parent, then hatches an egg that has come to rest on
// the lowest usable chair. From (0, 4, 0), e at 0.25 gives (0, 3, 0). With a time of 0 or less the
// loop is skipped, and the egg check still runs.
engine::Routine MemberController::GlideRoutine(float time, engine::AnimationCurve curve) {
  const engine::Vec3 start = GetTransform().LocalPosition();
  float elapsed = 0;
  bool scaling = false;
  while (elapsed < time) {
    elapsed += static_cast<float>(Time().DeltaTime());
    const float e = std::clamp(curve.Evaluate(elapsed / time), 0.0f, 1.0f);
    GetTransform().SetLocalPosition(start + e * (engine::Vec3{0, 0, 0} - start));
    if (elapsed > kScalingAfterSeconds && !scaling) {
      scaling = true;
      if (animator) animator->SetTrigger(Scaling);
    }
    co_await engine::NextFrame();
  }
  Member* member = _member.Get();
  if (!member || member->type != MemberType::Egg) co_return;
  SFXManager::PlayIfPresent(SfxClip::EggCrackle, 1);
  Chair* chair = _chairBelonging;
  if (!CheckOnLowestChair(chair)) co_return;
  SFXManager::PlayIfPresent(SfxClip::EggBreak, 1);
  // Taken before the hatch, whose waits leave time for the controller to be pooled and seated
  // elsewhere.
  const std::uint64_t incarnation = _incarnation;
  co_await member->Fetching();
  if (!Still(incarnation, chair)) co_return;
  if (!MissionManager::RoundFinished()) MissionManager::Report(chair->GetTransform().Position(), MissionType::Egg);
  // The report may have ended the round, and the round's end may already have pooled this egg.
  if (!Still(incarnation, chair)) co_return;
  // The egg leaves the level's list and goes to the pool before the refill is asked for, so the
  // refill finds it already gone.
  if (LevelManager* level = LevelManager::Instance()) Erase(level->MemberControllers(), this);
  if (auto* pool = Managers::Pools::MemberControllerPool::Instance()) pool->AddToPool(this);
  // Pooling deactivated this controller; the rest of this step still runs.
  if (LevelManager* level = LevelManager::Instance(); level && level->roundController)
    level->roundController->MemberFilling();
}

// Each step goes to the next usable chair below and passes over useless ones as part of that step:
// with a useless chair directly beneath, step 1 lands on the chair after it. If none is usable,
// the member stays where it is. Only the final chair gets SetMember, so the chairs in between
// never hold the member.
engine::Routine MemberController::ChangeChairByStep(int step) {
  if (step == 0) co_return;
  for (int i = 0; i < step && _chairBelonging; ++i) {
    Chair* lower = _chairBelonging->lowerChair;
    if (!lower) continue;
    if (!lower->UselessChair) {
      _chairBelonging = lower;
      continue;
    }
    Chair* usable = lower->lowerChair;
    while (usable && usable->UselessChair) usable = usable->lowerChair;
    if (usable) _chairBelonging = usable;
  }
  if (_chairBelonging) _chairBelonging->SetMember(this);
  co_await engine::NextFrame();
}

// ---- reactions -----------------------------------------------------------------------------

engine::Routine MemberController::NeighbourMatching(MemberColor memberColor, bool bySeal) {
  const std::uint64_t incarnation = _incarnation;
  Chair* chair = _chairBelonging;
  if (bySeal) {
    // One hit left in each counter makes the seal's single decrement reach 0, so the box or coal
    // breaks completely at once.
    _boxCounter = 1;
    _coalCounter = 1;
  }
  if (_stat == MemberStat::FallInLove) {
    if (chair) co_await chair->MemberMatched();
  } else if (_stat == MemberStat::Frozen) {
    // This thaws the ice or takes one hit off it; the reaction by type below still runs in the
    // same call.
    SetMemberStat(MemberStat::Default);
  }
  // A member matched above has gone to the pool; a report may have ended the round and cleared
  // the board. Every step below re-checks before touching the member or its seat again.
  if (!Still(incarnation, chair)) co_return;
  Member* member = _member.Get();
  LevelManager* level = LevelManager::Instance();
  const engine::Vec3 at = chair->GetTransform().Position();
  switch (member->type) {
    case MemberType::Heart: {
      // A red heart ignores a blue couple, while a colourless heart accepts any colour and a seal
      // bursts every heart.
      if (memberColor != member->color && member->color != MemberColor::Colorless && !bySeal) co_return;
      if (level) level->IncreaseAnimationSpeed();
      // Copied now because the model may be gone when the report is made after the wait.
      const MemberColor heartColor = member->color;
      co_await member->SetHeartAnimation();
      if (!Still(incarnation, chair)) co_return;
      MissionManager::Report(at, MissionType::Heart, heartColor);
      if (!Still(incarnation, chair)) co_return;
      co_await chair->ObstacleMatched();
      SFXManager::PlayIfPresent(SfxClip::HeartBurst, 1);
      co_return;
    }
    case MemberType::Box: {
      SFXManager::PlayIfPresent(SfxClip::Box, 1);
      if (level) level->IncreaseAnimationSpeed();
      // At 0 the last break is already playing, so a further hit must not report the box twice.
      if (_boxCounter == 0) co_return;
      --_boxCounter;
      co_await member->SetBoxAnimation(_boxCounter);
      // Only the hit that brings the counter to 0 goes on to the report; earlier hits end after
      // their crack.
      if (!Still(incarnation, chair) || _boxCounter != 0) co_return;
      MissionManager::Report(at, MissionType::Box);
      // Unlike coal, a box is left on its chair when its report finishes the round.
      if (!MissionManager::RoundFinished() && Still(incarnation, chair)) co_await chair->ObstacleMatched();
      co_return;
    }
    // A pearl has no hit counter and stays on its chair, so each call reports it again.
    case MemberType::Pearl:
      SFXManager::PlayIfPresent(SfxClip::Pearl, 1);
      member->PlayFeedback();
      MissionManager::Report(at, MissionType::Pearl);
      co_return;
    case MemberType::Coal: {
      SFXManager::PlayIfPresent(SfxClip::Coal, 1);
      if (_coalCounter == 0) co_return;
      --_coalCounter;
      co_await member->SetCoalAnimation(_coalCounter);
      if (!Still(incarnation, chair) || _coalCounter != 0) co_return;
      MissionManager::Report(at, MissionType::Coal);
      // Coal leaves even when its report finished the round, unless the round's end took it.
      if (Still(incarnation, chair)) co_await chair->ObstacleMatched();
      co_return;
    }
    // Neither reacts to a match by its type; eggs hatch at the end of GlideRoutine instead.
    case MemberType::Default:
    case MemberType::Egg:
      co_return;
  }
}

// ---- pool ----------------------------------------------------------------------------------

void MemberController::Resetting() {
  Show(iceObject, false);
  LeaveStat(_stat, true);
  _alreadyMatched = false;
  _stat = MemberStat::Default;
  Show(doubleRewardObject, false);
  if (Chair* chair = _chairBelonging) {
    // The link is cut from both sides; otherwise the chair would still point at a controller that
    // may soon sit elsewhere.
    chair->memberControllerOnTile = nullptr;
    Show(chair->selectedStyle, false);
    _chairBelonging = nullptr;
  }
  Highlighting(false, -1);
  _isSelected = false;
  Member* model = _member.Get();
  if (model) GetWorld().Destroy(model->GetObject());
  _member.Reset();
  // A former cupid has two models, the copy and its own hidden one. The comparison prevents
  // destroying one object twice.
  if (Member* own = _memberOld.Get(); own && own != model) GetWorld().Destroy(own->GetObject());
  _memberOld.Reset();
  // A controller back in the pool is nobody's lover any more, and routines that started on its
  // last trip must not touch it again.
  if (LevelManager* level = LevelManager::Instance()) {
    Erase(level->inCycleMembers, this);
    Erase(level->fallInLovesOnMove, this);
  }
  // From here on Still fails for routines that remembered the earlier number, even if the
  // controller returns to the same chair.
  ++_incarnation;
}

void MemberController::Highlighting(bool isHighlight, int danceType) {
  if (Member* member = _member.Get()) {
    // A negative danceType lets the model choose a dance at random.
    if (isHighlight) member->SetRandomDanceAnimation(danceType);
    else member->SetRandomIdleAnimation(false);
  }
  Show(highlightObject, isHighlight);
}

// Only a member in love changes here: its reward object and eyes are hidden on selection and
// return when it is dropped.
void MemberController::MemberSelectedOrUnSelected(bool isSelectionAction) {
  if (_stat != MemberStat::FallInLove) return;
  Show(doubleRewardObject, !isSelectionAction);
  if (Member* member = _member.Get()) member->FallInLoveEyesActivation(!isSelectionAction);
}

void MemberController::MemberGoesToPointInstantly(engine::Transform& target) {
  GetTransform().SetPosition(target.Position());
  GetTransform().SetParent(&target, true);
  GetTransform().SetLocalScale({1, 1, 1});
}

void MemberController::SetMemberSound(MemberStat stat) {
  SFXManager::PlayIfPresent(stat == MemberStat::Frozen ? SfxClip::SelectSnow : SfxClip::Blob, 1);
}

void MemberController::ShakeMember(ShakeType shakeType) {
  // Requests are ignored during the period opened by StartShakingStat; this method does not set
  // the flag itself.
  if (isShaking) return;
  if (animator) {
    // The animator is switched off so that it does not write the transform while the shake moves
    // it.
    animator->SetEnabled(false);
    animator->SetApplyRootMotion(false);
  }
  engine::EffectSequence* sequence = nullptr;
  switch (shakeType) {
    case ShakeType::High:
      sequence = highShake;
      break;
    case ShakeType::Medium:
      sequence = mediumShake;
      break;
    case ShakeType::Low:
      sequence = lowShake;
      break;
  }
  if (sequence) sequence->Play();
  _activeFeedback = sequence;
}

void MemberController::StopShaking() {
  if (_activeFeedback) _activeFeedback->Stop();
  // A shake can be cut off at any point, so the rest position and scale are put back by hand.
  GetTransform().SetLocalPosition({0, 0, 0});
  GetTransform().SetLocalScale({1, 1, 1});
}

void MemberController::StartShakingStat() {
  isShaking = true;
  StartRoutine(ShakingStatRoutine());
}

engine::Routine MemberController::ShakingStatRoutine() {
  // The block lasts as long as the medium shake, whichever shake is playing; without one the wait
  // is 0 seconds.
  co_await engine::WaitSeconds(mediumShake ? mediumShake->TotalDuration() : 0.0f);
  isShaking = false;
}

void MemberController::OnSelection() {
  _isSelected = true;
  // Only the model is hidden; the controller stays active and keeps its chair.
  if (Member* member = _member.Get()) member->GetObject().SetActive(false);
}

void MemberController::OnDeselection() {
  _isSelected = false;
  if (Member* member = _member.Get()) member->GetObject().SetActive(true);
}

void MemberController::PlayFallInLoveEffect() {
  if (_turnFallInLoveFeedback) _turnFallInLoveFeedback->Play();
}

void MemberController::PlayMemberBurstEffect(engine::Vec3 chairPosition) {
  if (!_memberBurstFeedback) return;
  _memberBurstFeedback->SetFirstParticlePosition(chairPosition);
  _memberBurstFeedback->Play();
}

// Describes the member as it is now: a cupid gives the name of its cupid model and the id -5, and
// without a model the template is left at its default.
Managers::Level::RoundMemberData MemberController::GetMemberRoundData() const {
  Managers::Level::RoundMemberData data;
  if (const Member* member = _member.Get()) data.thisTemplate = member->GetObject().Name();
  data.id = _id;
  return data;
}

void MemberController::SetFallInLoveAnimation(Managers::Direction direction) {
  if (Member* member = _member.Get()) member->TriggerFallInLoveAnimation(direction);
}

std::string MemberController::ToString() const {
  std::string text = GetObject().Name() + " (couple " + std::to_string(_id) + ", " + Managers::EnumText(_stat) + ")";
  if (_chairBelonging) text += " on " + _chairBelonging->GetObject().Name();
  return text;
}

}  // namespace Person
