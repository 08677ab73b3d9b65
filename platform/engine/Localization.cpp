/*
 * Looks texts up by key in the selected locale's table; the selection and the tables live in one
 * process-wide state with no lock. Loading builds and checks a complete set of tables before
 * swapping it in. Changing the selection or the tables leaves texts already written as they are,
 * so Apply has to run again to refresh them.
 */
#include "platform/engine/Localization.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/World.h"
#include "platform/storage/PreferenceStore.h"

namespace engine {
namespace {

constexpr const char* kLanguageKey = "language";

struct State {
  std::string code = "en";
  // The transparent comparison lets a string_view key be looked up without building a string.
  std::map<std::string, Localization::Table, std::less<>> tables;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::vector<std::string>& Localization::AvailableLocales() {
  static const std::vector<std::string> locales{"en", "tr"};
  return locales;
}

const std::string& Localization::SelectedLocaleCode() { return Current().code; }

int Localization::SelectedLocaleIndex() {
  const auto& locales = AvailableLocales();
  const auto found = std::find(locales.begin(), locales.end(), Current().code);
  return found == locales.end() ? 0 : static_cast<int>(found - locales.begin());
}

bool Localization::SetSelectedLocaleCode(std::string_view code) {
  const auto& locales = AvailableLocales();
  if (std::find(locales.begin(), locales.end(), code) == locales.end()) return false;
  Current().code = std::string(code);
  return true;
}

bool Localization::SelectLocale(int index) {
  const auto& locales = AvailableLocales();
  if (index < 0 || index >= static_cast<int>(locales.size())) return false;
  Current().code = locales[static_cast<std::size_t>(index)];
  return true;
}

std::string Localization::Text(std::string_view key) { return TextOr(key, key); }

// Two misses fall back alike: no table for the selected code, and a table without the key. An
// entry whose text is empty counts as found.
std::string Localization::TextOr(std::string_view key, std::string_view fallback) {
  const State& state = Current();
  if (const auto table = state.tables.find(state.code); table != state.tables.end())
    if (const auto entry = table->second.find(key); entry != table->second.end()) return entry->second;
  return std::string(fallback);
}

void Localization::SetTables(std::map<std::string, Table, std::less<>> tables) { Current().tables = std::move(tables); }

// Gathers the union of the keys first, so a gap shows whichever table has it. With en {a, b} and
// tr {a}, the one problem is "tr: missing 'b'".
std::vector<std::string> Localization::Check(const std::map<std::string, Table, std::less<>>& tables) {
  std::set<std::string, std::less<>> keys;
  for (const auto& [code, table] : tables)
    for (const auto& [key, text] : table) keys.insert(key);
  std::vector<std::string> problems;
  for (const auto& [code, table] : tables)
    for (const std::string& key : keys)
      if (!table.contains(key)) problems.push_back(code + ": missing '" + key + "'");
  return problems;
}

Status Localization::LoadTables(const std::filesystem::path& folder) {
  std::map<std::string, Table, std::less<>> tables;
  for (const std::string& code : AvailableLocales()) {
    const std::filesystem::path path = folder / (code + ".json");
    std::ifstream in(path);
    if (!in) return Error{path.string() + ": cannot be read"};
    // The arguments turn exceptions off and allow comments; malformed input comes back as a
    // discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) return Error{path.string() + ": not a JSON object"};
    Table table;
    for (const auto& [key, value] : json.items()) {
      if (!value.is_string()) return Error{path.string() + ": $." + key + " must be a string"};
      table.emplace(key, value.get<std::string>());
    }
    tables.emplace(code, std::move(table));
  }
  if (const auto problems = Check(tables); !problems.empty()) {
    std::string message = (folder / "").string() + ": the tables differ";
    for (const std::string& problem : problems) message += "; " + problem;
    return Error{message};
  }
  SetTables(std::move(tables));
  return Status::Ok();
}

std::string Localization::Fill(std::string_view text, std::string_view value) {
  std::string filled;
  constexpr std::string_view kSlot = "{0}";
  std::size_t from = 0;
  for (std::size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
    filled.append(text.substr(from, at - from)).append(value);
    // Goes on after the slot in the source text, so a "{0}" inside `value` is not filled again.
    // For "Lv {0}!" and "7", the slot is at 3, "Lv 7" is built, `from` becomes 6 and the return
    // adds "!".
    from = at + kSlot.size();
  }
  return filled.append(text.substr(from));
}

void Localization::Apply(UiText& text) {
  if (text.localizationKey.empty()) return;
  // With an unknown key the current text is its own fallback, but a "{0}" in it is still filled.
  text.text = Fill(TextOr(text.localizationKey, text.text), text.localizationValue);
}

void Localization::Apply(const World& world) {
  for (const SceneObject* root : world.Roots())
    for (UiText* text : root->GetComponentsInChildren<UiText>(true)) Apply(*text);
}

void Localization::RestoreSelection() {
  const storage::PreferenceStore* store = storage::PreferenceStore::Current();
  const std::string saved = store ? store->GetString(kLanguageKey) : std::string();
  // A missing store ends here like an unknown saved code: the setter refuses it, and "en" replaces
  // whatever was selected.
  if (!SetSelectedLocaleCode(saved)) Current().code = "en";
}

}  // namespace engine
