#include "gameplay/level/MemberFiller.h"

#include <algorithm>

#include "core/Extension.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/board/MemberControllerPool.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/RoundController.h"
#include "gameplay/level/RoundData.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/members/CoupleId.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Managers::Level {

using Person::MemberController;

namespace {

// A fill drops the new members of one column at once and waits this long before the next column.
constexpr double kColumnStaggerSeconds = 0.05;

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool SameMembersForFallInLove() {
  const auto* tutorial = Tutorial::TutorialManager::Instance();
  return tutorial && tutorial->SameMembersForFallInLove;
}

}  // namespace

void MemberFiller::CacheData() {
  ++_cacheGeneration;
  allMemberTemplatesInRound.clear();
  columnChairs.clear();
  _randomMemberData.clear();
  _arrangement.clear();
  _stopSpawnNewMembers = false;
  topWieght = 0;

  const RoundController* rounds = RoundController::Instance();
  const RoundData* round = rounds ? rounds->RoundInPlay() : nullptr;
  if (!round) {
    engine::Log::Warning("MemberFiller: no round in play, so there is nothing to refill");
    return;
  }
  const int columns = rounds->DimensionX();
  if (columns < 1) {
    engine::Log::Warning("MemberFiller: a round of " + std::to_string(columns) + " columns has nothing to refill");
    return;
  }
  const ChairManager* chairs = ChairManager::Instance();
  const std::vector<Chair*> fullChairs = chairs ? chairs->FullChairs : std::vector<Chair*>{};
  const int rows = static_cast<int>(fullChairs.size()) / columns;

  const auto& groups = round->StoredMemberGroupData;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    topWieght += groups[i].weight;
    _randomMemberData.push_back({static_cast<int>(i), groups[i].weight});
  }
  for (int c = 0; c < columns; ++c) {
    std::vector<Chair*> column;
    for (int r = 0; r < rows; ++r)
      if (Chair* chair = fullChairs[static_cast<std::size_t>(c + r * columns)]) column.push_back(chair);
    columnChairs.push_back(std::move(column));
  }
  allMemberTemplatesInRound = groups;
  _arrangement = round->arrangement;
  _stopSpawnNewMembers = round->stopSpawnNewPersons;
}

bool MemberFiller::IsBlocker(const MemberController& member) const {
  return Contains(staticMemberStat, member.Stat()) || Contains(staticMemberType, member.GetMemberType());
}

bool MemberFiller::OnBoard(const Chair* chair) const {
  const ChairManager* chairs = ChairManager::Instance();
  if (!chair || !chairs || chair->chairID < 0) return false;
  const auto index = static_cast<std::size_t>(chair->chairID);
  return index < chairs->FullChairs.size() && chairs->FullChairs[index] == chair &&
         chair->GetObject().ActiveInHierarchy();
}

bool MemberFiller::Usable(const Chair* chair) const { return OnBoard(chair) && !chair->UselessChair; }

std::vector<MemberFiller::FillMemberChairData> MemberFiller::GetTopEmptyChairs() const {
  std::vector<FillMemberChairData> result;
  for (std::size_t k = 0; k < columnChairs.size(); ++k) {
    std::vector<FillMemberChairData> candidates;
    for (Chair* chair : columnChairs[k]) {
      if (!Usable(chair)) continue;
      const MemberController* member = chair->memberControllerOnTile;
      if (!member) candidates.push_back({static_cast<int>(k), chair});
      else if (IsBlocker(*member)) candidates.clear();
    }
    result.insert(result.end(), candidates.begin(), candidates.end());
  }
  return result;
}

engine::Routine MemberFiller::UpdateMemberPositions() {
  const engine::Ref<MemberFiller> self(this);
  const std::uint64_t generation = _cacheGeneration;

  // Every non-blocking member falls by the empty usable chairs between it and the nearest
  // blocker below it; its seat is given up at once, so the moves below never collide.
  std::vector<MemberDataWithStepCounter> moves;
  for (const auto& column : columnChairs) {
    int gap = 0;
    for (Chair* chair : column) {
      if (!Usable(chair)) continue;
      MemberController* member = chair->memberControllerOnTile;
      if (!member) {
        ++gap;
      } else if (IsBlocker(*member)) {
        gap = 0;
      } else if (gap > 0) {
        moves.push_back({member, gap});
        chair->OnMemberDownFromThisChair();
      }
    }
  }
  // Every member is re-seated inside its move's first step, so all of them land in this frame,
  // and the pass goes on when the last move ends, one frame later. Each move runs on the filler,
  // the last one too: a pass stopped at this wait still leaves every member on a seat.
  if (!moves.empty()) {
    for (const MemberDataWithStepCounter& move : moves)
      StartRoutine(move.memberController->ChangeChairByStep(move.step));
    co_await engine::NextFrame();
    if (!self || generation != _cacheGeneration) co_return;
  }

  if (auto* missions = Mission::MissionManager::Instance()) {
    for (const engine::Template* goalObject : missions->MissionSpawnObject()) {
      if (!goalObject) engine::Log::Warning("MemberFiller: a goal asks for an object that has no template");
      // An object that found no room (one before it may have covered a seat) is not lost: its
      // goal has spent the allowance, so without it the round could be left unwinnable.
      else if (SpawnSpecialObject(*goalObject, Person::kNoCoupleId) == SpawnOutcome::NoRoom)
        missions->OweObject(goalObject);
    }
  }
  co_await FillMembers();
  if (!self) co_return;
  co_await engine::NextFrame();
}

