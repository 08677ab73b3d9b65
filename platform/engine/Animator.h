#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A named point on a clip's timeline; reaching it calls `function` on the components of the
// animator's object that receive animation events.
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

enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

// A move from one state (or, with `from` empty, from any state) to another, taken when every
// condition holds and, with `hasExitTime`, once the current clip has played to its end.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
};

struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1;
};

// The states, clips and parameters an animator plays, shared by every animator made from the
// same template.
struct AnimatorController {
  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  [[nodiscard]] const AnimationClip* FindClip(std::string_view clipName) const;
  [[nodiscard]] const AnimatorState* FindState(std::string_view stateName) const;
};

// Implemented by components that take animation events ("CloseMember", "DestroyAtLast").
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view function) = 0;
};

// Plays a controller as a timeline, in game time times its speed. Parameters are addressed by
// name or by the id `StringToHash` gives. The game's flow never waits on an animator; it reads
// clip lengths and hears events.
class Animator : public Component {
 public:
  [[nodiscard]] static int StringToHash(std::string_view name) noexcept;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] const AnimatorController* Controller() const noexcept { return _controller.get(); }

  void SetTrigger(int id);
  // By name: the trigger log shows the name even when no controller declares it.
  void SetTrigger(std::string_view name) {
    _names.emplace(StringToHash(name), std::string(name));
    SetTrigger(StringToHash(name));
  }
  void ResetTrigger(int id);
  void SetInteger(int id, int value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  [[nodiscard]] int GetInteger(int id) const;
  [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  [[nodiscard]] bool GetBool(int id) const;
  void SetFloat(int id, float value);
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] bool IsTriggerSet(int id) const;
  [[nodiscard]] bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

  [[nodiscard]] float Speed() const noexcept { return _speed; }
  void SetSpeed(float speed) noexcept { _speed = speed; }
  [[nodiscard]] bool ApplyRootMotion() const noexcept { return _applyRootMotion; }
  void SetApplyRootMotion(bool apply) noexcept { _applyRootMotion = apply; }

  // Jumps to a state at its start.
  void Play(std::string_view stateName);
  [[nodiscard]] const std::string& CurrentStateName() const noexcept { return _state; }
  // Seconds into the current state's clip.
  [[nodiscard]] double StateTime() const noexcept { return _time; }
  // The triggers set so far, by name, oldest first (the last 64): what the model was asked to do.
  [[nodiscard]] const std::vector<std::string>& TriggerLog() const noexcept { return _triggerLog; }

  // Advances the timeline; the world calls it once per frame with the game-time step.
  void Advance(double deltaTime);

 protected:
  void OnAnimate() override;

 private:
  struct Value {
    ParameterKind kind;
    float value;
  };
  [[nodiscard]] bool Holds(const TransitionCondition& condition) const;
  void Enter(const std::string& stateName);
  void FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd);
  [[nodiscard]] std::string NameOf(int id) const;

  std::shared_ptr<const AnimatorController> _controller;
  std::unordered_map<int, Value> _values;
  std::unordered_map<int, std::string> _names;
  std::vector<std::string> _triggerLog;
  std::string _state;
  double _time = 0;
  bool _clipEnded = false;
  float _speed = 1;
  bool _applyRootMotion = false;
};

}  // namespace engine
