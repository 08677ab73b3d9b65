/*
 * Checks how typed settings map onto the keys and values of the current PreferenceStore, and which
 * calls write the store to disk. PlayerPrefSetting works on its own short keys and leaves its
 * changes in memory; PlayerPrefData works on a second set of keys, where some properties also
 * flush. Tests set through one side and read the raw store on the other, so that a getter and
 * setter sharing a wrong key would not pass. Reopening the store shows what reached the file.
 */
#include "core/prefs/PlayerPrefSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/prefs/PlayerPrefData.h"
#include "core/prefs/PlayerPrefKey.h"
#include "platform/storage/Files.h"
#include "tests/core/TempPlayerData.h"

namespace {

using Managers::PlayerPrefSetting;

class PlayerPrefSettingTest : public testing::Test {
 protected:
  // The temporary data starts without a preferences file, so its existence shows a flush. Once
  // true it stays true: a test that needs to see a second flush must reopen the store and read the
  // value.
  [[nodiscard]] bool Flushed() const { return storage::FileExists(data.PreferencePath()); }
  testing_support::TempPlayerData data;
};

struct BoolAccessor {
  // Also serves as the name of the generated test, and GoogleTest takes only letters, digits and
  // underscores there, each name once.
  const char* key;
  std::function<bool()> read;
  std::function<void(bool)> write;
};

const BoolAccessor kBoolAccessors[] = {
    {"music", &PlayerPrefSetting::IsMusicOn, &PlayerPrefSetting::SetIsMusicOn},
    {"sound", &PlayerPrefSetting::IsSoundOn, &PlayerPrefSetting::SetIsSoundOn},
    {"vibration", &PlayerPrefSetting::IsVibrationOn, &PlayerPrefSetting::SetIsVibrationOn},
    {"quitting", &PlayerPrefSetting::QuitWhilePlaying, &PlayerPrefSetting::SetQuitWhilePlaying},
};

class BoolKeys : public PlayerPrefSettingTest, public testing::WithParamInterface<BoolAccessor> {};

TEST_P(BoolKeys, ReadTrueOnlyAboveZero) {
  const BoolAccessor& accessor = GetParam();
  EXPECT_FALSE(accessor.read()) << "missing";
  // The rule is greater than zero, not the usual conversion of an int to bool, under which -1
  // would be true.
  const std::pair<int, bool> stored[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
  for (const auto& [value, expected] : stored) {
    data.Preferences().SetInt(accessor.key, value);
    EXPECT_EQ(accessor.read(), expected) << accessor.key << " = " << value;
  }
}

TEST_P(BoolKeys, WriteOneOrZeroWithoutFlushing) {
  const BoolAccessor& accessor = GetParam();
  accessor.write(true);
  EXPECT_EQ(data.Preferences().GetInt(accessor.key), 1);
  accessor.write(false);
  EXPECT_EQ(data.Preferences().GetInt(accessor.key), 0);
  // Switching off stores a 0 and keeps the key. Reading gives false either way, so only HasKey
  // shows the difference.
  EXPECT_TRUE(data.Preferences().HasKey(accessor.key));
  EXPECT_FALSE(Flushed());
}

INSTANTIATE_TEST_SUITE_P(Table, BoolKeys, testing::ValuesIn(kBoolAccessors),
                         [](const auto& tested) { return std::string(tested.param.key); });

TEST_F(PlayerPrefSettingTest, EmptyStoreReadsDefaults) {
  EXPECT_EQ(PlayerPrefSetting::ColorBlindMode(), 0);
  EXPECT_EQ(PlayerPrefSetting::IsNewDataManager(), 0);
  EXPECT_EQ(PlayerPrefSetting::Language(), "");
  EXPECT_EQ(PlayerPrefSetting::TopKissCountCollected(), 0);
  EXPECT_EQ(PlayerPrefSetting::GoldCollected(), 0);
  EXPECT_EQ(PlayerPrefSetting::LastPlayTime(), "");
  // LastPlayTime gives an empty text for a missing key and for a stored empty one, so this call is
  // the way to tell them apart.
  EXPECT_FALSE(PlayerPrefSetting::LastPlayTimeHas());
}

TEST_F(PlayerPrefSettingTest, ValuesGoUnderTheGameKeysAndStayUnflushed) {
  PlayerPrefSetting::SetColorBlindMode(8);
  PlayerPrefSetting::SetIsNewDataManager(1);
  PlayerPrefSetting::SetLanguage("tr");
  PlayerPrefSetting::SetTopKissCountCollected(40);
  PlayerPrefSetting::SetGoldCollected(12);
  PlayerPrefSetting::SetLastPlayTime("");
  // Reads go past PlayerPrefSetting to the store, which pins the key names themselves. Renaming
  // one would leave the values players already have under the old key.
  auto& store = data.Preferences();
  EXPECT_EQ(store.GetInt("colorblind"), 8);
  EXPECT_EQ(store.GetInt("newDataManager"), 1);
  EXPECT_EQ(store.GetString("language"), "tr");
  EXPECT_EQ(store.GetInt("kissCount"), 40);
  EXPECT_EQ(store.GetInt("gold"), 12);
  EXPECT_TRUE(PlayerPrefSetting::LastPlayTimeHas()) << "an empty text is still a key";
  EXPECT_EQ(PlayerPrefSetting::Language(), "tr");
  EXPECT_FALSE(Flushed());
}

TEST(PlayerPrefSettingWithoutStore, IsAWiringFault) {
  // The current store is one pointer shared by the whole process. It is put back at the end so
  // that later tests do not run without a store.
  storage::PreferenceStore* previous = storage::PreferenceStore::Current();
  storage::PreferenceStore::SetCurrent(nullptr);
  // A missing store must throw instead of reading as a default, which would look just like a
  // setting that is off. The cast discards the result on purpose.
  EXPECT_THROW(static_cast<void>(PlayerPrefSetting::IsMusicOn()), std::logic_error);
  storage::PreferenceStore::SetCurrent(previous);
}

TEST(PlayerPrefKeyTable, AllKeyListsTwentyTwoKeysInItsOwnOrder) {
  // Comparing the whole vector fixes the count, the spelling and the order together, so a key
  // added, dropped or moved fails here.
  EXPECT_EQ(PlayerPrefKey::AllKey(), (std::vector<std::string>{"DailyQuestCount",
                                                               "isItFirstPlay",
                                                               "turkeyStartDoorIsOpened",
                                                               "cvdFilter",
                                                               "LastEnteredLevel",
                                                               "MovieStartAnimated",
                                                               "MovieEndAnimated",
                                                               "TUTORIAL_START",
                                                               "TUTORIAL_STEP_",
                                                               "TUTORIAL_FINISH",
                                                               "TUTORIAL_SKIPPED",
                                                               "GAME_OPEN_COUNT",
                                                               "PowerUpMouthUnlockAnimation",
                                                               "PowerUpPanUnlockAnimation",
                                                               "PowerUpHatUnlockAnimation",
                                                               "SETTINGS_MUSIC",
                                                               "SETTINGS_SOUNDFX",
                                                               "SETTINGS_VIBRATION",
                                                               "SETTINGS_ENERGYSAVE",
                                                               "SELECTED_LOCALE",
                                                               "QUIT_WHILE_PLAYING",
                                                               "LastEnteredEventLevel"}));
  // This key has a constant of its own but is not among those AllKey lists.
  EXPECT_EQ(PlayerPrefKey::SETTINGS_PERSONALADS, "personalized_ads");
}

TEST_F(PlayerPrefSettingTest, KeyTablePropertiesFlushOnlyWhereTheyShould) {
  PlayerPrefData::SetLAST_ENTERED_LEVEL(3);
  PlayerPrefData::SetLAST_ENTERED_EVENT_LEVEL(4);
  PlayerPrefData::SetPOWERUP_MOUTH_UNLOCK_ANIMATION(true);
  PlayerPrefData::SetPOWERUP_PAN_UNLOCK_ANIMATION(true);
  PlayerPrefData::SetPOWERUP_HAT_UNLOCK_ANIMATION(false);
  PlayerPrefData::SetMOVIE_START_ANIMATED(true);
  PlayerPrefData::SetMOVIE_END_ANIMATED(false);
  // None of the seven setters above may flush. The check has to come before the quit flag is set,
  // which creates the file.
  EXPECT_FALSE(Flushed());
  EXPECT_EQ(PlayerPrefData::LAST_ENTERED_LEVEL(), 3);
  EXPECT_EQ(PlayerPrefData::LAST_ENTERED_EVENT_LEVEL(), 4);
  EXPECT_TRUE(PlayerPrefData::POWERUP_MOUTH_UNLOCK_ANIMATION());
  EXPECT_TRUE(PlayerPrefData::POWERUP_PAN_UNLOCK_ANIMATION());
  EXPECT_FALSE(PlayerPrefData::POWERUP_HAT_UNLOCK_ANIMATION());
  EXPECT_TRUE(PlayerPrefData::MOVIE_START_ANIMATED());
  EXPECT_FALSE(PlayerPrefData::MOVIE_END_ANIMATED());
  EXPECT_EQ(data.Preferences().GetInt("PowerUpMouthUnlockAnimation"), 1);

  PlayerPrefData::SetQUIT_WHILE_PLAYING(true);
  EXPECT_TRUE(Flushed());
  // Replaces the store in memory with one read from the file, so the next lines test what was
  // written and not what is still held.
  data.ReopenPreferences();
  EXPECT_TRUE(PlayerPrefData::QUIT_WHILE_PLAYING());
  // A different entry from the "quitting" key behind PlayerPrefSetting::QuitWhilePlaying. Setting
  // one flag does not set the other.
  EXPECT_EQ(data.Preferences().GetInt("QUIT_WHILE_PLAYING"), 1);

  // The file exists by now, so Flushed would prove nothing. The 0 read after reopening is what
  // shows that this setter flushes for false as well.
  PlayerPrefData::SetQUIT_WHILE_PLAYING(false);
  data.ReopenPreferences();
  EXPECT_FALSE(PlayerPrefData::QUIT_WHILE_PLAYING());
  EXPECT_EQ(data.Preferences().GetInt("QUIT_WHILE_PLAYING"), 0);
}

TEST_F(PlayerPrefSettingTest, FirstPlayIsCreatedAndFlushedByItsFirstRead) {
  // This getter has a side effect: on a missing key it answers true, stores 1 and flushes. Code
  // that only wants to look still changes the store by asking.
  EXPECT_TRUE(PlayerPrefData::IS_IT_FIRST_PLAY());
  EXPECT_TRUE(Flushed());
  data.ReopenPreferences();
  EXPECT_EQ(data.Preferences().GetInt("isItFirstPlay"), 1);

  // The setter has to reach the file too, or the reopened store would still hold the 1 from the
  // first read.
  PlayerPrefData::SetIS_IT_FIRST_PLAY(false);
  data.ReopenPreferences();
  EXPECT_FALSE(PlayerPrefData::IS_IT_FIRST_PLAY()) << "a stored 0 is not recreated";
  EXPECT_EQ(data.Preferences().GetInt("isItFirstPlay"), 0);
}

}  // namespace
