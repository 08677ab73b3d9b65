#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/WallClock.h"

namespace Managers::Data {

// A span of local wall-clock time.
using TimeSpan = std::chrono::microseconds;

// The start of the current life-refill period on the device's local clock (not UTC). Elapsed
// time is the plain difference of two local readings, so a time-zone or daylight-saving change
// counts as the clock shows it. "Now" is the clock it is given (the world's wall clock), which
// must outlive it.
class HeartTimer {
 public:
  // The period starts now.
  explicit HeartTimer(const engine::WallClock& clock);

  // Reads the saved text. Text that is missing or not exactly the saved pattern starts the
  // period now and has the lives manager save it.
  void Load(const std::optional<std::string>& data);
  // The saved text of the period start.
  [[nodiscard]] std::string GetSaveData() const;

  // The period starts now.
  void MyReset();
  // Moves the start forward by the whole periods elapsed, so the part of a period already served
  // carries over.
  void MyReset(TimeSpan perTimeSpan);

  // The whole periods elapsed since the start; 0 or less for a start in the future.
  [[nodiscard]] int GetEarnAmount(TimeSpan perTimeSpan) const;
  // `processTime` minus the time since the start.
  [[nodiscard]] TimeSpan GetClosestEventRemain(TimeSpan processTime) const;
  // The time since the start.
  [[nodiscard]] TimeSpan GetPassTime() const;

  [[nodiscard]] engine::LocalTime StartDate() const noexcept { return _startDate; }

 private:
  [[nodiscard]] engine::LocalTime Now() const { return _clock->Now(); }

  const engine::WallClock* _clock;
  engine::LocalTime _startDate;
};

}  // namespace Managers::Data
