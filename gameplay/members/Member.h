#pragma once

#include <string_view>
#include <vector>

#include "gameplay/board/Direction.h"
#include "gameplay/members/MemberColor.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/EffectSequence.h"

namespace Person {

// The visible model of an audience member, at the root of every member template: what it is, its
// colour, and its animations. Its routines belong to the model and end with it.
class Member : public engine::Component, public engine::AnimationEventReceiver {
 public:
  MemberType type = MemberType::Default;
  MemberColor color = MemberColor::Colorless;
  float scale = 1;
  engine::Animator* animator = nullptr;
  engine::Animator* animatorBlink = nullptr;
  engine::Animator* animatorChick = nullptr;  // nothing reads it
  bool isNewSystem = false;
  engine::Transform* armatureTransform = nullptr;  // nothing reads it
  engine::EffectSequence* feedback = nullptr;
  std::vector<engine::SceneObject*> eyes;
  std::vector<engine::Animator*> eyeAnimators;

  static const int IdleType, Idle, DanceType, Dance, Kiss, IsBlink, Heart, BoxBreak1, BoxBreak2, Box, CoalBreak1,
      CoalBreak2, Coal, KissType, FallInLoveType, FallInLove;

  void SetRandomIdleAnimation(bool waitTime);
  void SetRandomDanceAnimation(int danceNumber);
  void SetKissAnimation(int number);
  void TriggerFallInLoveAnimation(Managers::Direction direction);
  [[nodiscard]] engine::Routine SetHeartAnimation();
  [[nodiscard]] engine::Routine SetBoxAnimation(int count);
  [[nodiscard]] engine::Routine SetCoalAnimation(int count);
  // The egg hatch: holds input-lock token 1 while it runs and spawns the chick.
  [[nodiscard]] engine::Routine Fetching();
  void ResetRotations();
  void FallInLoveEyesActivation(bool isActive);
  void CloseMember();
  void PlayFeedback();

  void OnAnimationEvent(std::string_view function) override;

 private:
  engine::Routine IdleAfter(float delay);
  engine::Routine BlinkLoop();
  engine::Routine SpedUpTrigger(int trigger, float seconds);
  void SpeedUp();
  void SpeedBack();
};

}  // namespace Person
