// Encoding and decoding a save of a twelve-stage game: the work every save point and every start
// does on the main thread.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/save/UserSaveFormat.h"

namespace {

using namespace Managers::Data;

// The reference .NET serializer on this record, measured on this machine beside our codec: the
// goal is to run each way at least 50 times faster than it does.
constexpr double kReferenceEncodeSeconds = 64e-6;
constexpr double kReferenceDecodeSeconds = 54e-6;

// How many times faster than the reference one call ran, over the loop that began at `start`.
void ReportAgainstReference(benchmark::State& state, std::chrono::steady_clock::time_point start,
                            double referenceSeconds) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (seconds > 0) state.counters["x_reference"] = referenceSeconds * static_cast<double>(state.iterations()) / seconds;
}

UserSave TwelveStageSave() {
  UserLevelData levels{4, {}};
  for (int i = 0; i < 12; ++i) levels.StageData.push_back({i < 4 ? 9 : 0, i < 4 ? 500 * i : 0, i<4, i> 4});
  UserSave save(25, levels, UserPowerUpData{3, 2, 1}, 4);
  save.SetGoldAmount(2500);
  save.SetNextHeartTimeInfo("05/03/2025 14:07:09");
  return save;
}

void EncodeTwelveStages(benchmark::State& state) {
  const UserSave save = TwelveStageSave();
  std::size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto encoded = EncodeUserSave(save);
    bytes = encoded->size();
    benchmark::DoNotOptimize(encoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  ReportAgainstReference(state, start, kReferenceEncodeSeconds);
}
BENCHMARK(EncodeTwelveStages);

void DecodeTwelveStages(benchmark::State& state) {
  const auto encoded = EncodeUserSave(TwelveStageSave());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto save = DecodeUserSave(*encoded);
    benchmark::DoNotOptimize(save);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded->size()));
  ReportAgainstReference(state, start, kReferenceDecodeSeconds);
}
BENCHMARK(DecodeTwelveStages);

}  // namespace
