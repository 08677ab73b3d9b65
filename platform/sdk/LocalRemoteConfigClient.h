#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Result.h"
#include "platform/sdk/RemoteConfigClient.h"

namespace sdk {

// How a fetch ends: with the file's values, faulted, canceled, or not at all.
enum class FetchOutcome { Ok, Faulted, Canceled, Never };

[[nodiscard]] std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text);

struct LocalRemoteConfigSettings {
  // A JSON object from key to value. A string value is the remote text as it stands; any other
  // value is written back to JSON text. A key the file leaves out reads its default. With no path
  // the source has no values, and every key reads its default.
  std::string path;
  // Seconds of real time between the fetch and its end.
  double latencySeconds = 0;
  FetchOutcome outcome = FetchOutcome::Ok;
};

// Reads the values a remote configuration would serve from a local file, on a worker thread. The
// fetch ends at the first frame `latencySeconds` of real time after it began, whatever the speed
// of the worker, so a headless run with a latency is repeatable. A missing or malformed file
// faults the fetch, with a reason that names the file.
class LocalRemoteConfigClient final : public IRemoteConfigClient {
 public:
  LocalRemoteConfigClient(LocalRemoteConfigSettings settings, std::shared_ptr<engine::MainThreadQueue> mainThread);
  ~LocalRemoteConfigClient() override;
  LocalRemoteConfigClient(const LocalRemoteConfigClient&) = delete;
  LocalRemoteConfigClient& operator=(const LocalRemoteConfigClient&) = delete;

  Task SetDefaultsAsync(const RemoteDefaults& defaults) override;
  Task FetchAsync(double cacheExpirySeconds) override;
  Task ActivateAsync() override;
  [[nodiscard]] RemoteValue GetValue(const std::string& key) const override { return _store->Get(key); }

  // The file's values as the client serves them.
  [[nodiscard]] static engine::Result<RemoteValues> ReadValues(const std::string& path);

 private:
  LocalRemoteConfigSettings _settings;
  std::shared_ptr<engine::MainThreadQueue> _mainThread;
  std::shared_ptr<RemoteValueStore> _store = std::make_shared<RemoteValueStore>();
  std::vector<std::thread> _workers;
};

}  // namespace sdk
