// The desktop frame of DesktopFrameLargestRound with a colour-vision filter on (Deuteranopia):
// the same round, its scene shader, UI colours and clear colour through the mixer.
#include <optional>
#include <string>

#include "bench/desktop/DesktopBenchSupport.h"

namespace {

// No goal of its own: the filter's cost is this frame's beside DesktopFrameLargestRound's.
void DesktopFrameLargestRoundFiltered(benchmark::State& state) {
  const bench::ScratchDataFolder data;
  const auto opened =
      bench::OpenOnLargestRound(state, data, std::nullopt,
                                {"click Stage/SettingsButton", "click Settings/Box/Color", "click Settings/Box/Color",
                                 "click Settings/Box/Color", "click Settings/Box/Confirm"});
  if (!opened) return;
  bench::TimeFrames(state, *opened->frontEnd);
  state.SetLabel(opened->build + " under " +
                 opened->frontEnd->GetGame().State()["filter"]["profile"].get<std::string>());
}

BENCHMARK(DesktopFrameLargestRoundFiltered)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
