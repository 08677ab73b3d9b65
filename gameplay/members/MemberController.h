#pragma once

#include <cstdint>
#include <string>

#include "gameplay/board/Direction.h"
#include "gameplay/members/MemberColor.h"
#include "gameplay/members/MemberStat.h"
#include "gameplay/members/MemberType.h"
#include "gameplay/members/ShakeType.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/EffectSequence.h"
#include "platform/engine/Object.h"

namespace Managers {
class Chair;
}
namespace Managers::Level {
struct RoundMemberData;
}

namespace Person {

class Member;

// The pooled logic object of one audience member: its couple id, chair, state, selection and
// shake flags and hit counters, and the model it owns while seated.
class MemberController : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  engine::AnimationCurve moveFromSpawnToChairCurve;
  engine::AnimationCurve moveFromChairToChairCurve;
  engine::AnimationCurve frozenScaleAnimationCurve;
  engine::SceneObject* doubleRewardObject = nullptr;
  float frozenScale = 0.75f;
  engine::SceneObject* highlightObject = nullptr;
  engine::SceneObject* iceObject = nullptr;
  engine::Animator* iceMeltAnimator = nullptr;
  engine::EffectSequence* highShake = nullptr;
  engine::EffectSequence* mediumShake = nullptr;
  engine::EffectSequence* lowShake = nullptr;
  engine::EffectSequence* _turnFallInLoveFeedback = nullptr;
  engine::EffectSequence* _memberBurstFeedback = nullptr;
  bool isShaking = false;

  static const int Scaling, LowShake, MediumShake, HighShake;

  // The glide of a new member from above the stadium into its seat, and of a member stepping down
  // to a lower seat.
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kStepDownSeconds = 0.075f;
  // A glide still running this long after it began plays the scaling animation.
  static constexpr float kScalingAfterSeconds = 0.6f;
  // Thawing: the ice melts away in kIceMeltSeconds while the member grows back in kThawGrowSeconds.
  static constexpr double kIceMeltSeconds = 0.4;
  static constexpr float kThawGrowSeconds = 0.2f;
  // The hits a box and a coal take before they go, and the thaws two-hit ice takes.
  static constexpr int kBoxHits = 3;
  static constexpr int kCoalHits = 3;
  static constexpr int kTwoHitIceThaws = 2;

  [[nodiscard]] int ID() const noexcept { return _id; }
  void SetID(int id) noexcept { _id = id; }
  [[nodiscard]] int OldID() const noexcept { return _oldId; }
  [[nodiscard]] Managers::Chair* ChairBelonging() const noexcept { return _chairBelonging; }
  void SetChairBelonging(Managers::Chair* chair) noexcept { _chairBelonging = chair; }
  [[nodiscard]] MemberStat Stat() const noexcept { return _stat; }
  [[nodiscard]] bool IsSelected() const noexcept { return _isSelected; }
  void SetIsSelected(bool selected) noexcept { _isSelected = selected; }
  [[nodiscard]] bool AlreadyMatched() const noexcept { return _alreadyMatched; }
  void SetAlreadyMatched(bool matched) noexcept { _alreadyMatched = matched; }
  [[nodiscard]] MemberType GetMemberType() const;
  [[nodiscard]] MemberColor GetMemberColor() const;
  [[nodiscard]] Member* GetMember() const noexcept { return _member.Get(); }
  // Counts the controller's trips through the pool: a routine that began before a return to the
  // pool sees a different number and leaves the reused controller alone.
  [[nodiscard]] std::uint64_t Incarnation() const noexcept { return _incarnation; }
  [[nodiscard]] int BoxCounter() const noexcept { return _boxCounter; }
  [[nodiscard]] int CoalCounter() const noexcept { return _coalCounter; }

  void SetMember(int id, Member* member);
  void MemberGoesToChair(float time, bool isChairToChair);
  // A glide to its seat is running, or the hatch of an egg that has just reached the lowest one.
  [[nodiscard]] bool IsMoving() const { return IsRoutineRunning(_gotoChairAtStartRoutine); }
  [[nodiscard]] bool CheckOnLowestChair(const Managers::Chair* chair) const;
  // Leaves the current state, enters the new one and stores it. Throws std::out_of_range
  // ("newStat") for a value outside MemberStat, after the old state was left.
  void SetMemberStat(MemberStat newStat);
  void ResetMemberStat();
  [[nodiscard]] engine::Routine NeighbourMatching(MemberColor memberColor, bool bySeal);
  void IceMeltRoutine();
  [[nodiscard]] engine::Routine ChangeChairByStep(int step);
  void Resetting();
  void Highlighting(bool isHighlight, int danceType);
  void MemberSelectedOrUnSelected(bool isSelectionAction);
  void MemberGoesToPointInstantly(engine::Transform& target);
  void SetMemberSound(MemberStat stat);
  void ShakeMember(ShakeType shakeType);
  void StopShaking();
  void StartShakingStat();
  void EndShakingStat() { isShaking = false; }
  void OnSelection();
  void OnDeselection();
  void PlayFallInLoveEffect();
  void PlayMemberBurstEffect(engine::Vec3 chairPosition);
  [[nodiscard]] Managers::Level::RoundMemberData GetMemberRoundData() const;
  void SetFallInLoveAnimation(Managers::Direction direction);
  // "MemberController (couple 3, Frozen) on Chair 7", for log lines.
  [[nodiscard]] std::string ToString() const;

 protected:
  void OnEnable() override;

 private:
  void LeaveStat(MemberStat stat, bool reset);
  void EnterStat(MemberStat stat);
  void Thaw();
  engine::Routine MeltRoutine();
  engine::Routine GrowRoutine();
  engine::Routine GlideRoutine(float time, engine::AnimationCurve curve);
  engine::Routine ShakingStatRoutine();
  // Still the same trip through the board, on the same seat, with a model.
  [[nodiscard]] bool Still(std::uint64_t incarnation, const Managers::Chair* chair) const noexcept;

  int _id = 0;
  int _oldId = 0;
  engine::EffectSequence* _activeFeedback = nullptr;
  engine::RoutineHandle _gotoChairAtStartRoutine;
  engine::Ref<Member> _member;
  engine::Ref<Member> _memberOld;
  Managers::Chair* _chairBelonging = nullptr;
  MemberStat _stat = MemberStat::Default;
  bool _isSelected = false;
  int _frozenCounter = 0;
  int _boxCounter = kBoxHits;
  int _coalCounter = kCoalHits;
  bool _alreadyMatched = false;
  std::uint64_t _incarnation = 0;
};

}  // namespace Person
