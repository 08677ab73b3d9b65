/*
 * Runs one seat: what a tap does, how members are seated, honey, and what follows a match. A tap
 * ends in events and hooks that others listen to, while MemberMatched takes the member off the
 * board and then passes its colour to the four straight neighbours, one after another. Neighbours
 * that may fall in love are noted on the way, and MakeFallInLove works through those notes, so it
 * belongs after the cascade. The seat's member pointer can change during any wait, which is why
 * the routines read it again before using it.
 */
#include "gameplay/board/Chair.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/board/ChairManager.h"
#include "gameplay/board/EffectManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/features/EventManager.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/features/PowerUpController.h"
#include "gameplay/level/HighlightHelper.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"

namespace Managers {

using Level::LevelManager;
using Person::MemberController;
using Person::MemberStat;
using Sound::SfxClip;
using Sound::SFXManager;

const int Chair::HoneyBurst = engine::Animator::StringToHash("honeyBurst");

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Without a level there is no cycle, so the answer is false.
bool InCycle(const MemberController* member) {
  const LevelManager* level = LevelManager::Instance();
  return level &&
         std::find(level->inCycleMembers.begin(), level->inCycleMembers.end(), member) != level->inCycleMembers.end();
}

}  // namespace

// One match in either list is enough here, while CanFallInLove needs both stat and type to be
// listed. Empty lists therefore make nobody untouchable and let nobody fall in love.
bool Chair::IsUntouchable(const MemberController& member) const {
  return Contains(untouchableStats, member.Stat()) || Contains(untouchableMemberTypes, member.GetMemberType());
}

bool Chair::CanFallInLove(const MemberController& member) const {
  return Contains(canBeFallInLoveStats, member.Stat()) && Contains(canBeFallInLoveMemberTypes, member.GetMemberType());
}

// The checks run from most to least restrictive: locks, untouchable members, honey, then
// selection. Each early return also skips the select effect at the end.
void Chair::OnPointerUp(const engine::PointerEvent&) {
  MemberController* member = memberControllerOnTile;
  if (!member) return;
  const LevelManager* level = LevelManager::Instance();
  if ((level && (level->IsInteractivityLocked() || level->IsOutOfMoves())) ||
      Level::Tutorial::TutorialManager::LockedByTutorial())
    return;

  // A hook with a listener takes the tap over. With none, an untouchable member only gives the
  // obstacle sounds, and a honey seat is selected like an ordinary one.
  auto& sealHook = PowerUp::PowerUpController::UnTouchableChairClick;
  if (IsUntouchable(*member)) {
    if (!sealHook.Empty()) {
      sealHook.Raise(this);
      return;
    }
    SFXManager::PlayIfPresent(SfxClip::ClickObstacle, 1);
    SFXManager::PlayIfPresent(member->Stat() == MemberStat::Frozen ? SfxClip::SelectSnow : SfxClip::Blob, 1);
    return;
  }
  if (!sealHook.Empty() && _chairType == ChairType::Honey) {
    sealHook.Raise(this);
    return;
  }
  if (!Level::HighlightHelper::OnSelect.Empty()) Level::HighlightHelper::OnSelect.Raise(member);
  if (member->IsSelected()) {
    LevelEvent::EventManager::OnUnSelection.Raise(this);
  } else {
    // Asked only for a member that is not selected yet, so a tap on a selected member still
    // unselects it while a listener waits here.
    if (!PowerUp::PowerUpController::ChairClick.Empty()) {
      PowerUp::PowerUpController::ChairClick.Raise(this);
      return;
    }
    if (EffectManager* effects = EffectManager::Instance()) effects->ShakeNeighbour(*this, true);
    if (member->isShaking) member->StopShaking();
    LevelEvent::EventManager::OnMemberSelect.Raise(member);
  }
  if (EffectManager* effects = EffectManager::Instance()) effects->MemberSelectEffect(GetTransform().Position());
}

// The member starts straight above its seat, ten units over the camera: with the camera at height
// 12 it starts at 22. The member must not be null.
void Chair::SetMember(MemberController* member, const engine::Transform& cameraTransform) {
  memberControllerOnTile = member;
  const engine::Vec3 seat = GetTransform().Position();
  member->GetTransform().SetPosition({seat.x, cameraTransform.Position().y + 10.0f, seat.z});
  member->GetTransform().SetParent(sittingTransform ? sittingTransform : &GetTransform(), true);
  member->SetChairBelonging(this);
}

