#pragma once

#include <vector>

#include "gameplay/board/ChairType.h"
#include "gameplay/board/Direction.h"
#include "gameplay/board/FallInLoveData.h"
#include "gameplay/members/MemberColor.h"
#include "gameplay/members/MemberStat.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Renderer.h"

namespace Person {
class MemberController;
}

namespace Managers {

// One seat of the stadium: its member, its eight neighbours, honey, and the tap. When its member
// is matched it runs the neighbour cascade.
class Chair : public engine::Component, public engine::PointerHandler {
 public:
  Person::MemberController* memberControllerOnTile = nullptr;
  int chairID = -1;
  engine::SceneObject* selectedStyle = nullptr;
  engine::Transform* sittingTransform = nullptr;
  engine::SceneObject* honey = nullptr;
  engine::Animator* honeyAnimator = nullptr;
  std::vector<Person::MemberStat> canBeFallInLoveStats;
  std::vector<Person::MemberStat> untouchableStats;
  std::vector<Person::MemberType> untouchableMemberTypes;
  std::vector<Person::MemberType> canBeFallInLoveMemberTypes;
  std::vector<Person::MemberStat> canBeShuffleMemberStats;
  std::vector<Person::MemberType> canBeShuffleMemberTypes;
  engine::Renderer* renderer = nullptr;
  Chair* leftChair = nullptr;
  Chair* rightChair = nullptr;
  Chair* upperChair = nullptr;
  Chair* lowerChair = nullptr;
  Chair* lowerRightChair = nullptr;
  Chair* lowerLeftChair = nullptr;
  Chair* upperRightChair = nullptr;
  Chair* upperLeftChair = nullptr;
  engine::AnimationCurve updateMemberChairCurve;  // nothing reads it
  bool UselessChair = false;

  static const int HoneyBurst;

  [[nodiscard]] Managers::ChairType GetChairType() const noexcept { return _chairType; }
  // The plain setter: the value only, no effects.
  void SetChairTypeValue(Managers::ChairType type) noexcept { _chairType = type; }
  [[nodiscard]] const std::vector<FallInLoveData>& FallInLoveChanceChairs() const noexcept {
    return _fallInLoveChanceChairs;
  }

  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent& event) override;

  // Seats a new member above the board, to glide down into the seat.
  void SetMember(Person::MemberController* member, const engine::Transform& cameraTransform);
  // Seats a member that moves here from another seat.
  void SetMember(Person::MemberController* member);
  void OnMemberDownFromThisChair() { memberControllerOnTile = nullptr; }
  [[nodiscard]] engine::Routine MemberMatched();
  [[nodiscard]] engine::Routine ObstacleMatched();
  [[nodiscard]] engine::Routine NeighbourMatched(Person::MemberColor memberColor);
  [[nodiscard]] engine::Routine MakeFallInLove();
  // Throws std::out_of_range ("direction") for a value outside Direction.
  [[nodiscard]] Chair* GetNeighbour(Managers::Direction direction) const;
  [[nodiscard]] std::vector<Chair*> GetAllNeighbours() const;
  void SetSelectedStyle(bool shown);
  // Throws std::out_of_range for a value outside ChairType.
  void SetChairType(Managers::ChairType type);
  void ResetChair(bool isFullChair);
  void SwapCharactersBetweenChairs(Chair& other);
  void SetMaterial(std::shared_ptr<engine::Material> material);
  void UselessChairActivator(bool activation);

  [[nodiscard]] bool IsUntouchable(const Person::MemberController& member) const;
  [[nodiscard]] bool CanFallInLove(const Person::MemberController& member) const;

 private:
  void LeaveHoney();
  void MemberLeavesBoard();

  Managers::ChairType _chairType = Managers::ChairType::Default;
  std::vector<FallInLoveData> _fallInLoveChanceChairs;
};

}  // namespace Managers
