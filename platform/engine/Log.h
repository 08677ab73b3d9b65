#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level) noexcept;

// The platform log. Everything goes through one sink; the default one writes to standard error.
// Tests swap the sink to capture lines (see tests/support/LogCapture.h).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Installs a sink and returns the previous one, so callers can restore it.
  static Sink SetSink(Sink sink);
  // The sink that writes "[level] message" lines to standard error.
  static void WriteToStandardError(LogLevel level, std::string_view message);
  // Lines below this level are dropped (the headless front end keeps its output clean with it).
  static void SetMinimumLevel(LogLevel level) noexcept;
};

}  // namespace engine
