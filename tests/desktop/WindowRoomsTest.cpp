// The window front end's small rooms, without a window: finger ids as pointer ids, and when the
// window's changes send the game to the background.
#include <gtest/gtest.h>

#include "desktop/FingerIds.h"
#include "desktop/WindowPresence.h"

namespace {

using desktop::WindowChange;

TEST(FingerIds, EachFingerHoldsTheSmallestFreeIdFromOne) {
  desktop::FingerIds ids;
  EXPECT_EQ(ids.PointerOf(9001), 1);
  EXPECT_EQ(ids.PointerOf(42), 2);
  EXPECT_EQ(ids.PointerOf(9001), 1) << "a finger keeps its id while it is down";
  ids.Release(9001);
  // 9001 gave back 1 while 42 still holds 2, so finger 7 fills the gap and finger 8 has to take 3.
  EXPECT_EQ(ids.PointerOf(7), 1) << "a lifted finger's id goes to the next one";
  EXPECT_EQ(ids.PointerOf(8), 3);
  EXPECT_EQ(ids.PointerOf(42), 2);
}

TEST(WindowPresence, TheGameIsInTheBackgroundWhileTheWindowIsOutOfSightAndSaysSoOnce) {
  desktop::WindowPresence presence;
  EXPECT_EQ(presence.TakeBackgroundChange(), std::nullopt);
  presence.Apply(WindowChange::FocusLost);
  EXPECT_TRUE(presence.WantsFocusBack());
  presence.Apply(WindowChange::Minimized);
  EXPECT_FALSE(presence.WantsFocusBack()) << "a minimised window is not asked to take the focus";
  // Losing the focus and being minimised came before this first take, yet they are reported as one
  // change; taking it clears it.
  EXPECT_EQ(presence.TakeBackgroundChange(), true);
  EXPECT_EQ(presence.TakeBackgroundChange(), std::nullopt);
  presence.Apply(WindowChange::Restored);
  // Restoring undoes only the minimising. The lost focus alone keeps the game in the background,
  // so there is no change to report.
  EXPECT_EQ(presence.TakeBackgroundChange(), std::nullopt) << "still out of focus";
  presence.Apply(WindowChange::FocusGained);
  EXPECT_EQ(presence.TakeBackgroundChange(), false);
  // The window has the focus again here, so being hidden is enough by itself.
  presence.Apply(WindowChange::Hidden);
  EXPECT_TRUE(presence.Background());
  presence.Apply(WindowChange::Shown);
  EXPECT_FALSE(presence.Background());
}

}  // namespace
