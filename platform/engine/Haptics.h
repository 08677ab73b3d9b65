#pragma once

namespace engine {

// The global haptics switch of the effects package. Pulses played while it is off do nothing.
class Haptics {
 public:
  static void SetEnabled(bool enabled) noexcept;
  [[nodiscard]] static bool Enabled() noexcept;
  // Asks the device for one pulse; counted so a front end or a test can see it.
  static void Pulse(float strength) noexcept;
  [[nodiscard]] static int PulseCount() noexcept;
  static void ResetCount() noexcept;
};

}  // namespace engine
