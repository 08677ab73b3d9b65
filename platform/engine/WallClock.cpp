#include "platform/engine/WallClock.h"

#include <cmath>

namespace engine {

void WallClock::Advance(double seconds) noexcept {
  const double total = _fraction + seconds * 1e6;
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
