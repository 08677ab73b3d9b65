#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/Game.h"

namespace app {

std::vector<std::string> SplitScriptLine(std::string_view line) {
  const auto comment = line.find('#');
  if (comment != std::string_view::npos) line = line.substr(0, comment);
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

engine::Result<int> ParseCount(const std::string& text, const char* what) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 100'000'000)
    return engine::Error{std::string("expected ") + what + " (a whole number of 0 or more), got '" + text + "'"};
  return static_cast<int>(value);
}

engine::Result<double> ParseSeconds(const std::string& text, bool signRequired) {
  if (signRequired && (text.empty() || (text[0] != '+' && text[0] != '-')))
    return engine::Error{"expected seconds with a sign (+600 or -30), got '" + text + "'"};
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || (!signRequired && value < 0))
    return engine::Error{"expected a number of seconds, got '" + text + "'"};
  return value;
}

const ScriptCommand* ScriptCommands::Find(std::string_view name) const {
  for (const auto& command : _commands)
    if (command.name == name) return &command;
  return nullptr;
}

ScriptRunner::ScriptRunner(ScriptHost& host, ScriptCommands commands, std::ostream& out, std::ostream& err)
    : _commands(std::move(commands)), _context{host, out}, _err(err) {}

engine::Status ScriptRunner::RunLine(std::string_view line) {
  const std::vector<std::string> words = SplitScriptLine(line);
  if (words.empty()) return {};
  const ScriptCommand* command = _commands.Find(words[0]);
  if (!command) return engine::Error{"unknown command '" + words[0] + "'"};
  const std::vector<std::string> arguments(words.begin() + 1, words.end());
  const int count = static_cast<int>(arguments.size());
  if (count < command->minArgs || count > command->maxArgs) return engine::Error{"usage: " + command->usage};
  return command->run(_context, arguments);
}

int ScriptRunner::Run(std::istream& input) {
  int number = 0;
  for (std::string line; !_context.quit && std::getline(input, line);) {
    ++number;
    const engine::Status status = RunLine(line);
    if (!status) {
      _err << "script line " << number << ": " << status.GetError().message << std::endl;
      return 1;
    }
  }
  return 0;
}

}  // namespace app
