#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Result.h"

namespace storage {

// The platform's key-value preference store: integers and strings under text keys, one namespace
// for both (setting a key of one type replaces a value of the other). Changes stay in memory
// until Save writes the whole store, atomically, to its JSON file.
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // Where the store lives in the data folder.
  [[nodiscard]] static std::string PathIn(std::string_view dataFolder);

  // Loads the store kept at `filePath`. A missing file gives an empty store; an unreadable or
  // malformed one gives an empty store and a warning, and is replaced at the next Save.
  explicit PreferenceStore(std::string filePath);

  [[nodiscard]] bool HasKey(const std::string& key) const;
  // The stored integer, or `defaultValue` when the key is missing or holds a string.
  [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  // The stored string, or `defaultValue` when the key is missing or holds an integer.
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store to its file, creating the folder when needed. A failure is logged as a
  // warning too, since most callers have nothing better to do with it.
  engine::Status Save();

  [[nodiscard]] const std::string& FilePath() const { return _filePath; }

 private:
  using Entry = std::variant<int, std::string>;

  void Load();

  std::string _filePath;
  std::map<std::string, Entry> _entries;
};

}  // namespace storage
