/*
 * Turns analytics calls into records for the sink, each stamped with the collection switch as it
 * stands at that moment. The dependency check examines nothing: it reserves a place in the
 * main-thread queue and fills it with the configured status.
 */
#include "platform/sdk/ProductAnalytics.h"

namespace sdk {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

void LocalProductAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onMainThread) {
  if (!onMainThread) return;
  const auto ticket = _mainThread->Reserve(_mainThread->Now() + _settings.checkSeconds);
  _mainThread->Fill(
      ticket, [onMainThread = std::move(onMainThread), status = _settings.dependencies] { onMainThread(status); });
}

void LocalProductAnalytics::SetCollectionEnabled(bool enabled) {
  // The switch changes before the write, so the record that announces disabling already carries
  // the off state, and the one for enabling the on state.
  _collection = enabled;
  _sink.Write({"collection", enabled ? "enabled" : "disabled", {}, _collection});
}

void LocalProductAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  _sink.Write({"event", name, params, _collection});
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _sink.Write({"user_property", name, {{"value", value}}, _collection});
}

}  // namespace sdk
