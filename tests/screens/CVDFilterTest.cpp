// The colour-vision filter: how many profiles were found decides whether a mode change applies,
// and the chosen mode is kept in "colorblind".
#include <gtest/gtest.h>

#include <string>

#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Assets.h"
#include "platform/engine/PostProcess.h"
#include "platform/engine/SceneObject.h"
#include "screens/CVDFilter.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Profile = engine::PostProcessProfile;

// The gain goes into the first cell of an otherwise unchanged identity matrix, so profiles built
// with different gains differ in content as well as in name.
std::shared_ptr<const Profile> MakeProfile(std::string name, float gain = 1) {
  engine::ColorMatrix matrix = engine::kIdentityColorMatrix;
  matrix[0][0] = gain;
  return std::make_shared<const Profile>(Profile{std::move(name), matrix});
}

class ColorVisionFilter : public testing_support::TestPreferences, public testing_support::SceneTest {
 protected:
  // Profiles are registered through static calls and outlive the fixture's world, so they are
  // dropped here before another test counts them.
  ~ColorVisionFilter() override { engine::Assets::Clear(); }

  // The resources folder holds `count` profiles named CVD_0, CVD_1, ...; `plain` names one slot
  // whose profile lacks "CVD".
  CVDFilter& Make(int count, int plain = -1) {
    // Emptying the registry first makes the number of profiles exactly count, even if a test calls
    // Make again.
    engine::Assets::Clear();
    for (int i = 0; i < count; ++i)
      engine::Assets::AddProfile(MakeProfile((i == plain ? "Plain_" : "CVD_") + std::to_string(i), 1.0f + i));
    auto& object = world.CreateObject("PostProcessVolume");
    // The object is off while it is put together, so it becomes active only once the volume and
    // its scene profile are in place for the filter.
    object.SetActive(false);
    volume = &object.AddComponent<engine::PostProcessVolume>();
    volume->profile = sceneProfile;
    auto& filter = object.AddComponent<CVDFilter>();
    object.SetActive(true);
    return filter;
  }

  // Kept as a member so that a test can tell by pointer whether the volume still holds the very
  // profile it started with.
  std::shared_ptr<const Profile> sceneProfile = MakeProfile("Scene");
  engine::PostProcessVolume* volume = nullptr;
};

// A mode is a position in load order. The names carry the same numbers, so mode 3 must give CVD_3,
// and ColorType::Achromatomaly, the last of the nine, must give CVD_8 and be stored as 8.
TEST_F(ColorVisionFilter, NineProfilesSwitchByLoadPositionAndStoreTheMode) {
  CVDFilter& filter = Make(9);
  EXPECT_TRUE(volume->isGlobal);
  EXPECT_EQ(filter.postProcessVolume, volume);
  // Any other count makes ChangeProfile refuse, so the test stops here instead of failing on every
  // later check.
  ASSERT_EQ(filter.profiles.size(), 9u);
  filter.ChangeProfile(3);
  ASSERT_TRUE(volume->profile);
  EXPECT_EQ(volume->profile->name, "CVD_3") << "mode 3 is the fourth profile loaded";
  EXPECT_EQ(Managers::PlayerPrefSetting::ColorBlindMode(), 3);
  filter.ChangeProfile(CVDFilter::ColorType::Achromatomaly);
  EXPECT_EQ(volume->profile->name, "CVD_8");
  EXPECT_EQ(Managers::PlayerPrefSetting::ColorBlindMode(), 8);
}

// The name becomes the suffix of the test's name, which GoogleTest limits to letters, digits and
// underscores; hence the single words below.
struct CountCase {
  const char* name;
  int count;
  engine::LogLevel level;
  const char* message;
};

class ProfileCount : public ColorVisionFilter, public testing::WithParamInterface<CountCase> {};

TEST_P(ProfileCount, AWrongCountReportsAndChangesNothing) {
  const CountCase& c = GetParam();
  CVDFilter& filter = Make(c.count);
  // The stored mode starts at 1 and the request is for 2, so a mode written in spite of the wrong
  // count would show.
  Managers::PlayerPrefSetting::SetColorBlindMode(1);
  testing_support::LogCapture log{"Profiles could not be loaded"};
  filter.ChangeProfile(2);
  // Comparing shared pointers compares addresses: the volume must hold the same profile object,
  // not an equal copy.
  EXPECT_EQ(volume->profile, sceneProfile);
  EXPECT_EQ(Managers::PlayerPrefSetting::ColorBlindMode(), 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, c.level);
  EXPECT_EQ(log.Lines()[0].message, c.message);
}

