/*
 * Turns the argument list and two environment variables into one Options value, or into an error
 * that names the bad input. Arguments are read from left to right, with the headless and
 * screenshot requests kept as local flags. The environment is read after them, and only then do
 * the flags settle the run mode. Help, version and content checks leave before that point. The
 * usage text takes its script section from the script commands themselves.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/Script.h"

namespace app {
namespace {

// Accepts text only when all of it is a number that fits the type. std::from_chars skips no
// leading space and takes no plus sign, and the test on the end pointer refuses leftovers, so
// "60fps" gives nullopt and not 60. Empty text fails too.
template <typename Integer>
std::optional<Integer> ParseInteger(const std::string& text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// VELMORA_WINDOW_SIZE and VELMORA_SAMPLES, when set.
engine::Status ReadEnvironment(const Environment& environment, Options& options) {
  const auto read = [&](const char* name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) value.reset();
    return value;
  };
  if (const auto size = read("VELMORA_WINDOW_SIZE")) {
    const auto x = size->find('x');
    // Without an x both sides stay nullopt and fail the range check below, so "800" gets the same
    // message as a bad number. The split is at the first x: "800x600x2" leaves "600x2" for the
    // height, which ParseInteger refuses.
    const auto width = x == std::string::npos ? std::nullopt : ParseInteger<int>(size->substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : ParseInteger<int>(size->substr(x + 1));
    const auto inRange = [](std::optional<int> points) { return points && *points >= 64 && *points <= 8192; };
    if (!inRange(width) || !inRange(height))
      return engine::Error{"VELMORA_WINDOW_SIZE needs WxH, each from 64 to 8192 window points, not '" + *size + "'"};
    options.windowSize = WindowSize{*width, *height};
  }
  if (const auto samples = read("VELMORA_SAMPLES")) {
    const auto count = ParseInteger<int>(*samples);
    if (!count || *count < 1 || *count > 16)
      return engine::Error{"VELMORA_SAMPLES needs a number from 1 to 16, not '" + *samples + "'"};
    options.samples = *count;
  }
  return {};
}

}  // namespace

// The defaults quoted in this text are typed by hand, so a change to one in Options, such as fps
// or screenshotFrames, has to be made here as well.
std::string UsageText() {
  std::string text =
      "usage: velmora [options]\n"
      "  (no options)               open the game in a window\n"
      "  --headless                 run without a window, driven by a script\n"
      "  --script FILE|-            script of commands (- reads standard input, the default)\n"
      "  --seed N                   seed the random generator (the run is then repeatable)\n"
      "  --data-dir DIR             where the save and the preferences live\n"
      "  --developer                show the developer panel (level jump, data wipe, power-ups)\n"
      "  --fps N                    frames per second of the fixed step (default 60)\n"
      "  --screenshot FILE          render, write a PNG after the frames and the script, and exit\n"
      "  --frames N                 frames to run before the screenshot (default 1)\n"
      "  --check-content [DIR]      validate a content folder and exit\n"
      "  --loader intro|loading     how the boot scene loads the game: after the remote values\n"
      "                             (intro, the default) or at once behind a loading screen\n"
      "  --remote FILE              the remote values (default: remote_config.json in the data folder)\n"
      "  --remote-latency SECONDS   real time the remote fetch takes (default 0)\n"
      "  --remote-fail faulted|cancelled|never   how the remote fetch ends instead of with the values\n"
      "  --help                     show this text\n"
      "  --version                  show the version\n"
      "script commands (one a line):\n";
  // Kept in a local so the command set outlives the loop over All(). A command added to the
  // default set shows up here through its own usage line.
  const ScriptCommands commands = ScriptCommands::Default();
  for (const ScriptCommand& command : commands.All()) text += "  " + command.usage + "\n";
  text += "  tap X Y (in the window: a click at that pixel)\n";
  return text;
}

std::string VersionText() { return std::string("velmora ") + VELMORA_VERSION; }

// Stops at the first error it meets. A repeated option overwrites the earlier value, so "--fps 30
// --fps 90" runs at 90. Checks that involve several options wait until the loop is done, which
// makes the order of the options irrelevant to them.
engine::Result<Options> ParseCommandLine(const std::vector<std::string>& arguments, const Environment& environment) {
  Options options;
  bool headless = false;
  bool screenshot = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument and moves i onto it, so the loop goes on with the option after the
    // value. A next argument that starts with two dashes counts as a missing value, while a single
    // "-" passes, as --script needs. The reference in argument still names the option after i has
    // moved.
    const auto value = [&](const char* what) -> engine::Result<std::string> {
      if (i + 1 >= arguments.size() || (arguments[i + 1].rfind("--", 0) == 0))
        return engine::Error{argument + " needs " + what};
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      // Returns at once, so nothing after --help is checked, but a bad option before it has
      // already ended in an error.
      options.mode = RunMode::Help;
      return options;
    }
    if (argument == "--version") {
      options.mode = RunMode::Version;
      return options;
    }
    if (argument == "--headless") {
      headless = true;
    } else if (argument == "--developer") {
      options.developer = true;
    } else if (argument == "--script") {
      auto path = value("a file (or - for standard input)");
      if (!path) return path.GetError();
      options.scriptPath = *path;
    } else if (argument == "--seed") {
      auto text = value("a number");
      if (!text) return text.GetError();
      // The unsigned type makes a minus sign fail to parse, so "-1" is refused and does not wrap
      // round to a huge seed.
      const auto seed = ParseInteger<std::uint64_t>(*text);
      if (!seed) return engine::Error{"--seed needs a non-negative whole number, not " + Quoted(*text)};
      options.seed = *seed;
    } else if (argument == "--data-dir") {
      auto dir = value("a folder");
      if (!dir) return dir.GetError();
      // An empty name would quietly fall back to the default folder, and to a player's own save.
      if (dir->empty()) return engine::Error{"--data-dir needs a folder name, not an empty one"};
      options.dataDir = *dir;
    } else if (argument == "--fps") {
      auto text = value("a number");
      if (!text) return text.GetError();
      const auto fps = ParseInteger<int>(*text);
      if (!fps || *fps < 1 || *fps > 1000)
        return engine::Error{"--fps needs a number from 1 to 1000, not " + Quoted(*text)};
      options.fps = *fps;
    } else if (argument == "--screenshot") {
      auto path = value("a file name");
      if (!path) return path.GetError();
      // The mode is chosen from this flag and not from whether the path has text.
      screenshot = true;
      options.screenshotPath = *path;
    } else if (argument == "--frames") {
      auto text = value("a number");
      if (!text) return text.GetError();
      const auto frames = ParseInteger<int>(*text);
      if (!frames || *frames < 0 || *frames > kMostFrames)
        return engine::Error{"--frames needs a whole number from 0 to " + std::to_string(kMostFrames) + ", not " +
                             Quoted(*text)};
      options.screenshotFrames = *frames;
    } else if (argument == "--loader") {
      auto text = value("intro or loading");
      if (!text) return text.GetError();
      const auto loader = ParseBootLoader(*text);
      if (!loader) return engine::Error{"--loader needs intro or loading, not '" + *text + "'"};
      options.boot.loader = *loader;
    } else if (argument == "--remote") {
      auto path = value("a file");
      if (!path) return path.GetError();
      options.boot.remoteFile = *path;
    } else if (argument == "--remote-latency") {
      auto text = value("a number of seconds");
      if (!text) return text.GetError();
      const auto seconds = ParseSeconds(*text, false);
      if (!seconds || *seconds > 3600)
        return engine::Error{"--remote-latency needs seconds from 0 to 3600, not " + Quoted(*text)};
      options.boot.remoteLatencySeconds = *seconds;
    } else if (argument == "--remote-fail") {
      auto text = value("faulted, cancelled or never");
      if (!text) return text.GetError();
      const auto outcome = sdk::ParseFetchOutcome(*text);
      // The parser knows Ok as an outcome, but this option only names ways to fail. Leaving the
      // option out is how a run gets Ok, the default.
      if (!outcome || *outcome == sdk::FetchOutcome::Ok)
        return engine::Error{"--remote-fail needs faulted, cancelled or never, not '" + *text + "'"};
      options.boot.remoteOutcome = *outcome;
    } else if (argument == "--check-content") {
      options.mode = RunMode::CheckContent;
      // The folder is optional, so value() can't be used: it would make a missing one an error. In
      // "--check-content --developer" the second word is left for the next pass and contentDir
      // stays unset.
      if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) options.contentDir = arguments[++i];
    } else {
      return engine::Error{"unknown option '" + argument + "'"};
    }
  }
  // Leaves before the environment is read, so a bad VELMORA_SAMPLES can't fail a content check.
  // The rules below on combining options don't apply to it either.
  if (options.mode == RunMode::CheckContent) return options;
  if (auto read = ReadEnvironment(environment, options); !read) return read.GetError();
  if (headless && screenshot) return engine::Error{"--screenshot needs the window; leave out --headless"};
  // Both flags together were refused just above, so the order of these two tests doesn't matter. A
  // script with neither flag is an error because the plain window mode takes none.
  if (screenshot) options.mode = RunMode::Screenshot;
  else if (headless) options.mode = RunMode::Headless;
  else if (options.scriptPath) return engine::Error{"--script needs --headless or --screenshot"};
  return options;
}

}  // namespace app
