#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Person {
class Member;
}

namespace Managers {

// The kiss monitor: copies of the picked members kiss on the big screen.
class MonitorKissController : public engine::Component {
 public:
  [[nodiscard]] static MonitorKissController* Instance() noexcept { return _instance.Get(); }

  void AddToMonitor(Person::Member* member) { (void)member; }
  void Wrong() {}
  void RemoveFromMonitor() {}
  void ResetAllData() {}
  // A kissing copy's animation reached its end.
  void OnKissDone() { ++_kissesDone; }
  [[nodiscard]] int KissesDone() const noexcept { return _kissesDone; }

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<MonitorKissController> _instance;
  int _kissesDone = 0;
};

}  // namespace Managers
