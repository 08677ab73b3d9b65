// The localisation stand-in: the string tables and their check, the selection by code and by
// index, the selection kept in the "language" preference, and texts that follow the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Localization.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/SceneTest.h"

namespace {

using engine::Localization;

// Checks the static string tables, the selected language and the rewriting of UiText components.
// The constructor installs two small tables, en at index 0 and tr at index 1, and selects en,
// because Localization keeps its state outside the fixture and an earlier test could leave other
// tables or another choice behind. Tests then change the selection or load tables from a temporary
// folder, and read the result through Text or through the components that Apply has rewritten.
class LocalizationTest : public testing_support::SceneTest {
 protected:
  LocalizationTest() {
    Localization::SetTables({{"en", {{"play", "PLAY"}, {"locked", "LOCKED"}, {"offer", "{0} moves, {0} times"}}},
                             {"tr", {{"play", "OYNA"}, {"locked", "KİLİTLİ"}, {"offer", "{0} hamle, {0} kez"}}}});
    Localization::SetSelectedLocaleCode("en");
  }
  // The temporary stream closes at the end of the statement, so the text is written out before
  // LoadTables reads it. Opening truncates, so a second Write to tr.json replaces the first.
  static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

  // Members are initialised before the constructor body, so the selection made there already runs
  // with both in place. current is declared second and so destroyed first, while the store it
  // refers to still exists.
  storage::PreferenceStore preferences{std::string()};
  storage::ScopedCurrentPreferenceStore current{preferences};
};

TEST_F(LocalizationTest, SelectsByCodeAndByIndexAndRefusesUnknownOnes) {
  EXPECT_EQ(Localization::AvailableLocales(), (std::vector<std::string>{"en", "tr"}));
  EXPECT_TRUE(Localization::SelectLocale(1));
  EXPECT_EQ(Localization::SelectedLocaleCode(), "tr");
  EXPECT_EQ(Localization::Text("locked"), "KİLİTLİ");
  EXPECT_FALSE(Localization::SetSelectedLocaleCode("de"));
  // With two tables the valid indexes are 0 and 1, so 2 and -1 are the nearest refused values on
  // either side.
  EXPECT_FALSE(Localization::SelectLocale(2));
  EXPECT_FALSE(Localization::SelectLocale(-1));
  EXPECT_EQ(Localization::SelectedLocaleIndex(), 1) << "a refused choice changes nothing";
  EXPECT_TRUE(Localization::SetSelectedLocaleCode("en"));
  EXPECT_EQ(Localization::Text("play"), "PLAY");
  EXPECT_EQ(Localization::Text("no such key"), "no such key");
  EXPECT_EQ(Localization::TextOr("no such key", "FIRST STEPS"), "FIRST STEPS");
}

TEST_F(LocalizationTest, SelectionComesBackFromTheLanguagePreference) {
  struct Case {
    const char* stored;
    const char* selected;
  };
  for (const Case& row : {Case{"tr", "tr"}, Case{"en", "en"}, Case{"", "en"}, Case{"fr", "en"}}) {
    SCOPED_TRACE(row.stored);
    // Starting from tr shows that en in the last two rows comes from RestoreSelection and is no
    // leftover. The preference is written afterwards, so the row's value stands whatever the
    // selection stored.
    Localization::SetSelectedLocaleCode("tr");
    preferences.SetString("language", row.stored);
    Localization::RestoreSelection();
    EXPECT_EQ(Localization::SelectedLocaleCode(), row.selected);
  }
}

TEST_F(LocalizationTest, ApplyRewritesKeyedTextsEvenOnHiddenScreens) {
  auto& screen = world.CreateObject("Screen");
  auto& caption = world.CreateObject("Play", &screen.GetTransform()).AddComponent<engine::UiText>();
  caption.localizationKey = "play";
  auto& name = world.CreateObject("Name", &screen.GetTransform()).AddComponent<engine::UiText>();
  name.localizationKey = "stage.CITY LIGHTS";
  name.text = "CITY LIGHTS";
  auto& score = world.CreateObject("Score", &screen.GetTransform()).AddComponent<engine::UiText>();
  score.text = "25";
  auto& offer = world.CreateObject("Offer", &screen.GetTransform()).AddComponent<engine::UiText>();
  offer.localizationKey = "offer";
  offer.localizationValue = "7";
  // Hidden before Apply runs: a walk over active objects alone would leave caption and offer
  // unwritten.
  screen.SetActive(false);
  Localization::SelectLocale(1);
  Localization::Apply(world);
  EXPECT_EQ(caption.text, "OYNA");
  EXPECT_EQ(offer.text, "7 hamle, 7 kez") << "the value stands in every {0}";
  EXPECT_EQ(name.text, "CITY LIGHTS") << "a key the tables lack keeps the text";
  EXPECT_EQ(score.text, "25") << "a text with no key is the screen's own";
}

TEST_F(LocalizationTest, TablesLoadOnlyWhenEveryKeyIsInEveryLanguage) {
  testing_support::TempFolder folder;
  const std::filesystem::path path = folder.Path();
  Write(path / "en.json", R"({"play": "PLAY", "gold": "GOLD"})");
  Write(path / "tr.json", R"({"play": "OYNA"})");
  auto status = Localization::LoadTables(path);
  ASSERT_FALSE(status);
  EXPECT_NE(status.GetError().message.find("tr: missing 'gold'"), std::string::npos) << status.GetError().message;
  EXPECT_EQ(Localization::Text("play"), "PLAY") << "the tables in use stay";

  // The key is now in both files, so the refusal comes from the number standing where a string
  // belongs.
  Write(path / "tr.json", R"({"play": "OYNA", "gold": 5})");
  status = Localization::LoadTables(path);
  ASSERT_FALSE(status);
  EXPECT_NE(status.GetError().message.find("$.gold must be a string"), std::string::npos);

  std::filesystem::remove(path / "tr.json");
  EXPECT_FALSE(Localization::LoadTables(path));

  Write(path / "tr.json", R"({"play": "OYNA", "gold": "ALTIN"})");
  ASSERT_TRUE(Localization::LoadTables(path));
  Localization::SelectLocale(1);
  EXPECT_EQ(Localization::Text("gold"), "ALTIN");
}

TEST_F(LocalizationTest, ShippedTablesAgreeAndTheTurkishOnesUseTheirLetters) {
  ASSERT_TRUE(Localization::LoadTables(std::filesystem::path(VELMORA_DEFAULT_CONTENT_DIR) / "loc"));
  Localization::SelectLocale(1);
  std::string all;
  // Text returns an unknown key itself, and these keys are plain ASCII, so a missing text cannot
  // supply one of the letters looked for below.
  for (const char* key : {"stage.locked", "stage.outOfLives.detail", "end.reward", "stage.CITY LIGHTS", "ingame.kisses",
                          "end.giveUp", "end.levelFailed.detail", "stage.progress", "end.outOfMoves.detail"})
    all += Localization::Text(key);
  for (const char* letter : {"İ", "ı", "Ş", "ş", "Ğ", "ğ", "Ç", "ç", "Ö", "Ü"})
    EXPECT_NE(all.find(letter), std::string::npos) << letter;
}

}  // namespace
