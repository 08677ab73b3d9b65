/*
 * Swaps in a log sink that stores lines for the query methods, hands unexpected errors to the
 * previous sink, and puts that sink back on destruction.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture(std::vector<std::string> expectedErrors) : _expectedErrors(std::move(expectedErrors)) {
  _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error && !Expected(message)) {
      if (_previous) _previous(level, message);
      return;
    }
    _lines.push_back({level, std::string(message)});
  });
}

// Captures must end in the reverse order of their creation, or an older sink would be put back
// over a newer one.
LogCapture::~LogCapture() { engine::Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogCapture::Messages(engine::LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& line : _lines)
    if (line.level == level) out.push_back(line.message);
  return out;
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view fragment) const {
  for (const auto& line : _lines)
    if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
  return false;
}

// One matching fragment is enough, and the match is case-sensitive; an empty fragment matches
// every error.
bool LogCapture::Expected(std::string_view error) const {
  for (const auto& fragment : _expectedErrors)
    if (error.find(fragment) != std::string_view::npos) return true;
  return false;
}

int LogCapture::Count(engine::LogLevel level) const {
  int count = 0;
  for (const auto& line : _lines) count += line.level == level ? 1 : 0;
  return count;
}

}  // namespace testing_support
