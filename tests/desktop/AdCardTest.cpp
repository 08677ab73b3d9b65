// The window's ad card over the stage screen: drawn while the local network shows a video, in the
// way of every click on the game, and closing the video early when its close button is clicked.
#include "desktop/AdCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "desktop/CanvasLayout.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "services/RewardedAd.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAd.h"
#include "tests/desktop/WindowGameTest.h"
#include "tests/support/PointerRecorder.h"

namespace {

using desktop::AdCard;
using desktop::DesktopFrontEnd;
using desktop::PointerPhase;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

class AdCardTest : public testing_support::WindowGameTest {
 protected:
  void SetUp() override {
    desktop::DesktopSettings settings;
    settings.audio = false;
    OpenGame(settings);
    if (IsSkipped() || HasFatalFailure()) return;
    frontEnd->RunFrames(1);
    Ads().Settings().showSeconds = 1.0;  // a short video keeps the test short
  }

  sdk::SimAdNetwork& Ads() { return frontEnd->GetGame().Ads(); }

  // A video requested as the screens request one, counting what it paid.
  void ShowVideo() {
    auto* rewarded = AdPack::RewardedAd::Instance();
    ASSERT_NE(rewarded, nullptr);
    rewarded->Show(
        Analytics::AdRewardType::Coin, [this] { ++rewards; }, [this] { ++failures; }, [this] { ++closes; });
    frontEnd->RunFrames(2);
    ASSERT_TRUE(Ads().CurrentShow().has_value()) << "the video is on screen";
  }

  template <typename Done>
  bool RunUntil(Done done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) frontEnd->RunFrames(1);
    return done();
  }

  void Push(PointerPhase phase, engine::Vec2 pixel) { frontEnd->PushMouse(phase, pixel); }
  void Click(engine::Vec2 pixel) {
    Push(PointerPhase::Move, pixel);
    Push(PointerPhase::Down, pixel);
    Push(PointerPhase::Up, pixel);
    frontEnd->RunFrames(1);
  }

  Rgb PixelAt(engine::Vec2 pixel) {
    const std::vector<std::uint8_t> pixels = frontEnd->Pixels();
    const auto at = (static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(frontEnd->Drawable().width) +
                     static_cast<std::size_t>(pixel.x)) *
                    4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }

  AdCard::Layout Card() { return AdCard::LayoutFor(frontEnd->Drawable()); }

  engine::Vec2 PlayButton() { return CentreOf("Canvas/Stage/PlayButton"); }
  testing_support::PointerRecorder& RecordPlayButton() {
    return World().FindByPath("Canvas/Stage/PlayButton")->AddComponent<testing_support::PointerRecorder>();
  }
  bool LevelStarted() { return !frontEnd->GetGame().State()["level"].is_null(); }

  int rewards = 0;
  int failures = 0;
  int closes = 0;
};

TEST_F(AdCardTest, CoversTheGameWhileTheVideoShowsAndAVideoWatchedToTheEndPays) {
  const engine::Vec2 corner{4, 4};
  const Rgb before = PixelAt(corner);
  auto& play = RecordPlayButton();
  ShowVideo();
  const Rgb dimmed = PixelAt(corner);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) / 2) << "the game is dimmed";
  const Rgb close = PixelAt(Card().close.Centre());
  EXPECT_GT(close.r, 180) << "the close button is drawn";
  EXPECT_LT(close.g, 120);

  ASSERT_FALSE(Card().close.Contains(PlayButton()));
  Click(PlayButton());
  frontEnd->RunFrames(2);
  EXPECT_TRUE(play.calls.empty()) << "the button under the card got " << play.calls.size() << " events";
  EXPECT_FALSE(LevelStarted());

  ASSERT_TRUE(RunUntil([&] { return closes > 0; }));
  EXPECT_EQ(rewards, 1) << "watched to the end";
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Ads().playerCloses, 0);
  frontEnd->RunFrames(1);
  const Rgb after = PixelAt(corner);
  EXPECT_GT(after.r + after.g + after.b, (before.r + before.g + before.b) * 3 / 4) << "the card is gone";
}

