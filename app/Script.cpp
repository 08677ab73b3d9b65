/*
 * Runs a text script line by line: a bounded reader fetches a line, the splitter cuts it into
 * words, the first word picks a command from the table, and the rest are passed to that command
 * once their count fits. Commands share one context, so a quit or a clock shift made by one line
 * is seen by the lines after it. Failures come back as values; the run loop prints the first one
 * with its line number and turns it into the exit code. The number parsers serve the commands and
 * accept a text whole or not at all.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/Game.h"

namespace app {

// There is no quoting, and a '#' cuts even inside a word: "tap 3#x" gives "tap" and "3". Splitting
// on whitespace also drops the '\r' that a Windows line ending leaves behind.
std::vector<std::string> SplitScriptLine(std::string_view line) {
  const auto comment = line.find('#');
  if (comment != std::string_view::npos) line = line.substr(0, comment);
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

namespace {

constexpr std::size_t kLongestQuote = 80;

enum class LineRead { Line, TooLong, End };

// Reads up to the end of the line, but never more than kLongestScriptLine bytes of it: what lies
// past that is left unread, so an endless line costs no memory.
LineRead ReadLine(std::istream& input, std::string& line) {
  line.clear();
  std::streambuf* buffer = input.rdbuf();
  for (;;) {
    const int next = buffer->sbumpc();
    if (next == std::char_traits<char>::eof()) {
      // Reading the buffer directly bypasses the stream's own state, so the end is flagged by
      // hand. A last line without a newline still counts as a line.
      input.setstate(std::ios::eofbit);
      return line.empty() ? LineRead::End : LineRead::Line;
    }
    if (next == '\n') return LineRead::Line;
    // Tested after the newline, so a line of exactly the limit passes when its newline follows.
    if (line.size() == kLongestScriptLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(next));
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  if (text.size() <= kLongestQuote) return "'" + std::string(text) + "'";
  return "'" + std::string(text.substr(0, kLongestQuote)) + "...'";
}

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars takes a minus but no plus.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // Without the second test "+-5" would pass as -5, since the plus is already stripped here.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it can't use, so "12abc" is caught by the end
  // check. It also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

engine::Result<int> ParseCount(const std::string& text, const char* what) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // Wider than int, so a value such as 3000000000 is read and then refused by the range check,
  // which also makes the final cast lossless.
  long long value = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < 0 ||
      value > kMostFrames)
    return engine::Error{std::string("expected ") + what + " (a whole number from 0 to " + std::to_string(kMostFrames) +
                         "), got " + Quoted(text)};
  return static_cast<int>(value);
}

engine::Result<double> ParseSeconds(const std::string& text, bool signRequired) {
  if (signRequired && (text.empty() || (text[0] != '+' && text[0] != '-')))
    return engine::Error{"expected seconds with a sign (+600 or -30), got " + Quoted(text)};
  const auto value = ParseNumber(text);
  if (!value || (!signRequired && *value < 0))
    return engine::Error{"expected a number of seconds, got " + Quoted(text)};
  return *value;
}

// The type is checked before the open because opening a pipe can itself block. Symbolic links are
// followed, so a link to a regular file passes.
engine::Status OpenScriptFile(const std::string& path, std::ifstream& file) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) return engine::Error{"cannot read script '" + path + "': " + error.message()};
  if (!std::filesystem::is_regular_file(status))
    return engine::Error{"the script '" + path + "' is not a regular file; name a file, or - for standard input"};
  file.open(path);
  if (!file) return engine::Error{"cannot read script '" + path + "'"};
  return {};
}

// The first match wins, so a second command added under the same name is not reached. The pointer
// refers into the table and may dangle after a later Add.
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
  // Commands index their arguments without checking the count, so this test must come before the
  // call.
  if (count < command->minArgs || count > command->maxArgs) return engine::Error{"usage: " + command->usage};
  return command->run(_context, arguments);
}

int ScriptRunner::Run(std::istream& input) {
  int number = 0;
  std::string line;
  // Tested before each read, so nothing more is taken from the input after a quit.
  while (!_context.quit) {
    const LineRead read = ReadLine(input, line);
    if (read == LineRead::End) break;
    // Blank and comment lines count too, so the reported number matches the script's text.
    ++number;
    const engine::Status status =
        read == LineRead::TooLong
            ? engine::Status(engine::Error{"the line is longer than " + std::to_string(kLongestScriptLine) +
                                           " bytes: " + Quoted(line)})
            : RunLine(line);
    if (!status) {
      _err << "script line " << number << ": " << status.GetError().message << std::endl;
      return 1;
    }
  }
  return 0;
}

}  // namespace app
