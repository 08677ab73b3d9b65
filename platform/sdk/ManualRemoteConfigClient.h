#pragma once

#include <memory>
#include <optional>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/RemoteConfigClient.h"

namespace sdk {

// The test twin of a remote-configuration client: the test ends each task when it chooses. The
// registration and the activation end at once unless held; the fetch always waits for the test.
// Continuations still reach the main thread only through its queue.
class ManualRemoteConfigClient final : public IRemoteConfigClient {
 public:
  explicit ManualRemoteConfigClient(std::shared_ptr<engine::MainThreadQueue> mainThread)
      : _mainThread(std::move(mainThread)) {}

  bool holdRegistration = false;
  bool holdActivation = false;

  Task SetDefaultsAsync(const RemoteDefaults& defaults) override;
  Task FetchAsync(double cacheExpirySeconds) override;
  Task ActivateAsync() override;
  [[nodiscard]] RemoteValue GetValue(const std::string& key) const override { return _store.Get(key); }

  void FinishRegistration() { End(_registration, TaskStatus::RanToCompletion); }
  void FaultRegistration() { End(_registration, TaskStatus::Faulted); }
  void FinishFetch(RemoteValues values);
  void FaultFetch() { End(_fetch, TaskStatus::Faulted); }
  void CancelFetch() { End(_fetch, TaskStatus::Canceled); }
  void FinishActivation() { End(_activation, TaskStatus::RanToCompletion); }

  [[nodiscard]] bool Registered() const noexcept { return _registration.has_value(); }
  [[nodiscard]] bool Fetching() const noexcept { return _fetch.has_value(); }
  [[nodiscard]] bool Activating() const noexcept { return _activation.has_value(); }
  [[nodiscard]] int FetchCount() const noexcept { return _fetchCount; }
  [[nodiscard]] double LastCacheExpiry() const noexcept { return _lastCacheExpiry; }

 private:
  void End(std::optional<TaskSource>& source, TaskStatus status);

  std::shared_ptr<engine::MainThreadQueue> _mainThread;
  RemoteValueStore _store;
  std::optional<TaskSource> _registration;
  std::optional<TaskSource> _fetch;
  std::optional<TaskSource> _activation;
  int _fetchCount = 0;
  double _lastCacheExpiry = 0;
};

}  // namespace sdk