// Nine is the count that works, so the cases take nothing at all, too few and too many. An empty
// folder is an error, the other two are warnings, and each has its own text, compared word for
// word.
INSTANTIATE_TEST_SUITE_P(
    Counts, ProfileCount,
    testing::Values(CountCase{"None", 0, engine::LogLevel::Error,
                              "[CVDFilter](ChangeProfile) Error: Profiles could not be loaded.\nPlease ensure that "
                              "they are placed in a folder names \"Resources\" and have not been renamed"},
                    CountCase{"Five", 5, engine::LogLevel::Warning,
                              "[CVDFilter](ChangeProfile) Warning: Not all profiles could be loaded.\nPlease ensure "
                              "that they are placed in a folder names \"Resources\" and have not been renamed"},
                    CountCase{"Ten", 10, engine::LogLevel::Warning,
                              "[CVDFilter](ChangeProfile) Warning: Unrecognized profiles have been loaded.\nPlease "
                              "ensure that there are no other post processing profiles containing the term \"CVD\""}),
    [](const testing::TestParamInfo<CountCase>& param) { return param.param.name; });

// Slot 4 gets the profile named Plain_4. It is left empty but still counts towards the nine, so
// the mode change goes through, puts the empty slot on the volume and stores 4.
TEST_F(ColorVisionFilter, AProfileWithoutTheMarkLeavesAnEmptySlotThatStillStoresTheMode) {
  CVDFilter& filter = Make(9, 4);
  EXPECT_FALSE(filter.profiles[4]);
  filter.ChangeProfile(4);
  EXPECT_FALSE(volume->profile) << "an empty profile: no filter at all";
  EXPECT_EQ(Managers::PlayerPrefSetting::ColorBlindMode(), 4);
}

// The valid modes are 0 to 8, so 9 and -1 are the nearest values outside on either side. Starting
// from mode 2 gives the refusal a profile and a stored mode to leave alone.
TEST_F(ColorVisionFilter, AModeThatNamesNoProfileIsRefused) {
  CVDFilter& filter = Make(9);
  filter.ChangeProfile(2);
  for (const int mode : {9, -1, 1000}) {
    // A new capture for each mode makes the expected count one warning per refusal, not a running
    // total.
    testing_support::LogCapture log;
    filter.ChangeProfile(mode);
    EXPECT_EQ(volume->profile->name, "CVD_2") << mode;
    EXPECT_EQ(Managers::PlayerPrefSetting::ColorBlindMode(), 2) << mode;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << mode;
  }
}

// The order of the names is the order of the modes. Numbers beyond either end fall back to the
// name of mode 0 instead of reading outside the list.
TEST(ColorTypeNames, AreTheModesAsTheScreensShowThemAndDefaultForNoMode) {
  const char* names[] = {"Default",    "Protanopia",  "Protanomaly",   "Deuteranopia", "Deuteranomaly",
                         "Tritanopia", "Tritanomaly", "Achromatopsia", "Achromatomaly"};
  for (int mode = 0; mode < 9; ++mode) EXPECT_EQ(CVDFilter::Name(mode), names[mode]);
  EXPECT_EQ(CVDFilter::Name(9), "Default");
  EXPECT_EQ(CVDFilter::Name(-3), "Default");
}

// The order shows in the first two weights. Swapping first gives rows of 0.587, 0.299, 0.114; gray
// first would leave 0.299 in front, because swapping the rows of a matrix whose rows are all equal
// changes nothing.
TEST(ColorMatrices, ComposeAppliesTheRightOneFirst) {
  engine::ColorMatrix gray{};
  for (auto& row : gray) row = {0.299f, 0.587f, 0.114f};
  engine::ColorMatrix swap{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
  EXPECT_EQ(engine::Compose(engine::kIdentityColorMatrix, swap), swap);
  const engine::ColorMatrix both = engine::Compose(gray, swap);  // swap red and green, then gray
  for (const auto& row : both) {
    EXPECT_FLOAT_EQ(row[0], 0.587f);
    EXPECT_FLOAT_EQ(row[1], 0.299f);
  }
}

}  // namespace
