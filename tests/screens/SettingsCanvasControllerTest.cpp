// The settings screen and the colour-vision test: live switches, confirm and close, the user
// properties, the colour cycle, the language, the home button and the detour through the test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ContentFolder.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "gameplay/level/TutorialManager.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Localization.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/PreferenceStore.h"
#include "screens/CVDFilter.h"
#include "screens/ColorBlindCanvasController.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"
#include "screens/SettingsCanvasController.h"
#include "screens/StageCanvas.h"
#include "services/AnalyticsManager.h"
#include "tests/screens/ScreenWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::PlayerPrefSetting;
using Managers::Canvases::CanvasManager;
using Managers::Canvases::CanvasType;
using Managers::Canvases::ColorBlindCanvasController;
using Managers::Canvases::SettingsCanvasController;

// Drives the settings and colour-test screens through their button handlers and checks the effects
// on the live managers, in the current preference store's memory and in the file, which is read
// back through a fresh store. The fixture makes a file-backed store the current one, so a press
// can be seen to act at once while the file keeps its old value until confirm. Screens are opened
// from another screen's own settings button, because closing has to lead back there. The derived
// fixture opens them from a running level instead, for the home button.
class SettingsScreen : public testing_support::ScreenWorld {
 protected:
  SettingsScreen() {
    // The confirm button flushes: a store with a file shows what reached the disk.
    PlayerPrefSetting::SetIsMusicOn(true);
    PlayerPrefSetting::SetIsSoundOn(true);
    PlayerPrefSetting::SetIsVibrationOn(true);
    PlayerPrefSetting::SetColorBlindMode(0);
    PlayerPrefSetting::SetLanguage("en");
    // Puts the starting values in the file, so that a later read finds 1 for music and 0 for the
    // colour mode instead of no key at all.
    static_cast<void>(filed.Save());
    EXPECT_TRUE(engine::Localization::LoadTables(app::ResolveContentFolder() / "loc"));
    // Locale 0 is English and 1 is Turkish, matching the stored "en" above.
    engine::Localization::SelectLocale(0);
  }

  SettingsCanvasController& Settings() {
    // The cast is unchecked: it relies on the canvas tagged Settings being a
    // SettingsCanvasController. With no such canvas the helper throws, so a test stops there
    // instead of using a null reference.
    for (auto* canvas : CanvasManager::Instance()->canvases)
      if (canvas->canvasType == CanvasType::Settings) return static_cast<SettingsCanvasController&>(*canvas);
    throw std::logic_error("no settings screen");
  }
  std::string Title() {
    // Looks the title up by its key and not by its wording, so the same text is found in either
    // language. The result is empty when no text has the key.
    for (const engine::UiText* text : Settings().GetObject().GetComponentsInChildren<engine::UiText>(true))
      if (text->localizationKey == "settings.title") return text->text;
    return {};
  }
  ColorBlindCanvasController& Test() { return *CanvasManager::Instance()->colorBlindCanvasController; }
  // Opens the settings screen from the stage screen, as its settings button does.
  void OpenFromStage() {
    // Reopen closes whatever an earlier case left open, so the stage screen is the one that
    // closing the settings must return to.
    Reopen(CanvasType::Stage);
    static_cast<Managers::Canvases::StageCanvas*>(CanvasManager::Instance()->stageCanvasController)
        ->SettingsButtonPress();
  }
  // The preferences as the file holds them.
  std::optional<int> OnFile(const std::string& key) {
    // A new store has to load the file; asking `filed` would answer from memory and hide a value
    // that was never flushed. A missing key gives nullopt, which keeps it apart from a stored 0.
    storage::PreferenceStore read(storage::PreferenceStore::PathIn(folder.Path()));
    if (!read.HasKey(key)) return std::nullopt;
    return read.GetInt(key);
  }
  std::string LanguageOnFile() {
    return storage::PreferenceStore(storage::PreferenceStore::PathIn(folder.Path())).GetString("language");
  }
  // The user properties reported, as "Music:off".
  std::vector<std::string> UserProperties() {
    std::vector<std::string> properties;
    // rfind with position 0 matches only at the start of the name. "Property:" has nine
    // characters, so substr(9) leaves "Music:off".
    for (const sdk::AnalyticsRecord& report : gameReports.Records())
      if (report.kind == "design" && report.name.rfind("Property:", 0) == 0)
        properties.push_back(report.name.substr(9));
    return properties;
  }
  std::string MusicSnapshot() { return Managers::Sound::PlaylistManager::Instance()->on.mixer->Snapshot(); }
  std::string SfxSnapshot() { return Managers::Sound::SFXManager::Instance()->on.mixer->Snapshot(); }

