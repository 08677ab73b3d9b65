/*
 * Keeps remote values in three sets behind one mutex; a read tries the active set, then the
 * defaults. Fetched values stay apart until Activate copies them across.
 */
#include "platform/sdk/RemoteConfigClient.h"

#include <charconv>

namespace sdk {
namespace {

IRemoteConfigClient* g_defaultInstance = nullptr;

}  // namespace

std::optional<std::int64_t> RemoteValue::LongValue() const {
  std::int64_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Parsing must use up the whole text: "12.5" yields 12 but stops at the dot, so it is refused.
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

IRemoteConfigClient* RemoteConfig::DefaultInstance() noexcept { return g_defaultInstance; }
void RemoteConfig::SetDefaultInstance(IRemoteConfigClient* client) noexcept { g_defaultInstance = client; }

void RemoteValueStore::SetDefaults(const RemoteDefaults& defaults) {
  const std::lock_guard lock(_mutex);
  for (const auto& [key, value] : defaults) _defaults[key] = value;
}

void RemoteValueStore::SetFetched(RemoteValues values) {
  const std::lock_guard lock(_mutex);
  _fetched = std::move(values);
}

void RemoteValueStore::Activate() {
  const std::lock_guard lock(_mutex);
  // The copy replaces the whole active set, so a key absent from the latest fetch falls back to
  // its default.
  if (_fetched) _active = *_fetched;
}

RemoteValue RemoteValueStore::Get(const std::string& key) const {
  const std::lock_guard lock(_mutex);
  if (const auto found = _active.find(key); found != _active.end()) return {found->second, ValueSource::Remote};
  if (const auto found = _defaults.find(key); found != _defaults.end()) return {found->second, ValueSource::Default};
  return {};
}

}  // namespace sdk
