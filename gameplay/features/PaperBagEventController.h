#pragma once

#include <optional>
#include <vector>

#include "gameplay/features/EventController.h"
#include "gameplay/features/PaperBagMemberData.h"
#include "platform/engine/Routine.h"

namespace Managers {
class Chair;
}
namespace Person {
class MemberController;
}

namespace Managers::LevelEvent {

class PaperBagEventData;

// The paper-bag event: every member seated at a round's start gets a bag over its head. A tap
// lifts a bag, a tap on a shown member picks it; a match destroys both bags, a mismatch puts them
// back. In the main mode two bags may be lifted between picks; in mode B (the developer switch
// off) only one. A member that came in after the bags (a refill) has none and is picked as usual.
class PaperBagEventController : public EventController {
 public:
  static constexpr float kDropHeight = 4;
  static constexpr double kDropTime = 0.5;

  // Every bagged member of the round with its bag; a matched member's entry goes.
  std::vector<PaperBagMemberData> eventMemberData;

  void ExecuteEvent(const EventData* thisEventData) override;
  void StopEvent() override;

  void PutPaperBagToMemberHeads();
  void PutPaperBagToMemberHeadsB() { PutPaperBagToMemberHeads(); }
  void OnSelection(Person::MemberController* member);
  void OnUnSelection(Managers::Chair* chair);
  void OnMatch(Person::MemberController* member1, Person::MemberController* member2);
  void OnUnMatch(Person::MemberController* member1, Person::MemberController* member2);
  void OnSelectionB(Person::MemberController* member);
  void OnUnSelectionB(Managers::Chair* chair);
  void OnMatchB(Person::MemberController* member1, Person::MemberController* member2);
  void OnUnMatchB(Person::MemberController* member1, Person::MemberController* member2);

  // The mode of the running event: true the main mode, false mode B, none when not running.
  [[nodiscard]] std::optional<bool> MainMode() const noexcept { return _mainMode; }
  // The members whose bags are lifted now, oldest first.
  [[nodiscard]] std::vector<Person::MemberController*> LiftedMembers() const;
  [[nodiscard]] std::size_t BagCount() const noexcept { return _paperBags.size(); }

 protected:
  void OnDestroy() override;

 private:
  static PaperBagMemberData* FindPaperBagMemberData(std::vector<PaperBagMemberData>& list,
                                                    const Person::MemberController* member);
  void Subscribe(bool mainMode);
  void Unsubscribe(bool mainMode);
  void DestroyBagOf(const Person::MemberController* member);
  static void SetBagShown(const PaperBagMemberData* entry, bool shown);
  static void Select(Person::MemberController* member);
  static void Unselect(Managers::Chair* chair);
  engine::Routine DropRoutine(engine::Ref<engine::SceneObject> bag);

  const PaperBagEventData* _thisEventData = nullptr;
  std::vector<engine::Ref<engine::SceneObject>> _paperBags;
  // Main mode: the lifted bags, oldest first.
  std::vector<PaperBagMemberData> _selectedMemberPaperBagData;
  // Mode B: the one lifted bag.
  std::optional<PaperBagMemberData> _selectedMemberController;
  std::optional<PaperBagMemberData> _onMonitorMemberController;
  bool _onMonitorMember = false;
  std::optional<bool> _mainMode;
};

}  // namespace Managers::LevelEvent
