// The first launch, told by the absence of "music" from the preferences: it writes the settings'
// defaults. A "music" value the file held but that was dropped as malformed is no first launch,
// so the player's other settings stay.
#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace {

struct FirstLaunchCase {
  const char* name;
  const char* onFile;    // preferences.json before the start
  const char* expected;  // the store once the game scene has started, in key order
};

void PrintTo(const FirstLaunchCase& testCase, std::ostream* out) { *out << testCase.name; }

class FirstLaunchTest : public testing::TestWithParam<FirstLaunchCase> {};

// The store once a start on `data` has reached the game scene (whose start-up saves it).
app::Json PreferencesAfterAStart(const testing_support::TestDataFolder& data) {
  const testing_support::LogCapture log;
  app::GameSettings settings;
  settings.seed = 1;
  settings.dataDir = data.Path();
  headless::HeadlessFrontEnd frontEnd(settings, 60);
  EXPECT_TRUE(frontEnd.Boot());
  EXPECT_TRUE(app::RunUntilGameScene(frontEnd));
  frontEnd.RunFrames(2);
  app::Json prefs = frontEnd.GetGame().State()["prefs"];
  frontEnd.GetGame().Shutdown();
  prefs.erase("personalized_ads");  // the ad consent's first decision, which is not this rule's
  return prefs;
}

TEST_P(FirstLaunchTest, DefaultsAreWrittenOnlyWhenMusicWasNeverSet) {
  const testing_support::TestDataFolder data;
  testing_support::WriteText(storage::PreferenceStore::PathIn(data.Path()), GetParam().onFile);
  EXPECT_EQ(PreferencesAfterAStart(data), app::Json::parse(GetParam().expected));
}

// The start after the one that dropped a malformed "music" finds no value of it to drop: that
// start must not take the missing key for a first launch either.
TEST(FirstLaunch, AMalformedMusicIsNoFirstLaunchAtTheNextStartEither) {
  const testing_support::TestDataFolder data;
  testing_support::WriteText(storage::PreferenceStore::PathIn(data.Path()),
                             R"({"newDataManager": 1, "music": true, "sound": 0, "vibration": 0, "colorblind": 3})");
  const app::Json first = PreferencesAfterAStart(data);
  const app::Json next = PreferencesAfterAStart(data);
  EXPECT_EQ(next, first);
  EXPECT_EQ(next["sound"], 0);
  EXPECT_EQ(next["vibration"], 0);
  EXPECT_EQ(next["colorblind"], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, FirstLaunchTest,
    testing::Values(
        FirstLaunchCase{"MusicNeverSet", R"({"newDataManager": 1, "sound": 0, "colorblind": 3})",
                        R"({"colorblind": 0, "music": 1, "newDataManager": 1, "sound": 1, "vibration": 1})"},
        FirstLaunchCase{"MusicSet", R"({"newDataManager": 1, "music": 0, "sound": 0, "colorblind": 3})",
                        R"({"colorblind": 3, "music": 0, "newDataManager": 1, "sound": 0})"},
        FirstLaunchCase{"MusicMalformed", R"({"newDataManager": 1, "music": true, "sound": 0, "colorblind": 3})",
                        R"({"colorblind": 3, "music": 0, "newDataManager": 1, "sound": 0})"},
        FirstLaunchCase{"MusicOutOfRange", R"({"newDataManager": 1, "music": 1e9, "vibration": 0})",
                        R"({"colorblind": 0, "music": 0, "newDataManager": 1, "vibration": 0})"},
        // Nothing of the file survives: the defaults cost no setting of the player's.
        FirstLaunchCase{"FileMalformed", R"({"newDataManager": 1, "music": 0,)",
                        R"({"colorblind": 0, "music": 1, "newDataManager": 1, "sound": 1, "vibration": 1})"}),
    [](const testing::TestParamInfo<FirstLaunchCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
