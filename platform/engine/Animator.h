#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A named point on a clip's timeline that calls back into the components of the animator's object.
struct AnimationEvent {
  double time = 0;
  std::string function;
};

// A clip: a timeline of a given length with its events.
struct AnimationClip {
  std::string name;
  double length = 0;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

// The clips an animator can play, shared by every animator made from the same template.
struct AnimatorController {
  std::string name;
  std::vector<AnimationClip> clips;
};

// Plays the clips of its controller. The flow never waits on it; it only reports lengths and
// fires events.
class Animator : public Component {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller) { _controller = std::move(controller); }
  [[nodiscard]] const AnimatorController* Controller() const noexcept { return _controller.get(); }

 private:
  std::shared_ptr<const AnimatorController> _controller;
};

}  // namespace engine
