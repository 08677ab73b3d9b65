#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/ImpressionData.h"

namespace sdk {

enum class AdUnit { Rewarded, Interstitial, Banner };
enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

// The events of the rewarded unit. Every one is delivered from the network's tick on the main
// thread, never inside the call that caused it.
struct RewardedEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(bool)> availability;
  std::function<void()> started;
  std::function<void()> ended;
  std::function<void(const std::string& placement)> rewarded;
  std::function<void(const std::string& error)> showFailed;
  std::function<void(const std::string& placement)> clicked;
};

struct InterstitialEvents {
  std::function<void()> ready;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> showSucceeded;
  std::function<void(const std::string& error)> showFailed;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
};

// A subscription to a network's events: it ends when this is reset or goes. It may outlive the
// network, and then ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _end = std::exchange(other._end, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto end = std::exchange(_end, {})) end();
  }

 private:
  std::function<void()> _end;
};

// The ad-mediation SDK as the game sees it: set-up, consent, the three units and impressions.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void Init(const std::string& appKey, AdUnit unit) = 0;
  virtual void SetConsent(bool personalised) = 0;
  virtual void SetNetworkTracking(bool enabled) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  [[nodiscard]] virtual std::string SdkName() const = 0;
  // Every impression's record (empty when the network has none) goes to each subscriber.
  [[nodiscard]] virtual Subscription SubscribeImpressions(
      std::function<void(const std::optional<ImpressionData>&)> handler) = 0;

  [[nodiscard]] virtual bool RewardedIsAvailable() = 0;
  virtual void ShowRewarded() = 0;
  virtual void SetRewardedEvents(RewardedEvents events) = 0;

  [[nodiscard]] virtual bool InterstitialIsReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void SetInterstitialEvents(InterstitialEvents events) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace sdk
