#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace app {

class Game;

// What a script needs from the front end that runs it: the front end owns the loop.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void RunFrames(int frames) = 0;
  // Seconds of real time one frame covers.
  [[nodiscard]] virtual double FrameStep() const = 0;
  [[nodiscard]] virtual Game& GetGame() = 0;
};

// Runs frames until the boot scene has handed over to the game scene and every component of it
// has started (what the start-up writes is written then). The boot waits at most about 10 s of
// game time for the remote values, so this gives up after half a minute; false then.
[[nodiscard]] bool RunUntilGameScene(ScriptHost& host);

// The most frames one `frames` or `wait` line (or --frames) runs: 19 days at 60 frames a second.
inline constexpr int kMostFrames = 100'000'000;
// How far the `clock` lines of one run may move the wall clock, all together, either way: 100
// years. Beyond that the countdowns that read the clock would overflow.
inline constexpr double kMostClockShiftSeconds = 100 * 365.2425 * 86'400;
// The longest script line read, in bytes; a longer one is an error, read no further.
inline constexpr std::size_t kLongestScriptLine = 64 * 1024;

struct ScriptContext {
  ScriptHost& host;
  std::ostream& out;
  bool quit = false;
  double clockShift = 0;  // seconds the clock lines moved the wall clock so far
};

// One script command: `name ARG...`, taking between minArgs and maxArgs arguments.
struct ScriptCommand {
  std::string name;
  std::string usage;
  int minArgs = 0;
  int maxArgs = 0;
  std::function<engine::Status(ScriptContext&, const std::vector<std::string>&)> run;
};

// The command table. Adding a command is one `Add` call.
class ScriptCommands {
 public:
  void Add(ScriptCommand command) { _commands.push_back(std::move(command)); }
  [[nodiscard]] const ScriptCommand* Find(std::string_view name) const;
  [[nodiscard]] const std::vector<ScriptCommand>& All() const noexcept { return _commands; }

  // frames, wait, clock, state, quit and every command the game adds.
  [[nodiscard]] static ScriptCommands Default();

 private:
  std::vector<ScriptCommand> _commands;
};

// Runs a script line by line as the lines arrive. The first bad line stops the run with an
// error naming the line.
class ScriptRunner {
 public:
  ScriptRunner(ScriptHost& host, ScriptCommands commands, std::ostream& out, std::ostream& err);

  // 0 when the script ends or quits, 1 after a bad line.
  [[nodiscard]] int Run(std::istream& input);
  // Runs one line (comments and blank lines do nothing).
  [[nodiscard]] engine::Status RunLine(std::string_view line);
  [[nodiscard]] bool QuitRequested() const noexcept { return _context.quit; }

 private:
  ScriptCommands _commands;
  ScriptContext _context;
  std::ostream& _err;
};

// Splits a line into words, dropping a '#' comment.
[[nodiscard]] std::vector<std::string> SplitScriptLine(std::string_view line);
// Parsers for command arguments; the error says what was expected.
// A whole number from 0 to kMostFrames.
[[nodiscard]] engine::Result<int> ParseCount(const std::string& text, const char* what);
// A finite number of seconds: with a sign when `signRequired`, else 0 or more.
[[nodiscard]] engine::Result<double> ParseSeconds(const std::string& text, bool signRequired);
// The whole text as a finite decimal number, a sign allowed before it; nothing otherwise.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
// A text as an error message quotes it: in quotes, cut after 80 characters.
[[nodiscard]] std::string Quoted(std::string_view text);

// Opens the script file a run reads. Only a regular file will do: a folder reads nothing, a device
// reads forever and a pipe blocks the start (standard input, "-", is the way to pipe a script in).
[[nodiscard]] engine::Status OpenScriptFile(const std::string& path, std::ifstream& file);

}  // namespace app
