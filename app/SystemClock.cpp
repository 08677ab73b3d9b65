/*
 * Converts the system clock's present instant to local calendar time, down to the microsecond.
 */
#include "app/SystemClock.h"

#include <ctime>

namespace app {

engine::LocalTime SystemLocalTime() {
  using namespace std::chrono;
  // The clock is read once, so the calendar second and the fraction added below belong to the same
  // instant.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros = duration_cast<microseconds>(now.time_since_epoch() % std::chrono::seconds(1));
  // `tm_year` counts from 1900 and `tm_mon` from 0.
  return engine::WallClock::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec) +
         micros;
}

}  // namespace app
