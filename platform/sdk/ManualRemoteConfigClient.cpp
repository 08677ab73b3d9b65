/*
 * Lets the caller decide when each remote-configuration task ends: a request puts a new TaskSource
 * in its slot, and End later settles whatever that slot holds. Fetched values go from FinishFetch
 * into the store, where they stay unread until an activation succeeds.
 */
#include "platform/sdk/ManualRemoteConfigClient.h"

namespace sdk {

Task ManualRemoteConfigClient::SetDefaultsAsync(const RemoteDefaults& defaults) {
  _store.SetDefaults(defaults);
  _registration.emplace(_mainThread);
  const Task task = _registration->GetTask();
  if (!holdRegistration) FinishRegistration();
  return task;
}

Task ManualRemoteConfigClient::FetchAsync(double cacheExpirySeconds) {
  ++_fetchCount;
  _lastCacheExpiry = cacheExpirySeconds;
  _fetch.emplace(_mainThread);
  return _fetch->GetTask();
}

Task ManualRemoteConfigClient::ActivateAsync() {
  _activation.emplace(_mainThread);
  const Task task = _activation->GetTask();
  // The values become the active ones when the activation ends, as a real client's do.
  if (!holdActivation) FinishActivation();
  return task;
}

void ManualRemoteConfigClient::FinishFetch(RemoteValues values) {
  _store.SetFetched(std::move(values));
  End(_fetch, TaskStatus::RanToCompletion);
}

void ManualRemoteConfigClient::End(std::optional<TaskSource>& source, TaskStatus status) {
  if (!source) return;
  // The address tells the activation from the other two sources. Its success moves the fetched
  // values into use before the result is set, so a continuation already reads them.
  if (&source == &_activation && status == TaskStatus::RanToCompletion) _store.Activate();
  switch (status) {
    case TaskStatus::RanToCompletion:
      source->SetResult();
      break;
    case TaskStatus::Faulted:
      source->SetFaulted("faulted by the test");
      break;
    case TaskStatus::Canceled:
      source->SetCanceled();
      break;
    case TaskStatus::Running:
      break;
  }
}

}  // namespace sdk
