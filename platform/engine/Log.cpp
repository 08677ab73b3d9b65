/*
 * Filters messages by level and hands the rest to one replaceable sink. The sink and the minimum
 * level are process-wide and have no lock.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Built on first use, so code that logs during static initialisation still finds a sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink = &Log::WriteToStandardError;
  return sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) noexcept {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  // Relies on the enumerators being declared in rising severity.
  if (level < MinimumLevel()) return;
  // An empty sink drops the line instead of throwing std::bad_function_call.
  if (auto& sink = CurrentSink()) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::WriteToStandardError(LogLevel level, std::string_view message) {
  // A string_view need not end in a null character, so the precision bounds each read.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
               static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) noexcept { MinimumLevel() = level; }

}  // namespace engine
