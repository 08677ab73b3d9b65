/*
 * Drives the animators of a member's model and the short routines that go with them. Idle, dance,
 * kiss and fall-in-love store a type number in the animator and then fire a trigger. The heart
 * burst, the last break of a box or coal and the egg hatch play faster by the level's speed
 * multiplier, and their waits are divided by it so that picture and timing stay in step. Animation
 * events return through OnAnimationEvent, which reports a finished kiss to the monitor controller.
 */
#include "gameplay/members/Member.h"

#include "gameplay/board/MonitorKissController.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/level/LevelManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "screens/SFXManager.h"

namespace Person {

using engine::Animator;

// The strings must match the parameter names in the animator assets, and some differ from their
// constants: Heart is "isBurst" and Coal is "coalBreak3".
const int Member::IdleType = Animator::StringToHash("idleType");
const int Member::Idle = Animator::StringToHash("idle");
const int Member::DanceType = Animator::StringToHash("danceType");
const int Member::Dance = Animator::StringToHash("dance");
const int Member::Kiss = Animator::StringToHash("kiss");
const int Member::IsBlink = Animator::StringToHash("IsBlink");
const int Member::Heart = Animator::StringToHash("isBurst");
const int Member::BoxBreak1 = Animator::StringToHash("boxBreak1");
const int Member::BoxBreak2 = Animator::StringToHash("boxBreak2");
const int Member::Box = Animator::StringToHash("boxBreak");
const int Member::CoalBreak1 = Animator::StringToHash("coalBreak1");
const int Member::CoalBreak2 = Animator::StringToHash("coalBreak2");
const int Member::Coal = Animator::StringToHash("coalBreak3");
const int Member::KissType = Animator::StringToHash("kissType");
const int Member::FallInLoveType = Animator::StringToHash("fallInLoveType");
const int Member::FallInLove = Animator::StringToHash("fallInLove");

namespace {

// Without a level the factor is 1, so speeds and waits keep their plain values.
float Multiplier() {
  const auto* level = Managers::Level::LevelManager::Instance();
  return level ? level->AnimatorSpeedMultiplier() : 1.0f;
}

}  // namespace

// Multiplies the current speed instead of setting it: at a multiplier of 2, two calls with no
// SpeedBack between them give 4.
void Member::SpeedUp() {
  if (animator) animator->SetSpeed(animator->Speed() * Multiplier());
}

void Member::SpeedBack() {
  if (animator) animator->SetSpeed(1);
}

void Member::SetRandomIdleAnimation(bool waitTime) {
  if (animator) animator->SetInteger(IdleType, LookRandom().Range(0, 3));
  // An inactive model gets its idle trigger at once and starts neither the delayed idle nor the
  // blinking, so callers activate or parent the model first.
  if (!GetObject().ActiveInHierarchy()) {
    if (animator) animator->SetTrigger(Idle);
    return;
  }
  // The random delay of up to 1.5 seconds keeps members that are seated together from idling in
  // unison.
  if (waitTime) StartRoutine(IdleAfter(LookRandom().Range(0.0f, 1.5f)));
  else if (animator) animator->SetTrigger(Idle);
  if (type == MemberType::Default) StartRoutine(BlinkLoop());
}

engine::Routine Member::IdleAfter(float delay) {
  co_await engine::WaitSeconds(delay);
  if (animator) animator->SetTrigger(Idle);
}

engine::Routine Member::BlinkLoop() {
  // Activity is tested only between waits, so the loop can outlast a deactivation by up to one
  // wait of 10 to 30 seconds.
  while (GetObject().ActiveInHierarchy()) {
    co_await engine::WaitSeconds(LookRandom().Range(10.0f, 30.0f));
    if (animatorBlink) animatorBlink->SetTrigger(IsBlink);
  }
}

void Member::SetRandomDanceAnimation(int danceNumber) {
  if (danceNumber < 0) danceNumber = LookRandom().Range(0, 4);
  if (!animator) return;
  // The number goes in before the trigger, so it is already in place when the animator acts on the
  // trigger.
  animator->SetInteger(DanceType, danceNumber);
  animator->SetTrigger(Dance);
}

void Member::SetKissAnimation(int number) {
  if (!animator) return;
  animator->SetInteger(KissType, number);
  animator->SetTrigger(Kiss);
}

void Member::TriggerFallInLoveAnimation(Managers::Direction direction) {
  int fallInLoveType = 0;
  switch (direction) {
    case Managers::Direction::Lower:
      fallInLoveType = 2;
      break;
    case Managers::Direction::Right:
      fallInLoveType = 1;
      break;
    case Managers::Direction::Left:
      fallInLoveType = 3;
      break;
    default:
      fallInLoveType = 0;
      break;
  }
  if (!animator) return;
  animator->SetInteger(FallInLoveType, fallInLoveType);
  animator->SetTrigger(FallInLove);
}

// Awaited by the reaction of the controller that owns this model; the model may be destroyed
// during the wait (the round's end clears the board), so nothing of it is touched after the wait
// unless it is still alive.
engine::Routine Member::SpedUpTrigger(int trigger, float seconds) {
  // The wait shrinks as the playback speeds up: 0.3 seconds at a multiplier of 1.5 becomes 0.2.
  engine::Ref<Member> self(this);
  SpeedUp();
  if (animator) animator->SetTrigger(trigger);
  co_await engine::WaitSeconds(seconds / Multiplier());
  if (self) SpeedBack();
}

engine::Routine Member::SetHeartAnimation() { return SpedUpTrigger(Heart, 0.3f); }

// The count is the hits left after the current one. Counts 2 and 1 fire a crack and return at
// once; only 0 keeps the caller waiting, so that the box can finish breaking before it is taken
// away.
engine::Routine Member::SetBoxAnimation(int count) {
  switch (count) {
    case 2:
      if (animator) animator->SetTrigger(BoxBreak1);
      co_return;
    case 1:
      if (animator) animator->SetTrigger(BoxBreak2);
      co_return;
    case 0:
      co_await SpedUpTrigger(Box, 1.0f);
      co_return;
    default:
      co_return;
  }
}

engine::Routine Member::SetCoalAnimation(int count) {
  switch (count) {
    case 2:
      if (animator) animator->SetTrigger(CoalBreak1);
      co_return;
    case 1:
      if (animator) animator->SetTrigger(CoalBreak2);
      co_return;
    case 0:
      co_await SpedUpTrigger(Coal, 0.25f);
      co_return;
    default:
      co_return;
  }
}

engine::Routine Member::Fetching() {
  engine::Ref<Member> self(this);
  using Managers::Level::LevelManager;
  // The token goes back even when the hatch is stopped part-way.
  const Managers::Level::InputLock lock(LevelManager::kEggHatchToken, !Managers::DebugManager::FastGameOn());
  // At normal speed the hatch starts at once; otherwise it first waits one second divided by the
  // multiplier, for example 0.5 seconds at 2.
  if (Multiplier() != 1.0f) {
    co_await engine::WaitSeconds(1.0 / Multiplier());
    if (!self) co_return;
  }
  // Comes before SpeedUp, which reads the multiplier, so a raised value already counts for this
  // hatch.
  if (LevelManager* level = LevelManager::Instance()) level->IncreaseAnimationSpeed();
  SpeedUp();
  if (animator) animator->SetTrigger("fetchegg");
  // The chick is not made a child of the egg here, as the egg's model is destroyed when its
  // controller is reset.
  if (const LevelManager* level = LevelManager::Instance(); level && level->chick)
    GetWorld().Instantiate(*level->chick, GetTransform().Position(), GetTransform().Rotation());
  Managers::Sound::SFXManager::PlayIfPresent(Managers::Sound::SfxClip::BirdFly, 1);
  co_await engine::WaitSeconds(1.0 / Multiplier());
}

void Member::ResetRotations() {
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition({0, 0, 0});
  if (isNewSystem) {
    transform.SetLocalEulerAngles({0, -30, 0});
  } else {
    // The older models carry a rotation on their first child as well, so both levels are cleared.
    transform.SetLocalRotation(engine::QuatIdentity());
    if (transform.ChildCount() > 0) transform.GetChild(0).SetLocalRotation(engine::QuatIdentity());
  }
  transform.SetLocalScale({scale, scale, scale});
}

void Member::FallInLoveEyesActivation(bool isActive) {
  for (engine::SceneObject* eye : eyes)
    if (eye) eye->SetActive(isActive);
  for (engine::Animator* eyeAnimator : eyeAnimators)
    if (eyeAnimator) eyeAnimator->SetEnabled(isActive);
}

void Member::CloseMember() {
  const auto* level = Managers::Level::LevelManager::Instance();
  if (level && level->monitorKissController) level->monitorKissController->OnKissDone(this);
}

void Member::PlayFeedback() {
  if (feedback) feedback->Play();
}

void Member::OnAnimationEvent(std::string_view function) {
  if (function == "CloseMember") CloseMember();
  else if (function == "PlayFeedback") PlayFeedback();
}

}  // namespace Person
