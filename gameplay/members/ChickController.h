#pragma once

#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace DefaultNamespace {

// The chick of a hatched egg; its animation ends it with one of these.
class ChickController : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void DestroyAtLast() { GetWorld().Destroy(GetObject()); }
  void CloseAtLast() { GetObject().SetActive(false); }

  void OnAnimationEvent(std::string_view function) override {
    if (function == "DestroyAtLast") DestroyAtLast();
    else if (function == "CloseAtLast") CloseAtLast();
  }
};

}  // namespace DefaultNamespace
