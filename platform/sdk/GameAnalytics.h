#pragma once

#include <optional>
#include <string>

#include "platform/sdk/AnalyticsRecord.h"

namespace sdk {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class GameAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GameAdType { Undefined, RewardedVideo, Interstitial };

[[nodiscard]] const char* ProgressionStatusName(ProgressionStatus status);
[[nodiscard]] const char* GameAdActionName(GameAdAction action);
[[nodiscard]] const char* GameAdTypeName(GameAdType type);

// A game-analytics back end: progression, design and ad events.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  virtual void Initialize() = 0;
  virtual void Progression(ProgressionStatus status, const std::string& progression01,
                           const std::optional<std::string>& progression02, std::optional<int> score) = 0;
  virtual void Design(const std::string& eventId, std::optional<double> value) = 0;
  virtual void Ad(GameAdAction action, GameAdType type, const std::string& sdkName, const std::string& placement) = 0;
};

// The game back end that runs here: each call becomes a record for its sink ("session_start" at
// initialisation, then "progression" named by the status, "design" named by the id, "ad" named by
// the action).
class LocalGameAnalytics final : public IGameAnalytics {
 public:
  explicit LocalGameAnalytics(IAnalyticsSink& sink) : _sink(sink) {}

  void Initialize() override;
  void Progression(ProgressionStatus status, const std::string& progression01,
                   const std::optional<std::string>& progression02, std::optional<int> score) override;
  void Design(const std::string& eventId, std::optional<double> value) override;
  void Ad(GameAdAction action, GameAdType type, const std::string& sdkName, const std::string& placement) override;

 private:
  IAnalyticsSink& _sink;
};

}  // namespace sdk
