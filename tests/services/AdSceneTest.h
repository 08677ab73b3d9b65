#pragma once

// A scene for the ad units: preferences in a temporary folder, both analytics sinks recorded, and
// the simulated network stepped with the world on real time.
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsBackends.h"
#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/ProductAnalytics.h"
#include "platform/sdk/SimAdNetwork.h"
#include "platform/storage/PreferenceStore.h"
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
};

}  // namespace testing_support
