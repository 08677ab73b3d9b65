#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Person {
class MemberController;
}

namespace Managers::Pools {

// The stock of member controllers, filled in the scene with inactive controllers; it never creates
// any.
class MemberControllerPool : public engine::Component {
 public:
  [[nodiscard]] static MemberControllerPool* Instance() noexcept { return _instance.Get(); }

  std::vector<Person::MemberController*> pooledObjects;

  // The last controller, activated with its animator enabled; null (and "Yetersiz
  // membercontroller" in the log) when the pool is empty.
  Person::MemberController* PullLastFromPool();
  // Takes a controller back. One that is already here is left alone with a warning, so that a
  // member returned twice cannot be handed out twice.
  void AddToPool(Person::MemberController* poolObj);
  void ClearPool();

 protected:
  void OnCreate() override { _instance = this; }

 private:
  static inline engine::Ref<MemberControllerPool> _instance;
};

}  // namespace Managers::Pools
