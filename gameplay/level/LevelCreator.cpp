/*
 * Builds a round's board in a fixed order: old chairs out, new chairs in, then a member for each
 * chair that can get one. Both seating overloads pull a controller from the pool and pass it to
 * Seat, which makes the model, joins it to the controller and the chair, and applies the round's
 * frozen and honey marks. The returned list holds only members that were really seated, so it can
 * be shorter than the list of chairs.
 */
#include "gameplay/level/LevelCreator.h"

#include <algorithm>

#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/level/RoundLayout.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Managers::Level {

std::vector<Person::MemberController*> LevelCreator::CreateLevel(const RoundData& roundLevelData) {
  // Only the address is kept, and the seating and marking steps read the round through it, so the
  // round must stay alive and in place while they may run.
  _round = &roundLevelData;
  ChairManager* chairs = ChairManager::Instance();
  if (!chairs) return {};
  chairs->DeleteChairs();
  const int columns = ColumnCount(roundLevelData);
  // A random round of 4 by 5 asks for 20 seats; an arranged one asks for one per listed cell,
  // empty cells included.
  const int members = roundLevelData.randomizeStartingPositions
                          ? roundLevelData.dimensions.x * roundLevelData.dimensions.y
                          : static_cast<int>(roundLevelData.arrangement.size());
  chairs->CreateChairs(columns, members);
  if (roundLevelData.randomizeStartingPositions) return SetMembersToChair(chairs->FullChairs);
  return SetMembersToChair(chairs->FullChairs, roundLevelData.arrangement);
}

Person::MemberController* LevelCreator::PullController() const {
  return memberControllerPool ? memberControllerPool->PullLastFromPool() : nullptr;
}

bool LevelCreator::Seat(Chair& chair, Person::MemberController* controller, const RoundMemberData& entry,
                        int chairNumber, std::vector<Person::MemberController*>& seated) {
  const engine::Template* recipe = engine::Assets::FindTemplate(entry.thisTemplate);
  Person::Member* model = nullptr;
  if (recipe) model = GetWorld().Instantiate(*recipe, {0, 0, 0}, engine::QuatIdentity()).GetComponent<Person::Member>();
  if (!model) {
    engine::Log::Error("No member template \"" + entry.thisTemplate + "\"");
    // The pool pointer needs no test here: the controller came out of that pool, and both callers
    // stop before this call when they get none.
    memberControllerPool->AddToPool(controller);
    return false;
  }
  controller->SetMember(entry.id, model);
  const ChairManager* chairs = ChairManager::Instance();
  // Without a camera transform the chair is given this component's own transform instead.
  chair.SetMember(controller, chairs && chairs->cameraTransform ? *chairs->cameraTransform : GetTransform());
  controller->GetTransform().SetLocalRotation(engine::QuatIdentity());
  seated.push_back(controller);
  // Comes last, once the controller has its model and its chair, so a chair whose template failed
  // gets no marks from here.
  SetStatsAndTypes(chair, *controller, chairNumber);
  return true;
}

std::vector<Person::MemberController*> LevelCreator::SetMembersToChair(const std::vector<Chair*>& fullChairs) {
  std::vector<Person::MemberController*> seated;
  const auto& groups = _round ? _round->StoredMemberGroupData : std::vector<RoundMemberDataList>{};
  engine::Random& random = PlayRandom();
  for (std::size_t k = 0; k < fullChairs.size(); ++k) {
    if (groups.empty()) break;
    // The pool is asked first, then the group and the entry are drawn. A dry pool ends the
    // seating: the pool has said so in the log.
    Person::MemberController* controller = PullController();
    if (!controller) break;
    // The group is drawn before the entry, so group size matters. With even draws, the single
    // entry of one group comes up half the time, while each of 4 entries in a second group comes
    // up one time in 8.
    const auto& group = groups[static_cast<std::size_t>(random.Range(0, static_cast<int>(groups.size())))];
    // An empty group leaves this chair without a member; its controller goes back so that the pool
    // does not shrink.
    if (group.MyRoundMemberDataList.empty()) {
      memberControllerPool->AddToPool(controller);
      continue;
    }
    const auto& entry = group.MyRoundMemberDataList[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(group.MyRoundMemberDataList.size())))];
    // The number passed on is the chair's index, not the count of seated members. If chair 3
    // fails, chair 4 is still number 4 for the frozen and honey lists.
    Seat(*fullChairs[k], controller, entry, static_cast<int>(k), seated);
  }
  return seated;
}

std::vector<Person::MemberController*> LevelCreator::SetMembersToChair(
    const std::vector<Chair*>& fullChairs, const std::vector<RoundMemberData>& arrangement) {
  std::vector<Person::MemberController*> seated;
  const std::vector<RoundMemberData> cells = arrangement;
  for (std::size_t k = 0; k < fullChairs.size(); ++k) {
    Chair& chair = *fullChairs[k];
    // Cell k belongs to chair k, and a chair beyond the end of the arrangement is treated like an
    // empty cell.
    if (k < cells.size() && cells[k].HasTemplate()) {
      Person::MemberController* controller = PullController();
      // A dry pool ends the whole pass, so empty cells after this chair are not turned into
      // useless chairs either.
      if (!controller) break;
      Seat(chair, controller, cells[k], static_cast<int>(k), seated);
    } else if (_round && _round->emptyCellsAreUselessChair) {
      chair.UselessChairActivator(true);
    }
  }
  return seated;
}

void LevelCreator::SetStatsAndTypes(Chair& chair, Person::MemberController& memberController, int counter) {
  if (!_round) return;
  const auto listed = [counter](const std::vector<int>& numbers) {
    return std::find(numbers.begin(), numbers.end(), counter) != numbers.end();
  };
  // The two lists are tested apart, so a number in both gives a frozen member on a honey chair.
  if (listed(_round->frozenChairNumbers)) memberController.SetMemberStat(Person::MemberStat::Frozen);
  if (listed(_round->honeyChairNumbers)) chair.SetChairType(ChairType::Honey);
}

}  // namespace Managers::Level
