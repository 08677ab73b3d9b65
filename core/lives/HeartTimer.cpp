#include "core/lives/HeartTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/lives/HeartTimeText.h"
#include "core/lives/MyHeartManager.h"

namespace Managers::Data {

HeartTimer::HeartTimer(const engine::WallClock& clock) : _clock(&clock), _startDate(clock.Now()) {}

void HeartTimer::Load(const std::optional<std::string>& data) {
  if (data) {
    if (const auto start = ParseHeartTime(*data)) {
      _startDate = *start;
      return;
    }
  }
  _startDate = Now();
  if (MyHeartManager* hearts = MyHeartManager::Instance()) hearts->Save();
}

std::string HeartTimer::GetSaveData() const { return FormatHeartTime(_startDate); }

void HeartTimer::MyReset() { _startDate = Now(); }

void HeartTimer::MyReset(TimeSpan perTimeSpan) {
  if (perTimeSpan <= TimeSpan::zero()) return;
  const engine::LocalTime now = Now();
  // The remainder keeps the sign of the elapsed time, as a floating-point remainder does.
  const TimeSpan served = (now - _startDate) % perTimeSpan;
  _startDate = now - served;
}

int HeartTimer::GetEarnAmount(TimeSpan perTimeSpan) const {
  if (perTimeSpan <= TimeSpan::zero()) return 0;
  const double periods =
      std::trunc(static_cast<double>(GetPassTime().count()) / static_cast<double>(perTimeSpan.count()));
  // A clock far ahead of the start gives more periods than an int holds; converting such a
  // double is undefined, and any count from 5 up grants the same.
  constexpr double kMost = std::numeric_limits<int>::max();
  constexpr double kLeast = std::numeric_limits<int>::min();
  return static_cast<int>(std::clamp(periods, kLeast, kMost));
}

TimeSpan HeartTimer::GetClosestEventRemain(TimeSpan processTime) const { return processTime - GetPassTime(); }

TimeSpan HeartTimer::GetPassTime() const { return std::chrono::duration_cast<TimeSpan>(Now() - _startDate); }

}  // namespace Managers::Data
