#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Result.h"
#include "platform/storage/Files.h"

namespace storage {

// The platform's key-value preference store: integers and strings under text keys, one namespace
// for both (setting a key of one type replaces a value of the other). Changes stay in memory
// until Save writes the whole store, atomically, to its JSON file.
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;

  static constexpr std::string_view kFileName = "preferences.json";

  // The process-wide store that static preference code reads, as the engine's store is static.
  // The composition root sets it; tests set their own over a temporary folder. Null until set:
  // each caller says what it does without one.
  [[nodiscard]] static PreferenceStore* Current() noexcept;
  static void SetCurrent(PreferenceStore* store) noexcept;

  // Where the store lives in the data folder.
  [[nodiscard]] static std::string PathIn(std::string_view dataFolder);

  static constexpr std::string_view kUnparsedSuffix = kDiscardedFileSuffix;

  // Loads the store kept at `filePath`. A missing file gives an empty store. A value that is not
  // an integer or a string is dropped with a warning naming its key; the other keys load. A file
  // that cannot be parsed at all gives an empty store and a warning, is copied beside it with
  // ".bad" appended, and is replaced at the next Save. A file that cannot be read (no permission,
  // a disk error, too large) gives an empty store and a warning, and is never written over while
  // this store lives: the fault may pass, and the next start reads the player's settings again.
  explicit PreferenceStore(std::string filePath);

  // True when the key is not set now but may have been on file: its stored value was dropped as
  // malformed, or the file could not be read or parsed. A caller that takes a missing key to mean
  // "never set" can tell the two apart.
  [[nodiscard]] bool LostOnLoad(const std::string& key) const;
  // True when the key is not set now and the file, read whole, held a value for it that was
  // dropped as malformed: the key was set once, although none of its value is left.
  [[nodiscard]] bool DroppedOnLoad(const std::string& key) const;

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
  // warning too, since most callers have nothing better to do with it. Refused, with one warning
  // for the store's life, while the file on disk is one that could not be read at load.
  engine::Status Save();

  [[nodiscard]] const std::string& FilePath() const { return _filePath; }
  // Every key that is set, in key order.
  [[nodiscard]] const std::map<std::string, Value>& Entries() const noexcept { return _entries; }

 private:
  void Load();

  std::string _filePath;
  std::map<std::string, Value> _entries;
  std::set<std::string> _droppedKeys;
  bool _fileUnreadable = false;
  // Set when the file could not be read: writing over it would lose the player's settings to
  // what may be a passing fault.
  bool _keepUnreadFile = false;
  bool _warnedKeptFile = false;
};

// Makes a store the current one for its own lifetime, then puts back the one before.
class ScopedCurrentPreferenceStore {
 public:
  explicit ScopedCurrentPreferenceStore(PreferenceStore& store) noexcept : _previous(PreferenceStore::Current()) {
    PreferenceStore::SetCurrent(&store);
  }
  ~ScopedCurrentPreferenceStore() { PreferenceStore::SetCurrent(_previous); }
  ScopedCurrentPreferenceStore(const ScopedCurrentPreferenceStore&) = delete;
  ScopedCurrentPreferenceStore& operator=(const ScopedCurrentPreferenceStore&) = delete;

 private:
  PreferenceStore* _previous;
};

}  // namespace storage
