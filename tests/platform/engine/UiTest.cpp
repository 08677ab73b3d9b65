/*
 * Exercises widget layout, hit testing, change notifications and the rule that a freshly opened
 * element ignores presses for a moment, then checks audio sources and mixers. The widget tests
 * share a fixture whose world holds one canvas; Add hangs each widget on an object of its own
 * below a given parent. Time passes only through RunFrames, so the press tests choose exactly how
 * many frames lie between opening, press and release. The audio test stands apart with a world of
 * its own.
 */
#include <gtest/gtest.h>

#include "platform/engine/Audio.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "tests/support/SceneTest.h"

namespace {

class UiTest : public testing_support::SceneTest {
 protected:
  UiTest() {
    auto& object = world.CreateObject("Canvas");
    canvas = &object.AddComponent<engine::UiCanvas>();
    // The expected rectangles and the pointer positions in the tests are written in these units;
    // the middle of the canvas is (500, 1000).
    canvas->referenceSize = {1000, 2000};
  }
  template <typename T>
  T& Add(const char* name, engine::Transform& parent) {
    return world.CreateObject(name, &parent).AddComponent<T>();
  }
  engine::UiCanvas* canvas;
};

// The anchors span 1000 by 0, and sizeDelta is added to that span: 1000 - 100 = 900 wide and 0 +
// 400 = 400 tall. Centred on (500, 1000), the rectangle starts at (50, 800).
TEST_F(UiTest, RectFollowsAnchorsPivotAndSize) {
  auto& panel = Add<engine::UiImage>("Panel", canvas->GetTransform());
  panel.anchorMin = {0, 0.5f};
  panel.anchorMax = {1, 0.5f};
  panel.sizeDelta = {-100, 400};  // the full width less 100, 400 tall, centred
  const auto rect = panel.Rect();
  EXPECT_FLOAT_EQ(rect.x, 50);
  EXPECT_FLOAT_EQ(rect.y, 800);
  EXPECT_FLOAT_EQ(rect.width, 900);
  EXPECT_FLOAT_EQ(rect.height, 400);
  auto& corner = Add<engine::UiButton>("Corner", panel.GetTransform());
  // Both anchors meet at one point, so nothing is stretched and sizeDelta is the whole size. The
  // point is (950, 800) on the panel's rectangle; the offset moves it to (940, 810), and the pivot
  // puts the button's right edge there, so x starts at 860.
  corner.anchorMin = corner.anchorMax = {1, 0};
  corner.pivot = {1, 0};
  corner.sizeDelta = {80, 60};
  corner.anchoredPosition = {-10, 10};
  const auto inner = corner.Rect();
  EXPECT_FLOAT_EQ(inner.x, 50 + 900 - 10 - 80);
  EXPECT_FLOAT_EQ(inner.y, 810);
}

TEST_F(UiTest, HitTestFindsTheTopmostActiveTarget) {
  auto& back = Add<engine::UiButton>("Back", canvas->GetTransform());
  back.Stretch();
  // Created after its sibling, so it lies on top where the two overlap. At 200 by 200 around the
  // middle it covers x 400 to 600 and y 900 to 1100, which leaves (10, 10) to the button behind.
  auto& front = Add<engine::UiButton>("Front", canvas->GetTransform());
  front.sizeDelta = {200, 200};
  auto& label = Add<engine::UiText>("Label", front.GetTransform());
  label.Stretch();  // text takes no presses
  EXPECT_EQ(engine::Ui::HitTest(world, {500, 1000}), &front);
  EXPECT_EQ(engine::Ui::HitTest(world, {10, 10}), &back);
  front.GetObject().SetActive(false);
  EXPECT_EQ(engine::Ui::HitTest(world, {500, 1000}), &back);
  back.GetObject().SetActive(false);
  EXPECT_EQ(engine::Ui::HitTest(world, {500, 1000}), nullptr);
}

TEST_F(UiTest, WidgetsNotifyOnlyRealChanges) {
  auto& button = Add<engine::UiButton>("Play", canvas->GetTransform());
  int clicks = 0;
  // The callback refers to a local of this test, so it may run only while the test body does.
  button.onClick.Add(engine::Callback<>::Bind(this, 0, [&] { ++clicks; }));
  EXPECT_TRUE(button.Click());
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  button.interactable = true;
  button.GetObject().SetActive(false);
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 1);

  auto& toggle = Add<engine::UiToggle>("Music", canvas->GetTransform());
  std::vector<bool> heard;
  toggle.onValueChanged.Add(engine::Callback<bool>::Bind(this, 1, [&](bool on) { heard.push_back(on); }));
  // Neither of these two calls may be heard: the first is silent by contract, and the second sets
  // the value the toggle already has. The tap then flips it from on to off, which is the single
  // false in the list.
  toggle.SetIsOnWithoutNotify(true);
  toggle.SetIsOn(true);
  RunFrames(20);  // past the moment a new element lets presses go by
  engine::PointerHandlers::Tap(toggle.GetObject());
  EXPECT_EQ(heard, (std::vector<bool>{false}));

  auto& slider = Add<engine::UiSlider>("Kisses", canvas->GetTransform());
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  // Values beyond the range are clamped, not refused: 42.4 becomes the maximum of 10, and below,
  // index 5 becomes 1, the last of two options.
  slider.SetValue(42.4f);
  EXPECT_EQ(slider.Value(), 10);
  auto& dropdown = Add<engine::UiDropdown>("Filter", canvas->GetTransform());
  dropdown.options = {"Default", "Protanopia"};
  dropdown.SetValue(5);
  EXPECT_EQ(dropdown.Value(), 1);
}

