#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace testing_support {

// A small world stepped by hand: a manual clock with a fixed frame step and no clamp, and the
// world's random streams seeded so failures replay.
class SceneTest : public ::testing::Test {
 public:
  static constexpr double kStep = 1.0 / 64.0;  // exact in binary, so frame times add up exactly

 protected:
  SceneTest() : world(MakeSettings()) {}

  void RunFrames(int frames, double step = kStep) {
    for (int i = 0; i < frames; ++i) world.Step(step);
  }
  [[nodiscard]] std::uint64_t Frame() const { return world.Time().FrameCount(); }

  static engine::WorldSettings MakeSettings() {
    engine::WorldSettings settings;
    settings.clock.maxDeltaTime = 0;
    settings.randomSeed = kSeed;
    return settings;
  }

  static constexpr std::uint64_t kSeed = 20261226;
  engine::World world;
};

}  // namespace testing_support