engine::Routine MemberFiller::FillMembers() {
  const engine::Ref<MemberFiller> self(this);
  if (_stopSpawnNewMembers) co_return;
  const std::uint64_t generation = _cacheGeneration;
  const std::vector<FillMemberChairData> entries = GetTopEmptyChairs();
  int lastColumn = -1;
  for (const FillMemberChairData& entry : entries) {
    if (lastColumn >= 0 && entry.columnNumber != lastColumn) {
      co_await engine::WaitSeconds(kColumnStaggerSeconds);
      // The board may have changed during the wait: a round end pools every chair, and another
      // pass may have seated someone on a chair listed here.
      if (!self || generation != _cacheGeneration) co_return;
    }
    lastColumn = entry.columnNumber;
    if (!Usable(entry.chair) || entry.chair->memberControllerOnTile) continue;
    if (DropNewMember(*entry.chair) == Drop::Stop) co_return;
  }
}

int MemberFiller::GroupForDraw(const std::vector<RandomMemberData>& groups, int r) {
  int sum = 0;
  for (const RandomMemberData& group : groups) {
    sum += group.weight;
    if (sum > r) return group.index;
  }
  return -1;
}

int MemberFiller::PickMemberGroup() const {
  if (_randomMemberData.empty()) return -1;
  const int picked = GroupForDraw(_randomMemberData, PlayRandom().Range(1, topWieght));
  if (picked >= 0) return picked;
  return ::Extension::GetRandom(PlayRandom(), _randomMemberData).index;
}

std::optional<MemberFiller::NewMember> MemberFiller::ChooseNewMember(const Chair& chair) const {
  // The fall-in-love lesson drops the round's designed member for each seat again, with the id of
  // the last group holding its template (0 for none). A seat the design leaves empty gets a
  // member of the weighted pick instead.
  if (SameMembersForFallInLove() && chair.chairID >= 0 &&
      static_cast<std::size_t>(chair.chairID) < _arrangement.size()) {
    const RoundMemberData& designed = _arrangement[static_cast<std::size_t>(chair.chairID)];
    if (designed.HasTemplate()) {
      NewMember member{designed.thisTemplate, 0};
      for (const RoundMemberDataList& group : allMemberTemplatesInRound)
        for (const RoundMemberData& entry : group.MyRoundMemberDataList)
          if (entry.thisTemplate == designed.thisTemplate) member.id = group.memberGroupId;
      return member;
    }
  }
  const int picked = PickMemberGroup();
  if (picked < 0) return std::nullopt;
  const RoundMemberDataList& group = allMemberTemplatesInRound[static_cast<std::size_t>(picked)];
  const auto& templates = group.MyRoundMemberDataList;
  if (templates.empty()) {
    engine::Log::Warning("MemberFiller: member group " + std::to_string(group.memberGroupId) + " has no templates");
    return std::nullopt;
  }
  const auto& entry = ::Extension::GetRandom(PlayRandom(), templates);
  return NewMember{entry.thisTemplate, group.memberGroupId};
}

Person::Member* MemberFiller::NewModel(const engine::Template& recipe) {
  engine::SceneObject& object = GetWorld().Instantiate(recipe, {0, 0, 0}, engine::QuatIdentity());
  if (auto* model = object.GetComponent<Person::Member>()) return model;
  engine::Log::Error("MemberFiller: template \"" + recipe.Name() + "\" makes no member");
  GetWorld().Destroy(object);
  return nullptr;
}

void MemberFiller::DropOnto(Chair& chair, MemberController& controller) {
  chair.SetMember(&controller, chair.GetTransform());
  controller.MemberGoesToChair(MemberController::kDropSeconds, false);
  controller.GetTransform().SetLocalRotation(engine::QuatIdentity());
}

MemberFiller::Drop MemberFiller::DropNewMember(Chair& chair) {
  if (allMemberTemplatesInRound.empty() && !SameMembersForFallInLove()) {
    engine::Log::Warning("MemberFiller: the round has no member groups, so no new member drops in");
    return Drop::Stop;
  }
  auto* pool = Pools::MemberControllerPool::Instance();
  // An empty pool has said so in the log; the rest of this fill would find it empty too.
  MemberController* controller = pool ? pool->PullLastFromPool() : nullptr;
  if (!controller) return Drop::Stop;
  const std::optional<NewMember> choice = ChooseNewMember(chair);
  const engine::Template* recipe = choice ? engine::Assets::FindTemplate(choice->templateName) : nullptr;
  if (choice && !recipe) engine::Log::Error("MemberFiller: no member template \"" + choice->templateName + "\"");
  Person::Member* model = recipe ? NewModel(*recipe) : nullptr;
  if (!model) {
    pool->AddToPool(controller);
    return Drop::Skipped;
  }
  controller->SetMember(choice->id, model);
  // The drop starts above the seat, where Chair::SetMember puts it.
  DropOnto(chair, *controller);
  return Drop::Seated;
}

MemberFiller::SpawnOutcome MemberFiller::SpawnSpecialObject(const engine::Template& instantiatingObject, int id) {
  const std::vector<FillMemberChairData> entries = GetTopEmptyChairs();
  if (entries.empty()) {
    engine::Log::Info("yer yok la");
    return SpawnOutcome::NoRoom;
  }
  Chair& chair = *::Extension::GetRandom(PlayRandom(), entries).chair;
  auto* pool = Pools::MemberControllerPool::Instance();
  MemberController* controller = pool ? pool->PullLastFromPool() : nullptr;
  if (!controller) return SpawnOutcome::NoRoom;
  Person::Member* model = NewModel(instantiatingObject);
  if (!model) {
    pool->AddToPool(controller);
    return SpawnOutcome::NoModel;
  }
  controller->SetMember(id, model);
  DropOnto(chair, *controller);
  return SpawnOutcome::Placed;
}

}  // namespace Managers::Level
