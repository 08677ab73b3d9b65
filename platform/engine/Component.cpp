/*
 * Links a component to its world by way of the object that owns it: clock, random streams and
 * routines are all reached through _object. Most calls here use that pointer untested, so they
 * need a component that is already attached.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the raw
  // name is used.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

}  // namespace

Component::~Component() {
  // An unattached component has no world to ask, and one that never started a routine skips the
  // search.
  if (_object && _startedRoutines) _object->GetWorld().Routines().StopAll(this);
}

Transform& Component::GetTransform() const noexcept { return _object->GetTransform(); }
World& Component::GetWorld() const noexcept { return _object->GetWorld(); }
const Clock& Component::Time() const noexcept { return GetWorld().Time(); }
Random& Component::PlayRandom() const noexcept { return GetWorld().PlayRandom(); }
Random& Component::LookRandom() const noexcept { return GetWorld().LookRandom(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored before the world is told, so the world sees the new value.
  _enabled = enabled;
  GetWorld().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const noexcept { return _live; }

std::string Component::Label() const { return _object->Name() + " (" + Demangle(typeid(*this).name()) + ")"; }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's state counts here: a disabled component on an active object can still start
  // a routine.
  if (!_object->ActiveInHierarchy()) {
    Log::Warning("Routine not started: " + Label() + " is inactive");
    return {};
  }
  _startedRoutines = true;
  // The world gets a function that builds the label, so starting a routine makes no label string.
  return GetWorld().Routines().Start(
      this, [](const void* owner) { return static_cast<const Component*>(owner)->Label(); }, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllRoutines() {
  if (_startedRoutines) GetWorld().Routines().StopAll(this);
}
bool Component::IsRoutineRunning(RoutineHandle handle) const { return GetWorld().Routines().IsRunning(handle); }

}  // namespace engine