  // The order of these two members matters. The store is built after the base class, whose folder
  // gives its path, and before the scope that refers to it; destruction runs the other way, so the
  // scope ends while the store still exists. Both are ready when the constructor's body writes the
  // starting values.
  storage::PreferenceStore filed{storage::PreferenceStore::PathIn(folder.Path())};
  storage::ScopedCurrentPreferenceStore current{filed};
};

TEST_F(SettingsScreen, SwitchesActAtOnceAndConfirmStoresAndReportsOnlyChanges) {
  enum class End { Confirm, Close };
  struct Case {
    const char* name;
    std::vector<void (SettingsCanvasController::*)()> presses;
    End end;
    bool music, sound, vibration;         // live and in the store's memory afterwards
    std::optional<int> musicOnFile;       // what the file holds afterwards
    std::vector<std::string> properties;  // the user properties sent
  };
  using S = SettingsCanvasController;
  // Confirm compares with the values at opening: music pressed twice ends where it began, so
  // nothing is reported. Close does not undo a switch but does not flush either, so "music off,
  // close" leaves music off in memory while the file still holds 1.
  const std::vector<Case> cases = {
      {"music off, confirm", {&S::MusicButtonPress}, End::Confirm, false, true, true, 0, {"Music:off"}},
      {"music off and on, confirm",
       {&S::MusicButtonPress, &S::MusicButtonPress},
       End::Confirm,
       true,
       true,
       true,
       1,
       {}},
      {"music off, close", {&S::MusicButtonPress}, End::Close, false, true, true, 1, {}},
      {"all three off, confirm",
       {&S::MusicButtonPress, &S::SoundButtonPress, &S::VibrationButtonPress},
       End::Confirm,
       false,
       false,
       false,
       0,
       {"Music:off", "Sound:off", "Vibration:off"}},
      {"nothing pressed, confirm", {}, End::Confirm, true, true, true, 1, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so preferences, file, mixers and haptics are all switched on
    // again; otherwise a row would open with the switches the previous one left off.
    PlayerPrefSetting::SetIsMusicOn(true);
    PlayerPrefSetting::SetIsSoundOn(true);
    PlayerPrefSetting::SetIsVibrationOn(true);
    static_cast<void>(filed.Save());
    Managers::Sound::PlaylistManager::Instance()->SetVolume(true);
    Managers::Sound::SFXManager::Instance()->SetVolume(true);
    engine::Haptics::SetEnabled(true);
    // Reports pile up over the rows. The count taken here marks where this row's own begin, and
    // the last check compares only what follows it.
    const std::size_t sentBefore = UserProperties().size();
    OpenFromStage();
    for (auto press : row.presses) (Settings().*press)();
    EXPECT_EQ(Settings().MusicOnInstant(), row.music);
    EXPECT_EQ(MusicSnapshot(), row.music ? "On" : "Mute") << "the switch acts at the press";
    EXPECT_EQ(SfxSnapshot(), row.sound ? "On" : "Mute");
    EXPECT_EQ(engine::Haptics::Enabled(), row.vibration);
    EXPECT_EQ(Settings().musicImage->sprite, row.music ? "music_on" : "music_off");
    EXPECT_EQ(Settings().soundImage->sprite, row.sound ? "sound_on" : "sound_off");
    // The vibration switch shows its off state by fading to half opacity, where music and sound
    // change their sprite.
    EXPECT_FLOAT_EQ(Settings().vibrationImage->color.a, row.vibration ? 1.0f : 0.5f);
    (void)Sounds();
    // The discarded Sounds() call takes the sounds of opening and pressing, so the list compared
    // below holds only those of leaving the screen.
    if (row.end == End::Confirm) Settings().ConfirmButtonPress();
    else Settings().CloseButtonPress();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ClickButton", "MenuOpen", "MenuClose"}));
    EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage})) << "back on the screen it was opened from";
    EXPECT_EQ(PlayerPrefSetting::IsMusicOn(), row.music);
    EXPECT_EQ(PlayerPrefSetting::IsSoundOn(), row.sound);
    EXPECT_EQ(PlayerPrefSetting::IsVibrationOn(), row.vibration);
    EXPECT_EQ(MusicSnapshot(), row.music ? "On" : "Mute") << "closing keeps the switches as set";
    EXPECT_EQ(OnFile("music"), row.musicOnFile);
    const std::vector<std::string> all = UserProperties();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(sentBefore), all.end()), row.properties);
  }
}

