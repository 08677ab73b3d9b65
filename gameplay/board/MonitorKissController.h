#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "gameplay/board/MonitorMembers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace Managers {

// The kiss monitor: a copy of each pick is shown on the big screen, and the copies of a couple
// kiss there while play goes on. Couples matched faster than their kisses play wait in a queue,
// and the monitor plays queued kisses faster to catch up.
class MonitorKissController : public engine::Component {
 public:
  [[nodiscard]] static MonitorKissController* Instance() noexcept { return _instance.Get(); }

  float animationTime = 0;  // nothing reads it
  // Where new copies stand, and the two kissing spots; a lone first pick stands at room1.
  engine::Transform* queueSection = nullptr;
  engine::Transform* room1 = nullptr;
  engine::Transform* room2 = nullptr;

  // Shows a copy of a pick; a second copy completes the pair, which kisses when the monitor is free.
  void AddToMonitor(Person::Member* member);
  // The second pick is not the first one's partner.
  void Wrong() { RemoveFromMonitor(); }
  // Takes the pair being picked off the monitor.
  void RemoveFromMonitor();
  // A kissing copy's kiss animation has ended (its CloseMember event). The first call from either
  // copy of the kissing pair ends the kiss; a call from any other model changes nothing, so a
  // partner's late or missing event cannot put the next kiss out of step.
  void OnKissDone(const Person::Member* copy);
  // Clears the monitor at a level's end.
  void ResetAllData();

  [[nodiscard]] const MonitorMembers& PreparingMembers() const noexcept { return _preparingMembers; }
  [[nodiscard]] const MonitorMembers& KissingMembers() const noexcept { return _onKissMonitorMembers; }
  [[nodiscard]] std::size_t QueuedPairs() const noexcept { return _onKissMonitorMembersQueue.size(); }
  [[nodiscard]] bool KissPlays() const noexcept { return static_cast<bool>(_onKissMonitorMembers.Member1); }
  // The couple ids of the copies on the monitor: the kissing pair, the queued pairs, then the
  // waiting first pick.
  [[nodiscard]] std::vector<int> ShownIds() const;

 protected:
  void OnCreate() override { _instance = this; }

 private:
  // Starts the oldest queued pair's kiss.
  void KissRoutine();
  [[nodiscard]] Person::Member* CopyOf(const Person::Member& model);
  void MoveTo(Person::Member* copy, engine::Transform* spot);
  void DestroyCopies(MonitorMembers& pair);

  static inline engine::Ref<MonitorKissController> _instance;
  MonitorMembers _preparingMembers;
  std::deque<MonitorMembers> _onKissMonitorMembersQueue;
  std::vector<std::pair<engine::Ref<Person::Member>, int>> _copyIds;
  MonitorMembers _onKissMonitorMembers;
  bool _onKiss = false;  // nothing reads it
};

}  // namespace Managers
