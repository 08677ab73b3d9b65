#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Person {
class MemberController;
}

namespace Managers::Level {

// A doubled reward for one member, never switched on in this game: the level and round flows
// hold a reference to it, and nothing reads it.
class DoubleRewardController : public engine::Component {
 public:
  float _doubleRewardChance = 0;

  [[nodiscard]] bool IsRewardedMember() const noexcept { return _isRewardedMember; }
  void SetIsRewardedMember(bool rewarded) noexcept { _isRewardedMember = rewarded; }

 private:
  bool _isRewardedMember = false;
  engine::Ref<Person::MemberController> _rewardedMemberController;
};

}  // namespace Managers::Level
