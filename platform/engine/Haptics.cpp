/*
 * Counts the pulses asked for while the switch is on; the strength is ignored, and switching off
 * keeps the count.
 */
#include "platform/engine/Haptics.h"

namespace engine {
namespace {
bool g_enabled = true;
int g_pulses = 0;
}  // namespace

void Haptics::SetEnabled(bool enabled) noexcept { g_enabled = enabled; }
bool Haptics::Enabled() noexcept { return g_enabled; }
void Haptics::Pulse(float) noexcept {
  if (g_enabled) ++g_pulses;
}
int Haptics::PulseCount() noexcept { return g_pulses; }
void Haptics::ResetCount() noexcept { g_pulses = 0; }

}  // namespace engine
