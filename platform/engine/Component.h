#pragma once

#include <string>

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

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;  // OnCreate has run
  bool _live = false;     // OnEnable has run without a matching OnDisable
  bool _started = false;  // OnStart has run
  bool _pendingDestroy = false;
  bool _inBatch = false;  // waits for the end of the scene load or instantiation that made it
};

}  // namespace engine