TEST_F(SettingsScreen, NinePressesOfTheColourButtonReturnToDefault) {
  ASSERT_EQ(CVDFilter::Instance()->profiles.size(), 9u);
  OpenFromStage();
  std::vector<std::string> names;
  // The screen opens at mode 0 and each press moves one on: the first shows Protanopia (1), the
  // eighth Achromatomaly (8), and the ninth wraps round to Default (0).
  for (int k = 0; k < 9; ++k) {
    Settings().ColorButtonPress();
    names.push_back(Settings().colorText->text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Protanopia", "Protanomaly", "Deuteranopia", "Deuteranomaly", "Tritanopia",
                                             "Tritanomaly", "Achromatopsia", "Achromatomaly", "Default"}));
  EXPECT_EQ(PlayerPrefSetting::ColorBlindMode(), 0);
  EXPECT_EQ(CVDFilter::Instance()->postProcessVolume->profile->name, "CVD_0_Default");
  Settings().ColorButtonPress();
  EXPECT_EQ(CVDFilter::Instance()->postProcessVolume->profile->name, "CVD_1_Protanopia") << "applied at the press";
  EXPECT_EQ(PlayerPrefSetting::ColorBlindMode(), 1);
  EXPECT_EQ(OnFile("colorblind"), 0) << "not flushed before confirm";
  Settings().ConfirmButtonPress();
  EXPECT_EQ(OnFile("colorblind"), 1);
}

// In Turkish every text of both screens is Turkish: the modes' names, the language's own name,
// the captions; none is left as the code spells it.
TEST_F(SettingsScreen, InTurkishTheModesAndEveryOtherTextComeFromTheTurkishTable) {
  OpenFromStage();
  Settings().LanguageButtonPress();  // to Turkish, as a player switches
  // The first entry is the mode's name as the language press itself rewrote it, before any colour
  // press. That makes ten names for nine presses, with the Turkish default at both ends.
  std::vector<std::string> names{Settings().colorText->text};
  for (int k = 0; k < 9; ++k) {
    Settings().ColorButtonPress();
    names.push_back(Settings().colorText->text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Varsayılan", "Protanopi", "Protanomali", "Döteranopi", "Döteranomali",
                                             "Tritanopi", "Tritanomali", "Akromatopsi", "Akromatomali", "Varsayılan"}));
  EXPECT_EQ(Settings().languageText->text, "TÜRKÇE");
  // Every word either screen shows is an entry of the Turkish table; only symbols ("X") are the
  // same in every language.
  std::set<std::string> turkish;
  std::ifstream file(app::ResolveContentFolder() / "loc" / "tr.json");
  // The last two arguments make a malformed table throw and let the parser skip comments in it.
  const nlohmann::json table = nlohmann::json::parse(file, nullptr, true, true);
  // Collects the values, not the keys: the check asks whether a shown text is some Turkish entry,
  // not whether it is the right one for its place.
  for (const auto& entry : table.items()) turkish.insert(entry.value().get<std::string>());
  const auto check = [&](const engine::Component& screen) {
    for (const engine::UiText* text : screen.GetObject().GetComponentsInChildren<engine::UiText>(true)) {
      // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters. Testing
      // them first also keeps negative char values away from isalpha, which is undefined for them.
      const bool word = std::any_of(text->text.begin(), text->text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(c); });
      // The size is in bytes, so a lone ASCII letter such as the "X" is passed over, while a
      // single accented letter would still be checked.
      if (word && text->text.size() > 1) {
        EXPECT_TRUE(turkish.count(text->text)) << text->GetObject().Path() << ": " << text->text;
      }
    }
  };
  check(Settings());
  // Moves on from the default, so the test screen has to pick up a mode chosen on the settings
  // screen and show its Turkish name.
  Settings().ColorButtonPress();
  Settings().ColorTestButtonPress();
  EXPECT_EQ(Test().colorText->text, "Protanopi");
  check(Test());
}

