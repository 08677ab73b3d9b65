#pragma once

#include <string>
#include <utility>

namespace Managers::LevelEvent {

// A level event asset. It carries nothing of its own: its kind picks the event controller, and a
// level without one plays the default event. Levels share event assets, so they are held through
// shared pointers to const.
class EventData {
 public:
  EventData() = default;
  explicit EventData(std::string assetName) : name(std::move(assetName)) {}
  EventData(const EventData&) = default;
  EventData& operator=(const EventData&) = default;
  virtual ~EventData() = default;

  // The asset's name in the content catalogue, for messages and tools.
  std::string name;
};

}  // namespace Managers::LevelEvent
