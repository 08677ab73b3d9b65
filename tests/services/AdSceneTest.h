#pragma once

// A scene for the ad units: preferences in a temporary folder, both analytics sinks recorded, the
// simulated network stepped with the world on real time, and the ad object as a game scene holds
// it.
#include <string>
#include <vector>

#include "core/ZoppEventManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/AnalyticsBackends.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/ProductAnalytics.h"
#include "platform/sdk/SimAdNetwork.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAd.h"
#include "services/ads/AdManager.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/SceneTest.h"

namespace testing_support {

class AdSceneTest : public SceneTest {
 protected:
  AdSceneTest() : product(productSink, world.MainThread(), {}) {}

  // Steps the world and the network together on real time.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
      world.Step(kStep);
      network.Tick(world.Time().RealTime());
    }
  }

  // What the boot scene leaves for the game scene: the event bus and the analytics facade.
  void BuildBootObjects() {
    world.CreateObject("ZoppEventManager").AddComponent<Zopp::ZoppEventManager>();
    world.CreateObject("AnalyticsManager").AddComponent<Analytics::AnalyticsManager>();
  }
  // The ad object with its manager and rewarded unit on the network, as a game scene holds it.
  // Inside a World::Batch; the caller adds the units it tests to the object returned.
  engine::SceneObject& BuildAdObject() {
    auto& object = world.CreateObject("Ads");
    manager = &object.AddComponent<AdPack::AdManager>();
    manager->network = &network;
    rewarded = &object.AddComponent<AdPack::RewardedAd>();
    rewarded->network = &network;
    return object;
  }

  // The names of the ad reports ("ad_...") sent since the last call.
  [[nodiscard]] std::vector<std::string> TakeAdReports() {
    std::vector<std::string> names;
    for (const auto& record : productSink.Take())
      if (record.name.rfind("ad_", 0) == 0) names.push_back(record.name);
    return names;
  }

  TempFolder folder;
  storage::PreferenceStore prefs{storage::PreferenceStore::PathIn(folder.Path())};
  storage::ScopedCurrentPreferenceStore current{prefs};
  sdk::AnalyticsRecorder productSink;
  sdk::AnalyticsRecorder gameSink;
  sdk::LocalProductAnalytics product;
  sdk::LocalGameAnalytics game{gameSink};
  sdk::ScopedAnalyticsBackends backends{product, game};
  sdk::SimAdNetwork network;
  AdPack::AdManager* manager = nullptr;
  AdPack::RewardedAd* rewarded = nullptr;
};

}  // namespace testing_support
