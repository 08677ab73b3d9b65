#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace sdk {

// The result of the product back end's start-up dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

// The product back end's own names for its standard events and parameters.
namespace ProductNames {
inline constexpr const char* kEventAppOpen = "app_open";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterScore = "score";
}  // namespace ProductNames

// A product-analytics back end: named events with typed parameters, and user properties.
class IProductAnalytics {
 public:
  virtual ~IProductAnalytics() = default;
  // The answer reaches the main thread through its queue, never inside this call.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onMainThread) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct LocalProductSettings {
  DependencyStatus dependencies = DependencyStatus::Available;
  // Real seconds the check takes; 0 answers at the next frame.
  double checkSeconds = 0;
};

// The product back end that runs here: each call becomes a record ("event", "user_property",
// "collection") for its sink. Collection starts switched off, as the real one starts before its
// check; reports made meanwhile are still recorded, marked with the switch.
class LocalProductAnalytics final : public IProductAnalytics {
 public:
  LocalProductAnalytics(IAnalyticsSink& sink, std::shared_ptr<engine::MainThreadQueue> mainThread,
                        LocalProductSettings settings = {})
      : _sink(sink), _mainThread(std::move(mainThread)), _settings(settings) {}

  void CheckDependencies(std::function<void(DependencyStatus)> onMainThread) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  [[nodiscard]] bool CollectionEnabled() const noexcept { return _collection; }

 private:
  IAnalyticsSink& _sink;
  std::shared_ptr<engine::MainThreadQueue> _mainThread;
  LocalProductSettings _settings;
  bool _collection = false;
};

}  // namespace sdk
