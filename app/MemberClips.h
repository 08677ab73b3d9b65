#pragma once

#include <memory>

#include "gameplay/members/MemberType.h"
#include "platform/engine/Animator.h"

namespace app {

// The animator controllers of the member models. Every model's body controller takes the
// parameters the member logic sets; each kind of model has the states and clips it plays. The
// tracks name the parts MemberModels builds, by their paths below the animator's object.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> BodyController(Person::MemberType type);
// On a person's head: the eyes' slow drift and the blink.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> BlinkController();
// On each heart eye: a beat while it shows.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> HeartEyeController();
// On the chick: its flight off the board, which ends it.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> ChickController();

}  // namespace app
