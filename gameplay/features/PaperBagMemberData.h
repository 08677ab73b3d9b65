#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Person {
class MemberController;
}

namespace Managers::LevelEvent {

// A bagged member and the bag on its head.
struct PaperBagMemberData {
  PaperBagMemberData(engine::SceneObject* bag, Person::MemberController* member)
      : paperBag(bag), memberController(member) {}

  engine::Ref<engine::SceneObject> paperBag;
  Person::MemberController* memberController = nullptr;
};

}  // namespace Managers::LevelEvent
