// Encoding and decoding a save of a twelve-stage game: the work every save point and every start
// does on the main thread.
#include <benchmark/benchmark.h>

#include "core/save/UserSaveFormat.h"

namespace {

using namespace Managers::Data;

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
  for (auto _ : state) {
    auto encoded = EncodeUserSave(save);
    bytes = encoded->size();
    benchmark::DoNotOptimize(encoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(EncodeTwelveStages);

void DecodeTwelveStages(benchmark::State& state) {
  const auto encoded = EncodeUserSave(TwelveStageSave());
  for (auto _ : state) {
    auto save = DecodeUserSave(*encoded);
    benchmark::DoNotOptimize(save);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded->size()));
}
BENCHMARK(DecodeTwelveStages);

}  // namespace