TEST_F(AdCardTest, AClickOnCloseEndsTheVideoEarlyWithoutTheReward) {
  Ads().Settings().showSeconds = 5.0;
  ShowVideo();
  // A press that starts off the button and is released over it is no click on it, as with buttons.
  Push(PointerPhase::Down, {Card().close.x - 5, Card().close.Centre().y});
  Push(PointerPhase::Up, Card().close.Centre());
  frontEnd->RunFrames(1);
  ASSERT_TRUE(Ads().CurrentShow().has_value());

  Click(Card().close.Centre());
  EXPECT_FALSE(Ads().CurrentShow().has_value()) << "the card went with the click";
  EXPECT_EQ(Ads().playerCloses, 1);
  ASSERT_TRUE(RunUntil([&] { return closes > 0; }));
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 0);

  // The game takes clicks again once the ad has let go of it (and the stage screen, which came up
  // with the game a moment ago, has settled).
  ASSERT_TRUE(RunUntil([] { return !AdPack::AdManager::Instance()->FocusHeld(); }));
  const auto& play = *World().FindByPath("Canvas/Stage/PlayButton")->GetComponent<engine::UiButton>();
  ASSERT_TRUE(
      RunUntil([&] { return World().Time().RealTime() - play.ShownAt() >= engine::UiPressGate::kSettleSeconds; }));
  Click(PlayButton());
  EXPECT_TRUE(RunUntil([&] { return LevelStarted(); }, 10)) << "PLAY started the level";
}

// A press held when the card comes up (the click that asked for the video, say) ends under it
// without a click, and the script's presses know the card is there.
TEST_F(AdCardTest, APressHeldWhenTheCardComesUpEndsWithoutAClick) {
  auto& play = RecordPlayButton();
  Push(PointerPhase::Move, PlayButton());
  Push(PointerPhase::Down, PlayButton());
  frontEnd->RunFrames(1);
  ASSERT_EQ(play.calls.back(), "down");
  ShowVideo();
  Push(PointerPhase::Up, PlayButton());
  frontEnd->RunFrames(2);
  EXPECT_EQ(play.calls.back(), "up") << "the press ended";
  EXPECT_EQ(std::count(play.calls.begin(), play.calls.end(), "click"), 0);
  EXPECT_FALSE(LevelStarted());

  std::ostringstream out, err;
  app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
  const engine::Status covered = runner.RunLine("click Stage/PlayButton");
  ASSERT_FALSE(covered);
  EXPECT_NE(covered.GetError().message.find("an ad covers the window"), std::string::npos)
      << covered.GetError().message;
  EXPECT_TRUE(runner.RunLine("ad close"));
  EXPECT_FALSE(Ads().CurrentShow().has_value());
  EXPECT_EQ(Ads().playerCloses, 1);
  EXPECT_FALSE(runner.RunLine("ad close")) << "nothing left to close";
  EXPECT_FALSE(LevelStarted());
}

// The interstitial asked for at a level end shows the same card; its close button closes it, and
// the request completes as with an ad that ran to its end.
TEST_F(AdCardTest, TheInterstitialClosesFromItsCardToo) {
  std::ostringstream out, err;
  app::ScriptRunner runner(*frontEnd, desktop::WindowCommands(*frontEnd), out, err);
  ASSERT_TRUE(runner.RunLine("clock +65"));  // past the first block of play without one
  auto* interstitial = AdPack::AdManager::Instance()->Interstitial();
  ASSERT_NE(interstitial, nullptr);
  int completed = 0;
  ASSERT_EQ(interstitial->Show([&] { ++completed; }), AdPack::InterstitialAd::Decision::Shown);
  frontEnd->RunFrames(2);
  ASSERT_TRUE(Ads().CurrentShow().has_value());
  EXPECT_EQ(Ads().CurrentShow()->unit, sdk::AdUnit::Interstitial);
  EXPECT_GT(PixelAt(Card().close.Centre()).r, 180) << "the close button is drawn";

  ASSERT_TRUE(runner.RunLine("ad close"));
  EXPECT_FALSE(Ads().CurrentShow().has_value());
  EXPECT_TRUE(RunUntil([&] { return completed > 0; }, 10));
  EXPECT_EQ(completed, 1);
}

}  // namespace