TEST_F(SettingsScreen, WithTheWrongProfileCountTheNameStillChangesAndConfirmStillWritesTheMode) {
  auto& filter = *CVDFilter::Instance();
  const auto kept = filter.profiles;
  // Mode 1 would still fit in a list of five. The filter refuses because of the count, not because
  // the index is out of range.
  filter.profiles.resize(5);
  OpenFromStage();
  testing_support::LogCapture log;
  Settings().ColorButtonPress();
  EXPECT_EQ(Settings().colorText->text, "Protanopia");
  EXPECT_EQ(PlayerPrefSetting::ColorBlindMode(), 0) << "the filter stored nothing";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not all profiles could be loaded"));
  Settings().ConfirmButtonPress();
  // The screen keeps a mode of its own, which moved to 1 although the filter refused, and confirm
  // writes that one over the stored 0.
  EXPECT_EQ(OnFile("colorblind"), 1);
  filter.profiles = kept;
}

TEST_F(SettingsScreen, AStoredModeThatNamesNothingShowsAsDefaultOnBothScreens) {
  // Valid modes run from 0 to 8, so -1 and 9 lie just outside at either end and 42 lies well
  // beyond.
  for (int stored : {-1, 9, 42}) {
    SCOPED_TRACE(stored);
    PlayerPrefSetting::SetColorBlindMode(stored);
    OpenFromStage();
    EXPECT_EQ(Settings().colorText->text, "Default");
    Settings().ColorTestButtonPress();
    EXPECT_EQ(Test().colorText->text, "Default");
    Test().ContinueButtonPress();
    Settings().CloseButtonPress();
  }
  Settings().ColorButtonPress();  // from 42 the cycle starts again at 0 (closed screen, live values)
  EXPECT_EQ(PlayerPrefSetting::ColorBlindMode(), 0);
}

TEST_F(SettingsScreen, TheLanguageButtonSwitchesAndStoresAtOnceWhateverTheScreenDoesNext) {
  OpenFromStage();
  EXPECT_EQ(Settings().languageText->text, "ENGLISH");
  Settings().LanguageButtonPress();
  EXPECT_EQ(Settings().languageText->text, "TÜRKÇE");
  EXPECT_EQ(engine::Localization::SelectedLocaleIndex(), 1);
  EXPECT_EQ(PlayerPrefSetting::Language(), "tr");
  EXPECT_EQ(Title(), "AYARLAR") << "the screen's own texts follow the language";
  Settings().CloseButtonPress();
  EXPECT_EQ(PlayerPrefSetting::Language(), "tr") << "closing keeps it";
  EXPECT_EQ(engine::Localization::SelectedLocaleCode(), "tr");
  OpenFromStage();
  EXPECT_EQ(Settings().languageText->text, "TÜRKÇE") << "read afresh at opening";
  Settings().LanguageButtonPress();
  EXPECT_EQ(Settings().languageText->text, "ENGLISH");
  EXPECT_EQ(engine::Localization::SelectedLocaleIndex(), 0);
  EXPECT_EQ(PlayerPrefSetting::Language(), "en");
  // This opening began in Turkish and the press then switched to English, so a revert that
  // included the language would bring "tr" back.
  Settings().RevertData();
  EXPECT_EQ(PlayerPrefSetting::Language(), "en") << "revert leaves the language";
  Settings().ConfirmButtonPress();
  EXPECT_EQ(LanguageOnFile(), "en");
  EXPECT_TRUE(UserProperties().empty()) << "the language is no user property";
}

