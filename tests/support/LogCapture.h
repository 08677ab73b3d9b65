#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

struct LogLine {
  engine::LogLevel level;
  std::string message;
};

// Collects the log lines written while it lives, for the test to read. Every info and warning
// line is kept. An error line is kept only when it holds one of the fragments the test names as
// expected; any other error goes on to the sink that was there before, so the test main still
// fails the case for it:
//   LogCapture log{"no data folder"};  // this error is the point of the test
//   LogCapture log;                    // warnings to read; no error is expected
class LogCapture {
 public:
  LogCapture() : LogCapture(std::vector<std::string>{}) {}
  LogCapture(std::initializer_list<std::string_view> expectedErrors)
      : LogCapture(std::vector<std::string>(expectedErrors.begin(), expectedErrors.end())) {}
  explicit LogCapture(std::vector<std::string> expectedErrors);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& Lines() const { return _lines; }
  [[nodiscard]] std::vector<std::string> Messages(engine::LogLevel level) const;
  [[nodiscard]] bool Contains(engine::LogLevel level, std::string_view fragment) const;
  [[nodiscard]] int Count(engine::LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  [[nodiscard]] bool Expected(std::string_view error) const;

  std::vector<std::string> _expectedErrors;
  std::vector<LogLine> _lines;
  engine::Log::Sink _previous;
};

}  // namespace testing_support
