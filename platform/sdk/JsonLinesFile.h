#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/WallClock.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace sdk {

// Appends each report as one JSON object on a line of its own, flushed at once, so a person (or a
// tool) can read the file while the game runs:
//   {"seq":1,"time":"2026-12-30T10:53:53.000","kind":"event","name":"tutorial_begin","params":[]}
// Texts come from the game and from outside it (SDK errors, translated names): they are escaped,
// and invalid UTF-8 is replaced, so every line is valid JSON. A line that cannot be written is
// dropped with one warning; nothing is thrown into the game.
class JsonLinesFile final : public IAnalyticsSink {
 public:
  using LocalClock = std::function<engine::LocalTime()>;

  JsonLinesFile(std::string path, LocalClock clock);

  void Write(const AnalyticsRecord& record) override;
  [[nodiscard]] const std::string& Path() const noexcept { return _path; }

  // The line for one report, without its line break.
  [[nodiscard]] static std::string Line(const AnalyticsRecord& record, std::uint64_t sequence, engine::LocalTime time);

 private:
  std::string _path;
  LocalClock _clock;
  std::uint64_t _sequence = 0;
};

}  // namespace sdk