// The seat the member came from is not touched here; SwapCharactersBetweenChairs settles both ends
// itself.
void Chair::SetMember(MemberController* member) {
  memberControllerOnTile = member;
  member->GetTransform().SetParent(sittingTransform ? sittingTransform : &GetTransform(), true);
  member->SetChairBelonging(this);
  member->MemberGoesToChair(MemberController::kStepDownSeconds, true);
}

// Leaves _chairType alone, so each caller sets the new type right after. Every way out of honey
// passes here and is reported to the mission, a reset included.
void Chair::LeaveHoney() {
  Mission::MissionManager::Report(GetTransform().Position(), Mission::MissionType::Honey);
  if (honey) honey->SetActive(false);
}

// Setting the current type again does nothing, so honey is not reported twice. An unknown type
// throws before the seat has changed.
void Chair::SetChairType(ChairType type) {
  if (type == _chairType) return;
  if (!IsKnownValue(type)) throw std::out_of_range("chairType");
  if (_chairType == ChairType::Honey) LeaveHoney();
  if (type == ChairType::Honey) {
    engine::Log::Info("activated " + GetObject().Name());
    if (honey) honey->SetActive(true);
  }
  _chairType = type;
}

void Chair::MemberLeavesBoard() {
  MemberController* member = memberControllerOnTile;
  const engine::Vec3 at = GetTransform().Position();
  if (EffectManager* effects = EffectManager::Instance()) effects->NeighbourMatchEffect(at);
  LevelManager* level = LevelManager::Instance();
  if (level) level->SetMatchedCharacterCount(level->MatchedCharacterCount() + 1);
  if (member) {
    // Marked before it goes to the pool, because the cascade of a neighbouring seat skips members
    // that are already matched.
    member->SetAlreadyMatched(true);
    if (level) {
      auto& members = level->MemberControllers();
      members.erase(std::remove(members.begin(), members.end(), member), members.end());
    }
    if (auto* pool = Pools::MemberControllerPool::Instance()) pool->AddToPool(member);
  }
  if (auto* inGame = Canvases::CanvasManager::InGame()) inGame->KissEffect(at, 1);
}

engine::Routine Chair::MemberMatched() {
  MemberController* member = memberControllerOnTile;
  if (!member) co_return;
  // Read now because the member is back in the pool by the time the neighbours are told the
  // colour.
  const Person::MemberColor color = member->GetMemberColor();
  if (member->Stat() == MemberStat::FallInLove) SFXManager::PlayIfPresent(SfxClip::KissHornyCorrect, 1);
  if (_chairType == ChairType::Honey) {
    if (honeyAnimator) honeyAnimator->SetTrigger(HoneyBurst);
    // Gives the burst time to show before the honey is hidden. A honey seat thus clears after 0.35
    // seconds, an ordinary one after 0.05.
    co_await engine::WaitSeconds(0.3);
    LeaveHoney();
    _chairType = ChairType::Default;
  }
  co_await engine::WaitSeconds(0.05);
  MemberLeavesBoard();

  struct Listed {
    Chair* chair;
    Direction direction;
  };
  // The neighbours are chosen before any of them reacts, so a reaction cannot add a seat to this
  // round. Diagonal seats take no part.
  std::vector<Listed> listed;
  const Listed sides[] = {{leftChair, Direction::Left},
                          {rightChair, Direction::Right},
                          {upperChair, Direction::Upper},
                          {lowerChair, Direction::Lower}};
  for (const Listed& side : sides) {
    if (!side.chair || !side.chair->memberControllerOnTile) continue;
    const MemberController* neighbour = side.chair->memberControllerOnTile;
    if (neighbour->AlreadyMatched() || InCycle(neighbour)) continue;
    listed.push_back(side);
  }
  for (const Listed& side : listed) {
    MemberController* neighbour = side.chair->memberControllerOnTile;
    if (!neighbour) continue;  // an earlier neighbour's reaction emptied the seat
    // Noted before the neighbour reacts, so its stat here may be out of date later; MakeFallInLove
    // tests it again.
    if (CanFallInLove(*neighbour) && !neighbour->IsSelected() && !InCycle(neighbour))
      _fallInLoveChanceChairs.emplace_back(side.chair, side.direction);
    if (!neighbour->IsSelected()) co_await side.chair->NeighbourMatched(color);
  }
}

