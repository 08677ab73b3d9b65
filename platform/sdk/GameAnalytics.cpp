/*
 * Turns each game-analytics call into one AnalyticsRecord and hands it to the sink before
 * returning. The three name functions supply the enum texts that go into those records. Nothing is
 * kept between calls, so records reach the sink in call order, and the sink must outlive the back
 * end that refers to it.
 */
#include "platform/sdk/GameAnalytics.h"

#include <vector>

namespace sdk {
const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Undefined:
      return "Undefined";
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. With no default
  // case, a compiler can warn when a new enumerator is left out.
  return "Unknown";
}

const char* GameAdActionName(GameAdAction action) {
  switch (action) {
    case GameAdAction::Undefined:
      return "Undefined";
    case GameAdAction::Clicked:
      return "Clicked";
    case GameAdAction::Show:
      return "Show";
    case GameAdAction::FailedShow:
      return "FailedShow";
    case GameAdAction::RewardReceived:
      return "RewardReceived";
    case GameAdAction::Request:
      return "Request";
    case GameAdAction::Loaded:
      return "Loaded";
  }
  return "Unknown";
}

const char* GameAdTypeName(GameAdType type) {
  switch (type) {
    case GameAdType::Undefined:
      return "Undefined";
    case GameAdType::RewardedVideo:
      return "RewardedVideo";
    case GameAdType::Interstitial:
      return "Interstitial";
  }
  return "Unknown";
}

void LocalGameAnalytics::Initialize() { _sink.Write({"session_start", "", {}, std::nullopt}); }

void LocalGameAnalytics::Progression(ProgressionStatus status, const std::string& progression01,
                                     const std::optional<std::string>& progression02, std::optional<int> score) {
  std::vector<AnalyticsParam> params{{"progression01", progression01}};
  // An absent optional adds no entry, so positions shift: with a score but no progression02, the
  // score comes second. Readers should look parameters up by name.
  if (progression02) params.push_back({"progression02", *progression02});
  if (score) params.push_back({"score", static_cast<std::int64_t>(*score)});
  _sink.Write({"progression", ProgressionStatusName(status), std::move(params), std::nullopt});
}

void LocalGameAnalytics::Design(const std::string& eventId, std::optional<double> value) {
  std::vector<AnalyticsParam> params;
  // A value of 0 is still reported; only an absent one leaves the list empty.
  if (value) params.push_back({"value", *value});
  _sink.Write({"design", eventId, std::move(params), std::nullopt});
}

void LocalGameAnalytics::Ad(GameAdAction action, GameAdType type, const std::string& sdkName,
                            const std::string& placement) {
  _sink.Write({"ad",
               GameAdActionName(action),
               {{"adType", std::string(GameAdTypeName(type))}, {"adSdkName", sdkName}, {"adPlacement", placement}},
               std::nullopt});
}

}  // namespace sdk
