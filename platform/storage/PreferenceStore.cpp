#include "platform/storage/PreferenceStore.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"

namespace storage {
namespace {

// The store holds 32-bit integers only; anything else in the file makes it malformed.
std::optional<int> StoredInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

PreferenceStore* g_current = nullptr;

}  // namespace

PreferenceStore* PreferenceStore::Current() noexcept { return g_current; }

void PreferenceStore::SetCurrent(PreferenceStore* store) noexcept { g_current = store; }

std::string PreferenceStore::PathIn(std::string_view dataFolder) { return JoinPath(dataFolder, kFileName); }

PreferenceStore::PreferenceStore(std::string filePath) : _filePath(std::move(filePath)) { Load(); }

bool PreferenceStore::HasKey(const std::string& key) const { return _entries.contains(key); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) { _entries[key] = value; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, std::string value) { _entries[key] = std::move(value); }

void PreferenceStore::DeleteKey(const std::string& key) { _entries.erase(key); }

void PreferenceStore::DeleteAll() {
  _entries.clear();
  _droppedKeys.clear();
  _fileUnreadable = false;
}

bool PreferenceStore::LostOnLoad(const std::string& key) const {
  return !_entries.contains(key) && (_fileUnreadable || _droppedKeys.contains(key));
}

bool PreferenceStore::DroppedOnLoad(const std::string& key) const {
  return !_entries.contains(key) && _droppedKeys.contains(key);
}

engine::Status PreferenceStore::Save() {
  if (_keepUnreadFile) {
    const engine::Error kept{_filePath + " could not be read at start-up and is kept as it is"};
    if (!_warnedKeptFile) engine::Log::Warning("preferences not saved: " + kept.message);
    _warnedKeptFile = true;
    return kept;
  }
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, entry] : _entries) {
    // clang before 16 cannot capture a structured binding in a lambda: name the key.
    const std::string& name = key;
    std::visit([&](const auto& value) { document[name] = value; }, entry);
  }
  // Replace, not throw, on text that is not UTF-8: the store must stay writable whatever it holds.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  engine::Status status = engine::Status::Ok();
  if (_filePath.empty()) status = engine::Error{"no file path"};
  const std::string folder = std::filesystem::path(_filePath).parent_path().string();
  if (status && !folder.empty()) status = CreateDirectories(folder);
  if (status) status = WriteFileAtomically(_filePath, text);
  if (!status) engine::Log::Warning("preferences not saved: " + status.GetError().message);
  return status;
}

void PreferenceStore::Load() {
  _entries.clear();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(_filePath, error);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (error) {
    engine::Log::Warning("preferences unreadable, starting empty; the file is kept for the next start: " + _filePath +
                         ": " + error.message());
    _fileUnreadable = true;
    _keepUnreadFile = true;
    return;
  }
  // A pipe, a device or a folder holds no settings, and is not opened (a pipe would block): play
  // goes on as without the file, and the next Save puts one in its place. The keys count as
  // unknown rather than never set, so the save is not discarded as a fresh install's.
  if (!std::filesystem::is_regular_file(status)) {
    engine::Log::Warning("preferences: " + _filePath + " is not a regular file; starting empty");
    _fileUnreadable = true;
    return;
  }

  auto bytes = ReadFile(_filePath);
  if (!bytes) {
    engine::Log::Warning("preferences unreadable, starting empty; the file is kept for the next start: " +
                         bytes.GetError().message);
    _fileUnreadable = true;
    _keepUnreadFile = true;
    return;
  }
  const nlohmann::json document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!document.is_object()) {
    // The next Save replaces the file, so what it held is kept beside it for whoever looks.
    const std::string kept = _filePath + std::string(kUnparsedSuffix);
    const engine::Status copied = WriteFileAtomically(kept, *bytes);
    engine::Log::Warning("preferences malformed, starting empty: " + _filePath +
                         (copied ? "; kept as " + kept : "; not kept: " + copied.GetError().message));
    _fileUnreadable = true;
    return;
  }
  // One bad value costs only its own key: the others are the player's settings.
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      _entries.emplace(key, value.get<std::string>());
    } else if (const auto number = StoredInt(value)) {
      _entries.emplace(key, *number);
    } else {
      engine::Log::Warning("preferences: dropped the malformed value of \"" + key + "\" in " + _filePath);
      _droppedKeys.insert(key);
    }
  }
}

}  // namespace storage
