#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/AdMediation.h"

namespace AdPack {

class BannerAd;
class InterstitialAd;
class RewardedAd;

// The two mixers an ad mutes: sound effects and music.
class IAudioSwitches {
 public:
  virtual ~IAudioSwitches() = default;
  virtual void SetSoundVolume(bool on) = 0;
  virtual void SetMusicVolume(bool on) = 0;
};

enum class ATTStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Whether the device offers tracking authorisation, and its answer. This platform offers none.
struct TrackingAuthorization {
  bool hasATT = false;
  ATTStatus status = ATTStatus::NotDetermined;
  [[nodiscard]] bool HasIDFA() const noexcept {
    return !hasATT || status == ATTStatus::Authorized || status == ATTStatus::NotDetermined;
  }
};

// Sets the ad network up (one init per unit switched on, tracking, validation, consent), passes
// the app pause on, and owns the ad focus: while an ad holds it, game time stands still and both
// mixers are muted; 0.5 s of real time after the focus is given back they are restored. A new
// focus cancels a restore still waiting, and a focus given back when none is held is ignored.
//
// The composition wires it: there is never an ad manager made on demand, so `Instance` may be
// null and callers take the no-ad path then.
class AdManager : public engine::Component {
 public:
  static constexpr const char* kConsentKey = "personalized_ads";
  static constexpr double kRestoreSeconds = 0.5;

  [[nodiscard]] static AdManager* Instance() noexcept { return _instance.Get(); }

  // Wiring, set before the first frame.
  sdk::IAdMediation* network = nullptr;
  IAudioSwitches* audio = nullptr;
  TrackingAuthorization tracking;
  std::string yourAppKeyAndroid = "local-sim";
  bool reward = true;
  bool interstitial = true;
  bool banner = true;

  // The ad units on the same object, taken at set-up.
  [[nodiscard]] InterstitialAd* Interstitial() const noexcept { return _interstitial; }
  [[nodiscard]] BannerAd* Banner() const noexcept { return _banner; }
  [[nodiscard]] RewardedAd* Rewarded() const noexcept { return _rewarded; }

  void SetConsent(bool isActive);
  [[nodiscard]] bool GetConsent() const;
  [[nodiscard]] const std::string& GetAppKey() const noexcept { return yourAppKeyAndroid; }

  // The listener of the bus event "AdFocus".
  void AdFocus(bool focus);
  // The network's impression handler: each impression's revenue goes to analytics once.
  void ImpressionSuccessEvent(const std::optional<sdk::ImpressionData>& record);

  [[nodiscard]] bool FocusHeld() const noexcept { return _focusHeld; }
  [[nodiscard]] bool RestorePending() const noexcept { return _restore.has_value() && IsRoutineRunning(*_restore); }
  [[nodiscard]] bool IsSetUp() const noexcept { return _setUp; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { SetUp(); }
  void OnDisable() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

 private:
  void SetUp();
  void DecideConsent();
  engine::Routine Restore();

  static inline engine::Ref<AdManager> _instance;
  InterstitialAd* _interstitial = nullptr;
  BannerAd* _banner = nullptr;
  RewardedAd* _rewarded = nullptr;
  bool _setUp = false;
  bool _focusHeld = false;
  bool _lastMusic = false;
  bool _lastSFX = false;
  std::optional<engine::RoutineHandle> _restore;
  sdk::Subscription _impressions;  // ended when the manager goes, so a rebuilt scene reports once
};

}  // namespace AdPack
