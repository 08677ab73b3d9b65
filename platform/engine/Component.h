#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Clock;
class Random;
class SceneObject;
class Transform;
class World;

// The base of every scene component. The world calls the lifecycle hooks:
// - OnCreate once, when the object is first active (for a scene or a template: after every
//   component of the batch exists), then OnEnable whenever the component becomes active and enabled;
// - OnStart once, before the component's first frame;
// - OnFixedStep, OnFrame, OnAnimate and OnLateFrame while it is active and enabled;
// - OnDisable when it stops being active and enabled, OnDestroy when it is destroyed;
// - OnPause when the application goes to the background (true) and comes back (false);
// - OnQuit when the application quits normally.
// An exception thrown by a hook is caught and logged by the world; it ends only that call.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  [[nodiscard]] SceneObject& GetObject() const noexcept { return *_object; }
  [[nodiscard]] Transform& GetTransform() const noexcept;
  [[nodiscard]] World& GetWorld() const noexcept;
  [[nodiscard]] bool Enabled() const noexcept { return _enabled; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsActiveAndEnabled() const noexcept;
  // "ObjectName (TypeName)", for log lines.
  [[nodiscard]] std::string Label() const;

  // Timed routines owned by this component. Starting on an inactive object runs nothing and
  // returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // Animators advance here: after the frame's routines, before the late-frame hooks.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  [[nodiscard]] const Clock& Time() const noexcept;
  // The world's random streams: play for what happens, look for how it looks and sounds.
  [[nodiscard]] Random& PlayRandom() const noexcept;
  [[nodiscard]] Random& LookRandom() const noexcept;

 private:
  friend class World;
  friend class SceneObject;
  friend class ComponentCast;

  // The per-frame hooks, as bits: the world keeps a list for each of the components that
  // override it, so a frame never visits a component with nothing to do.
  // And OnStart: a component that overrides neither it nor a frame hook has nothing to wait for
  // its start for, and counts as started once it is live.
  enum FrameHook : std::uint8_t {
    kFixedStepHook = 1,
    kFrameHook = 2,
    kAnimateHook = 4,
    kLateFrameHook = 8,
    kStartHook = 16,
  };
  // The frame hooks T overrides. A hook T leaves alone is still Component's own (its pointer has
  // Component's type); one T overrides is T's, or not reachable from here when T hides it.
  template <typename T>
  [[nodiscard]] static constexpr std::uint8_t FrameHooksOf() noexcept {
    std::uint8_t hooks = 0;
    using Hook = void (Component::*)();
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnStart), Hook>; }) hooks |= kStartHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedStep), Hook>; }) hooks |= kFixedStepHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Hook>; }) hooks |= kFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnAnimate), Hook>; }) hooks |= kAnimateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Hook>; }) hooks |= kLateFrameHook;
    return hooks;
  }

  SceneObject* _object = nullptr;
  std::uint64_t _order = 0;       // creation order: the order every hook runs in
  std::uint16_t _typeNumber = 0;  // the class it was made as (see ComponentCast); 0: not numbered
  std::uint8_t _frameHooks = kFixedStepHook | kFrameHook | kAnimateHook | kLateFrameHook | kStartHook;
  bool _enabled = true;
  bool _created = false;  // OnCreate has run
  bool _live = false;     // OnEnable has run without a matching OnDisable
  bool _started = false;  // OnStart has run
  bool _pendingDestroy = false;
  bool _inBatch = false;          // waits for the end of the scene load or instantiation that made it
  bool _startedRoutines = false;  // it has started a routine: only then can one be running
};

}  // namespace engine
