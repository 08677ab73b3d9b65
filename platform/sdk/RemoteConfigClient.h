#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/Task.h"

namespace sdk {

// Where a value a client hands out came from.
enum class ValueSource { Static, Default, Remote };

// One remote-configuration value: text, readable as a whole number too. A key nobody set reads
// as empty static text.
struct RemoteValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  [[nodiscard]] const std::string& StringValue() const noexcept { return text; }
  // The text as a 64-bit whole number; none when it is anything else (empty, "12.5", "x", out of
  // range).
  [[nodiscard]] std::optional<std::int64_t> LongValue() const;
};

// Defaults in the order they were registered: key and value text (numbers in decimal, lists and
// objects as JSON).
using RemoteDefaults = std::vector<std::pair<std::string, std::string>>;
using RemoteValues = std::map<std::string, std::string>;

// A remote-configuration client: defaults, a fetch that keeps values aside, an activation that
// makes them the ones read. Every call that returns a task may end it on another thread; the
// caller continues on the main thread through the task.
class IRemoteConfigClient {
 public:
  virtual ~IRemoteConfigClient() = default;
  virtual Task SetDefaultsAsync(const RemoteDefaults& defaults) = 0;
  // Values younger than the cache expiry may be served without asking the source again.
  virtual Task FetchAsync(double cacheExpirySeconds) = 0;
  virtual Task ActivateAsync() = 0;
  // The activated value, else the registered default, else empty static text.
  [[nodiscard]] virtual RemoteValue GetValue(const std::string& key) const = 0;
};

// The client the game uses, set by the composition root (tests set their own).
class RemoteConfig {
 public:
  [[nodiscard]] static IRemoteConfigClient* DefaultInstance() noexcept;
  static void SetDefaultInstance(IRemoteConfigClient* client) noexcept;
};

class ScopedRemoteConfigClient {
 public:
  explicit ScopedRemoteConfigClient(IRemoteConfigClient& client) noexcept : _previous(RemoteConfig::DefaultInstance()) {
    RemoteConfig::SetDefaultInstance(&client);
  }
  ~ScopedRemoteConfigClient() { RemoteConfig::SetDefaultInstance(_previous); }
  ScopedRemoteConfigClient(const ScopedRemoteConfigClient&) = delete;
  ScopedRemoteConfigClient& operator=(const ScopedRemoteConfigClient&) = delete;

 private:
  IRemoteConfigClient* _previous;
};

// The three sets of values a client keeps. Safe to use from a worker and the main thread.
class RemoteValueStore {
 public:
  void SetDefaults(const RemoteDefaults& defaults);
  void SetFetched(RemoteValues values);
  // The fetched values become the active ones; without a fetch the active ones stay.
  void Activate();
  [[nodiscard]] RemoteValue Get(const std::string& key) const;

 private:
  mutable std::mutex _mutex;
  RemoteValues _defaults;
  std::optional<RemoteValues> _fetched;
  RemoteValues _active;
};

}  // namespace sdk
