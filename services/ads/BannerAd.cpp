/*
 * Forwards each banner call straight to the wired network and keeps no record of whether a banner
 * is loaded or visible.
 */
#include "services/ads/BannerAd.h"

#include "platform/sdk/AdMediation.h"

namespace AdPack {

void BannerAd::LoadBanner() {
  if (network) network->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom);
}

void BannerAd::Show() {
  if (network) network->DisplayBanner();
}

void BannerAd::Hide() {
  if (network) network->HideBanner();
}

void BannerAd::DestroyBanner() {
  if (network) network->DestroyBanner();
}

}  // namespace AdPack
