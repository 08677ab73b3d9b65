/*
 * Pins the one text form of a heart time, day/month/year hour:minute:second in fixed widths, from
 * both sides. FormatHeartTime must write it exactly, and ParseHeartTime must read that text back
 * to the same time but give no value for the near misses in the second table.
 */
#include "core/lives/HeartTimeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Managers::Data;
using engine::WallClock;

TEST(HeartTimeText, WritesTheSavedPattern) {
  EXPECT_EQ(FormatHeartTime(WallClock::Make(2025, 3, 5, 14, 7, 9)), "05/03/2025 14:07:09");
  EXPECT_EQ(FormatHeartTime(WallClock::Make(2025, 3, 5, 14, 7, 9) + std::chrono::milliseconds(999)),
            "05/03/2025 14:07:09")
      << "fractions of a second are dropped";
  // Year 7 comes out as 0007: the year is padded to four digits, so the text keeps its width.
  EXPECT_EQ(FormatHeartTime(WallClock::Make(7, 12, 31, 23, 59, 59)), "31/12/0007 23:59:59");
}

class RoundTrip : public testing::TestWithParam<engine::LocalTime> {};

TEST_P(RoundTrip, ReadsBackWhatItWrote) {
  const auto read = ParseHeartTime(FormatHeartTime(GetParam()));
  ASSERT_TRUE(read) << FormatHeartTime(GetParam());
  EXPECT_EQ(*read, GetParam());
}

// Calendar edges: a leap day, a year's last second, and the years 1 and 9999 at either end of four
// digits. They hold whole seconds, because a dropped fraction would make the time read back
// differ.
INSTANTIATE_TEST_SUITE_P(Table, RoundTrip,
                         testing::Values(WallClock::Make(2025, 3, 5, 14, 7, 9), WallClock::Make(2024, 2, 29, 0, 0, 0),
                                         WallClock::Make(1999, 12, 31, 23, 59, 59), WallClock::Make(1, 1, 1, 0, 0, 0),
                                         WallClock::Make(9999, 12, 31, 12, 30, 45)));

class Rejected : public testing::TestWithParam<const char*> {};

TEST_P(Rejected, IsNotATime) { EXPECT_FALSE(ParseHeartTime(GetParam())) << "'" << GetParam() << "'"; }

// Among these are well-shaped texts for days that do not exist, such as 29/02/2023: the parser has
// to check the calendar as well as the pattern.
INSTANTIATE_TEST_SUITE_P(Table, Rejected,
                         testing::Values("", "garbage", "5/3/2025 14:07:09", "05/03/25 14:07:09", "05/03/2025 4:07:09",
                                         "05-03-2025 14:07:09", "05/03/2025T14:07:09", "05/03/2025 14.07.09",
                                         " 05/03/2025 14:07:09", "05/03/2025 14:07:09 ", "05/03/2025  14:07:09",
                                         "05/03/2025 14:07", "05/03/2025 14:07:09.5", "3/5/2025 2:07:09 PM",
                                         "31/02/2025 10:00:00", "29/02/2023 10:00:00", "00/03/2025 10:00:00",
                                         "05/00/2025 10:00:00", "05/13/2025 10:00:00", "05/03/0000 10:00:00",
                                         "05/03/2025 24:00:00", "05/03/2025 14:60:09", "05/03/2025 14:07:60",
                                         "+5/03/2025 14:07:09", "05/03/2025 14:07:-9", "05/03/2025\t14:07:09",
                                         "\xd9\xa5\xd9\xa5/03/2025 14:07"));

}  // namespace
