// Encoding and decoding a save of a twelve-stage game: the work every save point and every start
// does on the main thread, set beside the .NET object serializer on the same record.
//
// Goal: each way at least 50 times faster than the reference (x_reference >= 50).
//
// The reference times are recorded figures, not measured in this run: the .NET binary object
// serializer with its default settings, encoding and decoding this record on a machine of this
// kind on 2026-12-30, when the benchmark was first written (no .NET runtime is part of the build).
// So a load that slows this run moves our time and not theirs; x_reference is only as fair as the
// machine is quiet, and the benchmark prints both times beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/UserSaveFormat.h"

namespace {

using namespace Managers::Data;

constexpr double kReferenceEncodeSeconds = 64e-6;
constexpr double kReferenceDecodeSeconds = 54e-6;
constexpr const char* kReferenceNote = "reference: recorded 2026-12-30, .NET serializer, not this run";

// The record the reference times were taken on, value by value: at stage 5 of 12, the first four
// finished at level 9 with 0, 500, 1000 and 1500 kisses, the fifth open, the rest locked; 3, 2 and
// 1 power-ups, 4 hearts, 2500 gold and a refill time, in a list grown by appends (capacity 16).
UserSave ReferenceRecord() {
  UserLevelData levels{4, {}};
  levels.StageData = {
      {9, 0, true, false}, {9, 500, true, false}, {9, 1000, true, false}, {9, 1500, true, false}, {0, 0, false, false}};
  levels.StageData.resize(12, UserStageData{0, 0, false, true});
  UserSave save(25, levels, UserPowerUpData{3, 2, 1}, 4);
  save.SetGoldAmount(2500);
  save.SetNextHeartTimeInfo("05/03/2025 14:07:09");
  return save;
}

// The bytes of that record, pinned by their FNV-1a hash: a change to the record or to what the
// codec writes for it would time something the reference never did.
constexpr std::uint64_t kReferenceRecordHash = 16733066093529565530ull;

std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// Our time per call over the loop that began at `start`, beside the recorded reference time.
void ReportAgainstReference(benchmark::State& state, std::chrono::steady_clock::time_point start,
                            double referenceSeconds) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (seconds <= 0 || state.iterations() == 0) return;
  const double perCall = seconds / static_cast<double>(state.iterations());
  state.counters["own_us"] = perCall * 1e6;
  state.counters["reference_us"] = referenceSeconds * 1e6;
  state.counters["x_reference"] = referenceSeconds / perCall;
  state.SetLabel(kReferenceNote);
}

// The reference record's bytes, or none when they are not the ones the reference times belong to.
std::optional<std::vector<std::uint8_t>> ReferenceBytes(benchmark::State& state) {
  auto encoded = EncodeUserSave(ReferenceRecord());
  if (!encoded) {
    state.SkipWithError(encoded.GetError().message.c_str());
    return std::nullopt;
  }
  if (Fnv1a(*encoded) != kReferenceRecordHash) {
    state.SkipWithError("the record is not the one the reference times were taken on");
    return std::nullopt;
  }
  return std::move(*encoded);
}

void EncodeTwelveStages(benchmark::State& state) {
  const auto bytes = ReferenceBytes(state);
  if (!bytes) return;
  const UserSave save = ReferenceRecord();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto encoded = EncodeUserSave(save);
    benchmark::DoNotOptimize(encoded);
  }
  ReportAgainstReference(state, start, kReferenceEncodeSeconds);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(EncodeTwelveStages);

void DecodeTwelveStages(benchmark::State& state) {
  const auto bytes = ReferenceBytes(state);
  if (!bytes) return;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto save = DecodeUserSave(*bytes);
    benchmark::DoNotOptimize(save);
  }
  ReportAgainstReference(state, start, kReferenceDecodeSeconds);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(DecodeTwelveStages);

}  // namespace
