#include "platform/sdk/LocalRemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace sdk {
namespace {

// A configuration is a handful of keys; anything far larger is not one.
constexpr std::size_t kLargestFile = 1 << 20;
// Values nest a few levels at most. Writing a value back to text recurses once a level, so a
// file nested far deeper (a megabyte of "[") must be refused before that, not crash the game.
constexpr int kDeepestNesting = 64;

}  // namespace

std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text) {
  if (text == "ok") return FetchOutcome::Ok;
  if (text == "faulted") return FetchOutcome::Faulted;
  if (text == "cancelled" || text == "canceled") return FetchOutcome::Canceled;
  if (text == "never") return FetchOutcome::Never;
  return std::nullopt;
}

LocalRemoteConfigClient::LocalRemoteConfigClient(LocalRemoteConfigSettings settings,
                                                 std::shared_ptr<engine::MainThreadQueue> mainThread)
    : _settings(std::move(settings)), _mainThread(std::move(mainThread)) {}

LocalRemoteConfigClient::~LocalRemoteConfigClient() {
  for (std::thread& worker : _workers)
    if (worker.joinable()) worker.join();
}

engine::Result<RemoteValues> LocalRemoteConfigClient::ReadValues(const std::string& path) {
  // Only a plain file, opened without blocking: a pipe would hold the worker (and the exit that
  // joins it) until someone writes to it.
  auto bytes = storage::ReadFile(path, kLargestFile);
  if (!bytes) return engine::Error{"cannot read the remote configuration file: " + bytes.GetError().message};
  bool tooDeep = false;
  const nlohmann::json document = nlohmann::json::parse(
      bytes->begin(), bytes->end(),
      [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kDeepestNesting) tooDeep = true;
        return !tooDeep;  // once too deep, keep nothing more
      },
      false);
  if (tooDeep)
    return engine::Error{"the remote configuration file " + path + " nests deeper than " +
                         std::to_string(kDeepestNesting) + " levels"};
  if (document.is_discarded()) return engine::Error{"the remote configuration file " + path + " is not JSON"};
  if (!document.is_object())
    return engine::Error{"the remote configuration file " + path + " holds no object of keys and values"};
  RemoteValues values;
  for (const auto& [key, value] : document.items())
    values[key] = value.is_string() ? value.get<std::string>()
                                    : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return values;
}

Task LocalRemoteConfigClient::SetDefaultsAsync(const RemoteDefaults& defaults) {
  _store->SetDefaults(defaults);
  TaskSource source(_mainThread);
  source.SetResult();
  return source.GetTask();
}

Task LocalRemoteConfigClient::FetchAsync(double /*cacheExpirySeconds*/) {
  // The game fetches once a run, so there is nothing a cache would save.
  TaskSource source(_mainThread);
  const Task task = source.GetTask();
  if (_settings.outcome == FetchOutcome::Never) return task;
  const auto ticket = _mainThread->Reserve(_mainThread->Now() + _settings.latencySeconds);
  _workers.emplace_back([source, ticket, settings = _settings, queue = _mainThread, store = _store]() mutable {
    if (settings.outcome == FetchOutcome::Canceled) {
      queue->Fill(ticket, [source]() mutable { source.SetCanceled(); });
      return;
    }
    if (settings.outcome == FetchOutcome::Faulted) {
      queue->Fill(ticket, [source]() mutable { source.SetFaulted("the fetch was set to fail"); });
      return;
    }
    auto values = settings.path.empty() ? engine::Result<RemoteValues>(RemoteValues{}) : ReadValues(settings.path);
    queue->Fill(ticket, [source, store, values = std::move(values)]() mutable {
      if (!values) {
        source.SetFaulted(values.GetError().message);
        return;
      }
      store->SetFetched(std::move(*values));
      source.SetResult();
    });
  });
  return task;
}

Task LocalRemoteConfigClient::ActivateAsync() {
  _store->Activate();
  TaskSource source(_mainThread);
  source.SetResult();
  return source.GetTask();
}

}  // namespace sdk
