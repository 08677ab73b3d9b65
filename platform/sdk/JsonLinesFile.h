#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/WallClock.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace sdk {

// Appends each report as one JSON object on a line of its own, flushed at once, so a person (or a
// tool) can read the file while the game runs:
//   {"seq":1,"time":"2026-12-30T10:53:53.000","kind":"event","name":"tutorial_begin","params":[]}
// Texts come from the game and from outside it (SDK errors, translated names): they are escaped,
// and invalid UTF-8 is replaced, so every line is valid JSON. A line that cannot be written is
// dropped with one warning; nothing is thrown into the game. What is not a regular file at the
// path (a pipe, a device, a folder) is never written to, nor waited on: its lines are dropped
// with one warning for the lot. The file stays open between reports
// (a report is a few hundred bytes, its open and close cost far more than the write); after a
// failure, or once the file at its path is another (moved away, removed, rotated by a tool), it
// is opened afresh for the next one.
class JsonLinesFile final : public IAnalyticsSink {
 public:
  using LocalClock = std::function<engine::LocalTime()>;

  JsonLinesFile(std::string path, LocalClock clock);

  void Write(const AnalyticsRecord& record) override;
  [[nodiscard]] const std::string& Path() const noexcept { return _path; }

  // The line for one report, without its line break.
  [[nodiscard]] static std::string Line(const AnalyticsRecord& record, std::uint64_t sequence, engine::LocalTime time);

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
  };

  enum class AppendOutcome { Written, NotAFile, Failed };

  // Opens the file at the path; Written when it is open for appending.
  [[nodiscard]] AppendOutcome Open();
  [[nodiscard]] AppendOutcome Append(const std::string& line);
  [[nodiscard]] bool StillAtPath() const noexcept;

  std::string _path;
  LocalClock _clock;
  std::unique_ptr<std::FILE, CloseFile> _file;  // null until the first report, and after a failure
  std::uint64_t _sequence = 0;
  bool _warnedNotAFile = false;
};

}  // namespace sdk
