#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

struct LogLine {
  engine::LogLevel level;
  std::string message;
};

// Collects every log line written while it lives. Lines caught here are expected by the test, so
// the test main does not fail the case for errors among them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& Lines() const { return _lines; }
  [[nodiscard]] std::vector<std::string> Messages(engine::LogLevel level) const;
  [[nodiscard]] bool Contains(engine::LogLevel level, std::string_view fragment) const;
  [[nodiscard]] int Count(engine::LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  engine::Log::Sink _previous;
};

}  // namespace testing_support
