#include "platform/engine/WallClock.h"

#include <cmath>

namespace engine {

void WallClock::Advance(double seconds) noexcept {
  _now += std::chrono::microseconds(static_cast<long long>(std::llround(seconds * 1e6)));
}

LocalTime WallClock::Make(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const local_days date{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
  return LocalTime{date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second}};
}

}  // namespace engine
