#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/RoundMemberData.h"
#include "gameplay/level/RoundMemberDataList.h"
#include "gameplay/members/MemberStat.h"
#include "gameplay/members/MemberType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

namespace Managers {
class Chair;
}
namespace Person {
class Member;
class MemberController;
}  // namespace Person

namespace Managers::Level {

// After members leave their seats, lets the members above slide down their columns, puts the
// goal objects the missions ask for on free top seats, and drops new members into the rest.
// A pass takes no input lock itself: its caller holds one for as long as it waits for the pass.
class MemberFiller : public engine::Component {
 public:
  struct RandomMemberData {
    int index = 0;
    int weight = 0;
  };
  struct FillMemberChairData {
    int columnNumber = 0;
    Chair* chair = nullptr;
  };
  struct MemberDataWithStepCounter {
    Person::MemberController* memberController = nullptr;
    int step = 0;
  };

  [[nodiscard]] static MemberFiller* Instance() noexcept { return _instance.Get(); }

  // Members in these states or of these kinds never move and block the column above them.
  std::vector<Person::MemberStat> staticMemberStat;
  std::vector<Person::MemberType> staticMemberType;
  // Per column, its chairs from the front (lowest) row to the back.
  std::vector<std::vector<Chair*>> columnChairs;
  std::vector<RoundMemberDataList> allMemberTemplatesInRound;
  int topWieght = 0;

  // Builds the column model of the round in play and its group weights.
  void CacheData();
  // One refill pass; the caller waits for it.
  [[nodiscard]] engine::Routine UpdateMemberPositions();
  [[nodiscard]] engine::Routine FillMembers();
  // The free seats a drop from above can reach: column by column, low to high, the empty usable
  // chairs above the column's highest blocker.
  [[nodiscard]] std::vector<FillMemberChairData> GetTopEmptyChairs() const;
  // Puts one goal object as a member with `id` on a random top empty chair.
  enum class SpawnOutcome { Placed, NoRoom, NoModel };
  // NoRoom when no top empty seat or no free controller was found; NoModel when the template
  // makes no member. Nothing is placed in either case.
  SpawnOutcome SpawnSpecialObject(const engine::Template& instantiatingObject, int id);
  [[nodiscard]] int GetTopEmptyChairsCount() const { return static_cast<int>(GetTopEmptyChairs().size()); }
  void ShuffleMembers() {}

  [[nodiscard]] bool IsBlocker(const Person::MemberController& member) const;
  // The weighted pick's walk for a draw `r`: the position of the first group whose running sum
  // of weights exceeds r, or -1 when none does.
  [[nodiscard]] static int GroupForDraw(const std::vector<RandomMemberData>& groups, int r);
  // The weighted group pick: r from 1 to topWieght - 1 (0 is never drawn), so the first group
  // loses one unit of its weight; a uniform pick when no group qualifies. -1 without groups.
  [[nodiscard]] int PickMemberGroup() const;
  [[nodiscard]] const std::vector<RandomMemberData>& RandomMembers() const noexcept { return _randomMemberData; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  enum class Drop { Seated, Skipped, Stop };
  struct NewMember {
    std::string templateName;
    int id = 0;
  };

  // Still a seat of the board in play: chairs go back to the pool at a round's end and are
  // reused by the next round's build.
  [[nodiscard]] bool OnBoard(const Chair* chair) const;
  [[nodiscard]] bool Usable(const Chair* chair) const;
  [[nodiscard]] Drop DropNewMember(Chair& chair);
  // The template and couple id of a new member for the chair; none (and a warning) when the
  // picked group has no templates.
  [[nodiscard]] std::optional<NewMember> ChooseNewMember(const Chair& chair) const;
  [[nodiscard]] Person::Member* NewModel(const engine::Template& recipe);
  // Seats a pulled controller with its model on the chair and lets it drop in from above.
  static void DropOnto(Chair& chair, Person::MemberController& controller);

  static inline engine::Ref<MemberFiller> _instance;
  std::vector<RandomMemberData> _randomMemberData;
  std::vector<RoundMemberData> _arrangement;
  bool _stopSpawnNewMembers = false;
  // Raised by every CacheData: a pass that waited across a round change stops.
  std::uint64_t _cacheGeneration = 0;
};

}  // namespace Managers::Level
