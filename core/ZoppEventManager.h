#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace Zopp {

// The string-keyed event bus between components that hold no reference to each other. Each
// payload kind has its own events, so one name under two kinds names two unrelated events.
// Callbacks run at once, inside the trigger, in the order they subscribed.
class ZoppEventManager : public engine::Component {
 public:
  using Action = engine::Callback<>;
  using IntAction = engine::Callback<int>;
  using StringAction = engine::Callback<std::string>;
  using BoolAction = engine::Callback<bool>;
  using ColorAction = engine::Callback<engine::Color>;
  using TransformAction = engine::Callback<engine::Vec3, engine::Quat>;
  using StringBoolAction = engine::Callback<std::string, bool>;
  using StringIntAction = engine::Callback<std::string, int>;
  using StringFloatAction = engine::Callback<std::string, float>;

  [[nodiscard]] static ZoppEventManager* Instance() noexcept { return instance.Get(); }

  static void StartListening(const std::string& eventName, Action listener);
  static void StartListening(const std::string& eventName, IntAction listener);
  static void StartListening(const std::string& eventName, StringAction listener);
  static void StartListening(const std::string& eventName, BoolAction listener);
  static void StartListening(const std::string& eventName, ColorAction listener);
  static void StartListening(const std::string& eventName, TransformAction listener);
  static void StartListening(const std::string& eventName, StringBoolAction listener);
  static void StartListening(const std::string& eventName, StringIntAction listener);
  static void StartListening(const std::string& eventName, StringFloatAction listener);

  // Removes every subscription equal to the listener (same target and method). Does nothing once
  // the bus is gone, as while the application shuts down.
  static void StopListening(const std::string& eventName, const Action& listener);
  static void StopListening(const std::string& eventName, const IntAction& listener);
  static void StopListening(const std::string& eventName, const StringAction& listener);
  static void StopListening(const std::string& eventName, const BoolAction& listener);
  static void StopListening(const std::string& eventName, const ColorAction& listener);
  static void StopListening(const std::string& eventName, const TransformAction& listener);
  static void StopListening(const std::string& eventName, const StringBoolAction& listener);
  static void StopListening(const std::string& eventName, const StringIntAction& listener);
  static void StopListening(const std::string& eventName, const StringFloatAction& listener);

  static void TriggerEvent(const std::string& eventName);
  static void TriggerEvent(const std::string& eventName, int value);
  static void TriggerEvent(const std::string& eventName, const std::string& value);
  // Keeps a string literal from choosing the bool form.
  static void TriggerEvent(const std::string& eventName, const char* value) {
    TriggerEvent(eventName, std::string(value));
  }
  static void TriggerEvent(const std::string& eventName, bool value);
  static void TriggerEvent(const std::string& eventName, engine::Color value);
  static void TriggerEvent(const std::string& eventName, engine::Vec3 position, engine::Quat rotation);
  static void TriggerEvent(const std::string& eventName, const std::string& text, bool value);
  static void TriggerEvent(const std::string& eventName, const std::string& text, int value);
  static void TriggerEvent(const std::string& eventName, const std::string& text, float value);

  // Proposes a numbered name that no no-payload event uses yet ("Name1", "Name2", ...) and counts
  // the proposals under the base name. Nothing calls it.
  std::string CheckEventListAndReturnEventName(const std::string& eventName);

 protected:
  void OnCreate() override;

 private:
  template <typename... Args>
  using EventMap = std::unordered_map<std::string, engine::MulticastDelegate<Args...>>;

  static ZoppEventManager* Bus(const char* operation, const std::string& eventName);

  std::unordered_map<std::string, int> eventTotal;
  EventMap<> eventDictionary;
  EventMap<int> eventIntDictionary;
  EventMap<std::string> eventStringDictionary;
  EventMap<bool> eventBoolDictionary;
  EventMap<engine::Color> eventColorDictionary;
  EventMap<engine::Vec3, engine::Quat> eventTransformDictionary;
  EventMap<std::string, bool> eventStringBoolDictionary;
  EventMap<std::string, int> eventStringIntDictionary;
  EventMap<std::string, float> eventStringFloatDictionary;
  static engine::Ref<ZoppEventManager> instance;
};

}  // namespace Zopp
