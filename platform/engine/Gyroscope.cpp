/*
 * Keeps one process-wide device state, so a read gives the set rate only after Attach(true) and
 * then SetEnabled(true).
 */
#include "platform/engine/Gyroscope.h"

namespace engine {
namespace {
bool g_present = false;
bool g_enabled = false;
Vec3 g_rate{0, 0, 0};
}  // namespace

bool Gyroscope::Supported() noexcept { return g_present; }
// Enabling while no device is attached is ignored, not remembered for a later Attach.
void Gyroscope::SetEnabled(bool enabled) noexcept { g_enabled = enabled && g_present; }
bool Gyroscope::Enabled() noexcept { return g_enabled; }
Vec3 Gyroscope::RotationRateUnbiased() noexcept { return g_present && g_enabled ? g_rate : Vec3{0, 0, 0}; }

void Gyroscope::Attach(bool present) noexcept {
  g_present = present;
  if (!present) {
    g_enabled = false;
    g_rate = {0, 0, 0};
  }
}
void Gyroscope::SetRate(Vec3 radiansPerSecond) noexcept { g_rate = radiansPerSecond; }

}  // namespace engine