TEST_F(SettingsScreen, TheColourTestDetourKeepsTheReturnScreenAndStartsTheSnapshotAgain) {
  OpenFromStage();
  Settings().MusicButtonPress();  // changed before the detour: stored live, and now the opening value
  Settings().ColorTestButtonPress();
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::ColorBlind}));
  EXPECT_TRUE(Test().testFrame->ActiveSelf()) << "it opens on the test picture";
  EXPECT_FALSE(Test().firstFrame->ActiveSelf());
  Test().ColorButtonPress();
  // Two presses from Default reach mode 2, the number the file must hold at the end.
  Test().ColorButtonPress();
  EXPECT_EQ(Test().colorText->text, "Protanomaly");
  EXPECT_EQ(CVDFilter::Instance()->postProcessVolume->profile->name, "CVD_2_Protanomaly");
  Test().ConfirmButtonPress();
  EXPECT_FALSE(Test().testFrame->ActiveSelf());
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Settings})) << "closing the test reopens the settings";
  EXPECT_EQ(Settings().colorText->text, "Protanomaly");
  // The reopening took a new snapshot. Music off and Protanomaly are now its opening values, so
  // nothing counts as changed, although both differ from what the first opening found.
  EXPECT_FALSE(Settings().IsValueChanged());
  EXPECT_FALSE(Settings().MusicOnInstant());
  Settings().ConfirmButtonPress();
  EXPECT_TRUE(UserProperties().empty()) << "the values at the reopening are the ones confirmed";
  EXPECT_EQ(OnFile("colorblind"), 2) << "flushed, though confirm wrote nothing";
  EXPECT_EQ(OnFile("music"), 0);
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage})) << "the return screen from before the detour";
}

class SettingsInALevel : public SettingsScreen {
 protected:
  // Starts a level and opens the settings from the in-game screen, so that screen becomes the one
  // to return to and the home button has a level to leave.
  void Play() {
    StartLevel({testing_support::Board(4, {"fan_crimson", "fan_sky", "fan_lemon", "fan_mint",  //
                                           "fan_mint", "fan_lemon", "fan_sky", "fan_crimson"})});
    CanvasManager::InGame()->SettingsButtonPress();
  }
};

TEST_F(SettingsInALevel, TheHomeButtonShowsOnlyInALevel) {
  // The stage screen comes first, while no level is running; the same settings screen must then
  // bring the button back when it is opened from a level.
  OpenFromStage();
  EXPECT_FALSE(Settings().homeButton->ActiveSelf());
  Settings().CloseButtonPress();
  Play();
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Settings}));
  EXPECT_TRUE(Settings().homeButton->ActiveSelf());
  Settings().CloseButtonPress();
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::InGame}));
}

TEST_F(SettingsInALevel, TheHomeButtonAbandonsTheLevelForALifeAndStopsItsLesson) {
  Hearts().SetCurrentHeart(3);
  Play();
  Managers::Level::Tutorial::TutorialManager::Instance()->StartTutorial(
      Managers::Level::Tutorial::TutorialType::Shuffle);
  // Set beforehand so that the check after the press proves the home button clears the flag,
  // rather than finding it false from the start.
  Managers::Level::LevelManager::Instance()->SetIsSuccess(true);
  Settings().ReturnMainMenuButtonPress();
  EXPECT_FALSE(Managers::Level::LevelManager::Instance()->IsSuccess());
  EXPECT_EQ(Open(), (std::vector<CanvasType>{CanvasType::Stage})) << "not the screen it was opened from";
  // The level's end plays out over later frames. At 64 frames a second, 240 of them give it 3.75 s
  // before the lesson, the life and the report are checked.
  RunFrames(240);
  EXPECT_EQ(Managers::Level::Tutorial::TutorialManager::Instance()->RunningTutorial(),
            Managers::Level::Tutorial::TutorialType::None)
      << "the abandoned level's end stops its lesson";
  // One life from the three set at the start pays for leaving the level.
  EXPECT_EQ(Hearts().CurrentHeart(), 2);
  bool failed = false;
  // Only the start of the name is compared, so the check holds whatever follows the prefix.
  for (const sdk::AnalyticsRecord& report : productReports.Records())
    failed = failed || report.name.rfind("failed_lvl_", 0) == 0;
  EXPECT_TRUE(failed);
  EXPECT_TRUE(Managers::Level::LevelManager::Instance()->MemberControllers().empty());
}

}  // namespace