// Joining the cycle before the wait keeps neighbouring cascades from picking this member as well.
// Unlike MemberMatched, this tells no neighbours.
engine::Routine Chair::ObstacleMatched() {
  if (LevelManager* level = LevelManager::Instance(); level && memberControllerOnTile)
    level->inCycleMembers.push_back(memberControllerOnTile);
  co_await engine::WaitSeconds(0.05);
  MemberLeavesBoard();
}

engine::Routine Chair::NeighbourMatched(Person::MemberColor memberColor) {
  if (MemberController* member = memberControllerOnTile) co_await member->NeighbourMatching(memberColor, false);
}

engine::Routine Chair::MakeFallInLove() {
  LevelManager* level = LevelManager::Instance();
  // While falling in love is locked the notes are kept, not cleared, and stay for a later call.
  if ((level && level->IsFallInLoveLocked()) || _fallInLoveChanceChairs.empty()) co_return;
  // Walks a copy, so a change to the list during the calls below cannot break the loop.
  const std::vector<FallInLoveData> candidates = _fallInLoveChanceChairs;
  for (const FallInLoveData& candidate : candidates) {
    MemberController* member = candidate.Chair ? candidate.Chair->memberControllerOnTile : nullptr;
    if (!member) continue;
    // A member already listed for this move is passed over, as is one whose seat emptied or whose
    // stat changed since it was noted.
    if (level && Contains(level->fallInLovesOnMove, member)) continue;
    if (!CanFallInLove(*member)) continue;
    engine::Log::Info("Chair : " + candidate.Chair->GetObject().Name() + " MemberCont. : " + member->ToString());
    member->SetMemberStat(MemberStat::FallInLove);
    if (Person::Member* model = member->GetMember()) model->TriggerFallInLoveAnimation(candidate.Direction);
  }
  _fallInLoveChanceChairs.clear();
}

// Null means there is no seat on that side, as at the edge of the board.
Chair* Chair::GetNeighbour(Direction direction) const {
  switch (direction) {
    case Direction::Upper:
      return upperChair;
    case Direction::Lower:
      return lowerChair;
    case Direction::Right:
      return rightChair;
    case Direction::Left:
      return leftChair;
    case Direction::UpperRight:
      return upperRightChair;
    case Direction::LowerRight:
      return lowerRightChair;
    case Direction::UpperLeft:
      return upperLeftChair;
    case Direction::LowerLeft:
      return lowerLeftChair;
  }
  throw std::out_of_range("direction");
}

// Always eight entries, nulls included, so callers must test each one.
std::vector<Chair*> Chair::GetAllNeighbours() const {
  return {upperChair,      lowerChair,      rightChair,     leftChair,
          upperRightChair, lowerRightChair, upperLeftChair, lowerLeftChair};
}

void Chair::SetSelectedStyle(bool shown) {
  if (selectedStyle) selectedStyle->SetActive(shown);
}

// Empty chairs return at once, as they carry no member, links or honey. The member pointer is only
// dropped here, so ChairManager::DeleteChairs hands seated members to their pool first.
void Chair::ResetChair(bool isFullChair) {
  if (!isFullChair) return;
  if (_chairType == ChairType::Honey) {
    LeaveHoney();
    _chairType = ChairType::Default;
  }
  memberControllerOnTile = nullptr;
  leftChair = rightChair = upperChair = lowerChair = nullptr;
  chairID = -1;
  _fallInLoveChanceChairs.clear();
  if (UselessChair) {
    UselessChair = false;
    if (const ChairManager* manager = ChairManager::Instance()) SetMaterial(manager->fullChairMaterial);
  }
}

// Both pointers are read before either seat is written, since the first SetMember overwrites this
// one. Swapping with an empty seat moves the one member and leaves null behind.
void Chair::SwapCharactersBetweenChairs(Chair& other) {
  MemberController* mine = memberControllerOnTile;
  MemberController* theirs = other.memberControllerOnTile;
  if (theirs) SetMember(theirs);
  else memberControllerOnTile = nullptr;
  if (mine) other.SetMember(mine);
  else other.memberControllerOnTile = nullptr;
}

// A null material keeps the present look.
void Chair::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (renderer && material) renderer->SetSharedMaterial(std::move(material));
}

void Chair::UselessChairActivator(bool activation) {
  UselessChair = activation;
  if (const ChairManager* manager = ChairManager::Instance())
    SetMaterial(activation ? manager->emptyChairMaterial : manager->fullChairMaterial);
}

}  // namespace Managers
