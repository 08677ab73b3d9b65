#pragma once

#include <functional>
#include <iosfwd>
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

// Runs frames until the boot scene has handed over to the game scene (built; its start-up steps
// run with the next frame). The boot waits at most about 10 s of game time for the remote
// values, so this gives up after half a minute; false then.
[[nodiscard]] bool RunUntilGameScene(ScriptHost& host);

struct ScriptContext {
  ScriptHost& host;
  std::ostream& out;
  bool quit = false;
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
[[nodiscard]] engine::Result<int> ParseCount(const std::string& text, const char* what);
[[nodiscard]] engine::Result<double> ParseSeconds(const std::string& text, bool signRequired);

}  // namespace app
