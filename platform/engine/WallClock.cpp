/*
 * Formats calendar time as text, builds it from calendar fields, and moves a settable clock
 * forward by fractional seconds. The clock counts whole microseconds and carries the remainder
 * from one step to the next.
 */
#include "platform/engine/WallClock.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string IsoLocalTime(LocalTime time) {
  using namespace std::chrono;
  // Rounds down, not toward zero, so the time of day stays positive for dates before 1970 too.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<microseconds> clock{time - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()),
                static_cast<int>(duration_cast<milliseconds>(clock.subseconds()).count()));
  return text;
}

void WallClock::Advance(double seconds) noexcept {
  const double total = _fraction + seconds * 1e6;
  // Two steps of half a microsecond add nothing, then one. The small tolerance lets a sum such as
  // 0.9999999 count as 1, which leaves a slightly negative remainder for the next step.
  const double whole = std::floor(total + 1e-6);
  _fraction = total - whole;
  _now += std::chrono::microseconds(static_cast<long long>(whole));
}

LocalTime WallClock::Make(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const local_days date{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
  return LocalTime{date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second}};
}

}  // namespace engine
