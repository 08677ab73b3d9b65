/*
 * Puts a sink in front of the current one that keeps warnings and errors for the next `Take` and
 * passes each message on.
 */
#include "app/StateLog.h"

#include <utility>

namespace app {

void StateLog::Lines::Add(std::string line) {
  if (kept.size() < kMostLines) kept.push_back(std::move(line));
  else ++dropped;
}

StateLog::StateLog() {
  // `SetSink` returns the sink it replaces, so an empty one goes in first to fetch the sink that
  // the new one must capture.
  _previous = engine::Log::SetSink({});
  engine::Log::SetSink([lines = _lines, previous = _previous](engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Info)
      lines->Add(std::string(engine::LogLevelName(level)) + ": " + std::string(message));
    if (previous) previous(level, message);
  });
}

// Restores the sink found at construction whatever is in place by now, so overlapping logs must
// end in reverse order.
StateLog::~StateLog() { engine::Log::SetSink(_previous); }

void StateLog::Note(std::string line) { _lines->Add(std::move(line)); }

Json StateLog::Take() {
  Json lines = Json::array();
  for (std::string& line : _lines->kept) lines.push_back(std::move(line));
  // After 203 lines the list holds the first 200 and then "3 more lines not kept".
  if (_lines->dropped > 0) lines.push_back(std::to_string(_lines->dropped) + " more lines not kept");
  _lines->kept.clear();
  _lines->dropped = 0;
  return lines;
}

}  // namespace app
