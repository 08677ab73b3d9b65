#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/StateReport.h"
#include "platform/engine/Log.h"

namespace app {

// The state line's "log" section: the warnings and errors logged since the previous state line,
// and why a scripted tap did nothing, so a script or a bot can read what went wrong next to the
// state it went wrong in. Taking the lines empties the list.
class StateLog {
 public:
  static constexpr std::size_t kMostLines = 200;  // a noisy run cannot grow the state line without end

  // Goes in front of the log sink in place; every line still reaches that sink.
  StateLog();
  ~StateLog();
  StateLog(const StateLog&) = delete;
  StateLog& operator=(const StateLog&) = delete;

  void Note(std::string line);
  [[nodiscard]] Json Take();

 private:
  struct Lines {
    std::vector<std::string> kept;
    std::size_t dropped = 0;
    void Add(std::string line);
  };
  // Shared with the sink, which a log capture made later may hold on to after this log is gone.
  std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
  engine::Log::Sink _previous;
};

}  // namespace app