// A panel opening under a finger: what its button does with presses that began at each moment,
// whichever way the pointer is routed (a release sent to whatever lies under it included).
struct PressCase {
  const char* name;
  int framesShownBeforePress;  // 1/64 s each; negative: the press began before the panel opened
  // False when the finger went down on something else, so the button gets only the release and the
  // click.
  bool downReachesTheButton;
  // The panel goes off and on again between press and release, with no frame in between.
  bool reopenedBeforeRelease;
  bool clicks;
  // GoogleTest finds this by name lookup and prints the case's name in its messages instead of the
  // raw bytes of the struct.
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class PanelPress : public UiTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PanelPress, TakesOnlyPressesBegunOnItOnceItHasSettled) {
  const PressCase& c = GetParam();
  auto& panel = Add<engine::UiImage>("Panel", canvas->GetTransform());
  auto& button = Add<engine::UiButton>("Continue", panel.GetTransform());
  int clicks = 0;
  button.onClick.Add(engine::Callback<>::Bind(this, 0, [&] { ++clicks; }));
  panel.GetObject().SetActive(false);
  // These frames pass while the panel is hidden and must not count towards its settling.
  RunFrames(30);
  const engine::PointerEvent finger{{500, 1000}, {0, 0}, 0};
  // The frames run before the panel opens, so the finger is already down when the button appears
  // under it.
  if (c.framesShownBeforePress < 0) {
    RunFrames(-c.framesShownBeforePress);
    panel.GetObject().SetActive(true);
  } else {
    panel.GetObject().SetActive(true);
    RunFrames(c.framesShownBeforePress);
  }
  if (c.downReachesTheButton) engine::PointerHandlers::Down(button.GetObject(), finger);
  // The press is held for 5 frames, so a press at frame 19 is released at frame 24, when the
  // button has settled. It still must not click: the moment of the press decides, not that of the
  // release.
  RunFrames(5);
  if (c.reopenedBeforeRelease) {
    panel.GetObject().SetActive(false);
    panel.GetObject().SetActive(true);
  }
  // Both calls are made in every case, even with no press before them, so the button itself has to
  // refuse a click that it did not see begin.
  engine::PointerHandlers::Up(button.GetObject(), finger);
  engine::PointerHandlers::Click(button.GetObject(), finger);
  EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

// Rows 19 and 20 fix the limit to one frame: 19/64 s, about 0.297 s, is too early, and 20/64 s,
// 0.3125 s, is enough.
INSTANTIATE_TEST_SUITE_P(Table, PanelPress,
                         testing::Values(PressCase{"InItsFirstFrame", 0, true, false, false},
                                         PressCase{"JustUnderASettledMoment", 19, true, false, false},
                                         PressCase{"OnceSettled", 20, true, false, true},
                                         PressCase{"BegunBeforeItOpened", -10, false, false, false},
                                         PressCase{"ReleasedWithNoPressOnIt", 40, false, false, false},
                                         PressCase{"ReopenedUnderTheFinger", 40, true, true, false}),
                         [](const testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

// A canvas switched back on counts as opening what it holds.
TEST_F(UiTest, ACanvasSwitchedOnSettlesBeforeItsButtonsTakePresses) {
  auto& button = Add<engine::UiButton>("Card", canvas->GetTransform());
  int clicks = 0;
  button.onClick.Add(engine::Callback<>::Bind(this, 0, [&] { ++clicks; }));
  // The button is well settled by now, so the refused tap below can only come from switching the
  // canvas off and on.
  RunFrames(40);
  canvas->SetEnabled(false);
  canvas->SetEnabled(true);
  engine::PointerHandlers::Tap(button.GetObject());
  EXPECT_EQ(clicks, 0);
  RunFrames(20);
  engine::PointerHandlers::Tap(button.GetObject());
  EXPECT_EQ(clicks, 1);
}

TEST(AudioTest, SourcesReportWhatTheyPlayAndMixersSwitchSnapshots) {
  engine::World world;
  (void)engine::AudioOutput::Drain();
  engine::AudioMixer mixer("Sfx");
  mixer.AddSnapshot("On", 1);
  mixer.AddSnapshot("Mute", 0);
  // A transition of length 0 takes effect at once; no frame runs before the volume is read.
  mixer.TransitionTo("Mute", 0);
  EXPECT_EQ(mixer.Volume(), 0);
  auto& source = world.CreateObject("SFX").AddComponent<engine::AudioSource>();
  source.output = &mixer;
  // 441 samples at 44100 a second last 0.01 s, the length checked at the end.
  auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Blob", 44100, std::vector<float>(441, 0.0f)});
  // The play is reported with its own volume of 0.5 although the mixer is muted; the mixer is
  // reported beside it, not multiplied in. The later play from an inactive object leaves no
  // report, hence a count of one.
  source.PlayOneShot(clip, 0.5f);
  source.GetObject().SetActive(false);
  source.PlayOneShot(clip);
  const auto played = engine::AudioOutput::Drain();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "Blob");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_EQ(played[0].mixer, &mixer);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.01);
}

}  // namespace
