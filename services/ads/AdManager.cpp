/*
 * Brings up the ad network once, settles consent, and freezes and mutes the game while a
 * full-screen ad is up. The ad units raise "AdFocus" on the event bus, and AdFocus listens to it
 * between OnEnable and OnDisable. A true stops time and mutes at once; a false starts the Restore
 * routine, which undoes both after a delay. _focusHeld and _restore together tell whether the game
 * is frozen, about to resume or running.
 */
#include "services/ads/AdManager.h"

#include "core/ZoppEventManager.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAd.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"

namespace AdPack {

namespace {

// Starting and stopping must name the same manager and method, so both build the action here.
Zopp::ZoppEventManager::BoolAction FocusListener(AdManager* manager) {
  return Zopp::ZoppEventManager::BoolAction::Of(manager, &AdManager::AdFocus);
}

}  // namespace

void AdManager::OnCreate() {
  if (!_instance) _instance = this;
}

void AdManager::OnDestroy() {
  if (_instance.Get() == this) _instance = {};
  // The subscribed handler captures a bare `this`, so the subscription must not outlive the
  // manager.
  _impressions.Reset();
}

void AdManager::OnEnable() { Zopp::ZoppEventManager::StartListening("AdFocus", FocusListener(this)); }

void AdManager::OnDisable() { Zopp::ZoppEventManager::StopListening("AdFocus", FocusListener(this)); }

void AdManager::SetUp() {
  if (_setUp) return;
  _setUp = true;
  if (network) {
    _impressions = network->SubscribeImpressions(
        [this](const std::optional<sdk::ImpressionData>& record) { ImpressionSuccessEvent(record); });
    if (reward) network->Init(yourAppKeyAndroid, sdk::AdUnit::Rewarded);
    if (interstitial) network->Init(yourAppKeyAndroid, sdk::AdUnit::Interstitial);
    if (banner) network->Init(yourAppKeyAndroid, sdk::AdUnit::Banner);
    network->SetNetworkTracking(true);
    network->ValidateIntegration();
  } else {
    engine::Log::Warning("AdManager: no ad network; every ad request fails");
  }
  DecideConsent();
  // Until these lines run the unit getters return null, so callers have to test them.
  _interstitial = GetObject().GetComponent<InterstitialAd>();
  _banner = GetObject().GetComponent<BannerAd>();
  _rewarded = GetObject().GetComponent<RewardedAd>();
}

void AdManager::ImpressionSuccessEvent(const std::optional<sdk::ImpressionData>& record) {
  auto* analytics = Analytics::AnalyticsManager::Instance();
  if (!record || !analytics || !network) return;
  analytics->AdRevenue(*record, network->SdkName());
}

void AdManager::DecideConsent() {
  auto* prefs = storage::PreferenceStore::Current();
  // Without a preference store nothing counts as stored, and the choice is made afresh at set-up.
  // When this is true, prefs is known to be non-null below.
  const bool stored = prefs && prefs->HasKey(kConsentKey);
  if (!tracking.hasATT) {
    if (!stored) SetConsent(true);
    return;
  }
  if (!stored) SetConsent(tracking.HasIDFA());
  else if (prefs->GetInt(kConsentKey) == 1) SetConsent(true);
}

void AdManager::SetConsent(bool isActive) {
  if (network) network->SetConsent(isActive);
  if (auto* prefs = storage::PreferenceStore::Current()) prefs->SetInt(kConsentKey, isActive ? 1 : 0);
}

bool AdManager::GetConsent() const {
  const auto* prefs = storage::PreferenceStore::Current();
  return prefs && prefs->GetInt(kConsentKey) == 1;
}

void AdManager::OnPause(bool paused) {
  if (network) network->OnApplicationPause(paused);
}

void AdManager::AdFocus(bool focus) {
  if (focus) {
    // A restore still waiting from an earlier ad would bring sound and time back under this one.
    if (_restore) {
      StopRoutine(*_restore);
      _restore.reset();
    }
    // The settings are read only when the focus is first taken; a second true keeps them. The
    // focus is a flag, not a count, so a single false releases it however many trues came before.
    if (!_focusHeld) {
      _lastMusic = Managers::PlayerPrefSetting::IsMusicOn();
      _lastSFX = Managers::PlayerPrefSetting::IsSoundOn();
    }
    _focusHeld = true;
    if (audio) {
      audio->SetSoundVolume(false);
      audio->SetMusicVolume(false);
    }
    GetWorld().Time().SetTimeScale(0);
    return;
  }
  if (!_focusHeld) {
    engine::Log::Info("AdManager: focus given back while none is held; ignored");
    return;
  }
  _focusHeld = false;
  if (_restore) StopRoutine(*_restore);
  _restore = StartRoutine(Restore());
}

engine::Routine AdManager::Restore() {
  // The wait must use real time, since the time scale is 0 until it ends. An interstitial waits
  // 0.5 s of its own before giving the focus back, so there the game resumes about 1 s after the
  // close.
  co_await engine::WaitRealSeconds(kRestoreSeconds);
  _restore.reset();
  GetWorld().Time().SetTimeScale(1);
  if (audio) {
    audio->SetSoundVolume(_lastSFX);
    audio->SetMusicVolume(_lastMusic);
  }
}

}  // namespace AdPack
