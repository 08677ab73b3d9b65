/*
 * Carries named events from senders to listeners through one live bus object, which the static
 * entry points reach through a shared reference. Subscribing stores a callback in the map of its
 * payload kind; triggering looks the name up in that same map and runs what it finds. A component
 * created while no bus is registered becomes the bus and is kept across scene loads, so it has to
 * exist before anything subscribes or raises.
 */
#include "core/ZoppEventManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Zopp {

engine::Ref<ZoppEventManager> ZoppEventManager::instance;

namespace {

template <typename Map, typename Callback>
void Subscribe(Map& map, const std::string& eventName, Callback listener) {
  // operator[] creates the event the first time a name is heard.
  map[eventName].Add(std::move(listener));
}

template <typename Map, typename Callback>
void Unsubscribe(Map& map, const std::string& eventName, const Callback& listener) {
  // Unlike operator[], find leaves no empty entry behind for a name that was never subscribed to.
  const auto found = map.find(eventName);
  if (found != map.end()) found->second.RemoveAll(listener);
}

template <typename Map, typename... Args>
void Raise(const Map& map, const std::string& eventName, Args&&... args) {
  // A name without an entry is passed over with no log line. A callback that subscribes a new name
  // may rehash this map, which invalidates the iterator but not the delegate it led to.
  const auto found = map.find(eventName);
  if (found != map.end()) found->second.Raise(std::forward<Args>(args)...);
}

}  // namespace

void ZoppEventManager::OnCreate() {
  if (instance.Get() && instance.Get() != this) {
    // A bus already runs: this copy never becomes the bus.
    GetWorld().Destroy(GetObject());
    // Leaving here keeps the reference on the running bus, and with it the subscriptions already
    // made.
    return;
  }
  instance = this;
  // The subscriptions live in this object's maps, so they last across a scene load only because
  // the object does.
  GetWorld().KeepAcrossLoads(GetObject());
}

// Gives null after logging, so each caller tests the pointer before touching a map. The operation
// text serves only the log line.
ZoppEventManager* ZoppEventManager::Bus(const char* operation, const std::string& eventName) {
  ZoppEventManager* bus = instance.Get();
  // Subscribing or raising before the bus exists is a wiring fault; say so instead of crashing.
  if (!bus) engine::Log::Error(std::string(operation) + " \"" + eventName + "\" with no event bus in the scene");
  return bus;
}

// Defines both halves of one payload kind on the same map. StopListening reads the reference
// directly instead of through Bus, which keeps the log quiet when listeners leave after the bus is
// gone.
#define VELMORA_BUS_KIND(CallbackType, map)                                                                \
  void ZoppEventManager::StartListening(const std::string& eventName, CallbackType listener) {             \
    if (auto* bus = Bus("StartListening", eventName)) Subscribe(bus->map, eventName, std::move(listener)); \
  }                                                                                                        \
  void ZoppEventManager::StopListening(const std::string& eventName, const CallbackType& listener) {       \
    if (auto* bus = instance.Get()) Unsubscribe(bus->map, eventName, listener);                            \
  }

// Each callback type must be paired with the map that the TriggerEvent of the same payload raises,
// or its listeners would never be called.
VELMORA_BUS_KIND(Action, eventDictionary)
VELMORA_BUS_KIND(IntAction, eventIntDictionary)
VELMORA_BUS_KIND(StringAction, eventStringDictionary)
VELMORA_BUS_KIND(BoolAction, eventBoolDictionary)
VELMORA_BUS_KIND(ColorAction, eventColorDictionary)
VELMORA_BUS_KIND(TransformAction, eventTransformDictionary)
VELMORA_BUS_KIND(StringBoolAction, eventStringBoolDictionary)
VELMORA_BUS_KIND(StringIntAction, eventStringIntDictionary)
VELMORA_BUS_KIND(StringFloatAction, eventStringFloatDictionary)
#undef VELMORA_BUS_KIND

void ZoppEventManager::TriggerEvent(const std::string& eventName) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventDictionary, eventName);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, int value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventIntDictionary, eventName, value);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, const std::string& value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventStringDictionary, eventName, value);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, bool value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventBoolDictionary, eventName, value);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, engine::Color value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventColorDictionary, eventName, value);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, engine::Vec3 position, engine::Quat rotation) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventTransformDictionary, eventName, position, rotation);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, const std::string& text, bool value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventStringBoolDictionary, eventName, text, value);
}
void ZoppEventManager::TriggerEvent(const std::string& eventName, const std::string& text, int value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventStringIntDictionary, eventName, text, value);
}
// The value has to be a float: a plain 0.5 is a double, which converts equally well to bool, int
// and float, so the call would be ambiguous. Write 0.5f.
void ZoppEventManager::TriggerEvent(const std::string& eventName, const std::string& text, float value) {
  if (auto* bus = Bus("TriggerEvent", eventName)) Raise(bus->eventStringFloatDictionary, eventName, text, value);
}

// The count is a reference into eventTotal, so it carries over between calls. With "Name1" already
// subscribed, the first call for "Name" skips it, returns "Name2" and leaves the count at 2. A
// name stays taken after its last listener leaves, because Unsubscribe does not erase the entry.
std::string ZoppEventManager::CheckEventListAndReturnEventName(const std::string& eventName) {
  int& total = eventTotal[eventName];
  std::string candidate;
  do {
    candidate = eventName + std::to_string(++total);
  } while (eventDictionary.count(candidate) > 0);
  return candidate;
}

}  // namespace Zopp
