#pragma once

#include <chrono>
#include <string>

namespace engine {

// Local wall-clock time, with no time zone attached: what the device's clock shows.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// A local time as "YYYY-MM-DDTHH:MM:SS.mmm", no zone, the microseconds cut off. Such texts sort as
// the times do.
[[nodiscard]] std::string IsoLocalTime(LocalTime time);

// The device's local clock as the game sees it. The front end sets it from the system clock (or,
// headless, advances it with the frames), and tests and scripts move it by hand.
class WallClock {
 public:
  [[nodiscard]] LocalTime Now() const noexcept { return _now; }
  void Set(LocalTime now) noexcept {
    _now = now;
    _fraction = 0;
  }
  void Advance(double seconds) noexcept;

  // Builds a local time from calendar fields (month 1-12, day 1-31).
  [[nodiscard]] static LocalTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

 private:
  LocalTime _now{};
  double _fraction = 0;  // microseconds not yet added, so many small steps do not drift
};

}  // namespace engine
