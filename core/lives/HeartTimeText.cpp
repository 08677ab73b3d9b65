/*
 * Turns a local time into fixed-width text and back. The writer appends the fields in pattern
 * order; the reader checks length and separators first, then takes digits at fixed offsets and
 * checks their ranges. Text written for the years 1 to 9999 reads back as the same time, cut to
 * whole seconds.
 */
#include "core/lives/HeartTimeText.h"

#include <chrono>
#include <cstdlib>

namespace Managers::Data {
namespace {

// The reader takes the length and separators from here, but its field offsets are written out and
// must change along with this.
constexpr std::string_view kPattern = "dd/MM/yyyy HH:mm:ss";

// Digits come lowest first, so each is put in front. 7 at width 2 gives "07"; 0 skips the loop and
// is all padding; a longer number is not cut.
void AppendDigits(std::string& out, long long value, int width) {
  std::string digits;
  for (; value > 0; value /= 10) digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// The number in text[from, from + width), all ASCII digits, or -1.
int ReadDigits(std::string_view text, std::size_t from, std::size_t width) {
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string FormatHeartTime(engine::LocalTime time) {
  using namespace std::chrono;
  // Rounding down, not toward zero, keeps the time of day from going negative for dates before the
  // epoch.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  const int year = static_cast<int>(date.year());

  std::string text;
  text.reserve(kPattern.size());
  AppendDigits(text, static_cast<unsigned>(date.day()), 2);
  text += '/';
  AppendDigits(text, static_cast<unsigned>(date.month()), 2);
  text += '/';
  if (year < 0) text += '-';
  AppendDigits(text, std::abs(year), 4);
  text += ' ';
  AppendDigits(text, clock.hours().count(), 2);
  text += ':';
  AppendDigits(text, clock.minutes().count(), 2);
  text += ':';
  AppendDigits(text, clock.seconds().count(), 2);
  return text;
}

std::optional<engine::LocalTime> ParseHeartTime(std::string_view text) {
  if (text.size() != kPattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < kPattern.size(); ++i) {
    const char expected = kPattern[i];
    const bool isField = expected != '/' && expected != ' ' && expected != ':';
    if (!isField && text[i] != expected) return std::nullopt;
  }
  const int day = ReadDigits(text, 0, 2);
  const int month = ReadDigits(text, 3, 2);
  const int year = ReadDigits(text, 6, 4);
  const int hour = ReadDigits(text, 11, 2);
  const int minute = ReadDigits(text, 14, 2);
  const int second = ReadDigits(text, 17, 2);
  // The lower bounds also catch the -1 of a failed read.
  if (day < 0 || month < 0 || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59)
    return std::nullopt;

  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // Day 0, month 13 or 31/02/2025 pass the digit checks and are turned away here.
  if (!date.ok()) return std::nullopt;
  return engine::LocalTime{local_days{date}.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second}};
}

}  // namespace Managers::Data
