#include "platform/sdk/JsonLinesFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/Log.h"

namespace sdk {

JsonLinesFile::JsonLinesFile(std::string path, LocalClock clock) : _path(std::move(path)), _clock(std::move(clock)) {}

std::string JsonLinesFile::Line(const AnalyticsRecord& record, std::uint64_t sequence, engine::LocalTime time) {
  nlohmann::ordered_json line;
  line["seq"] = sequence;
  line["time"] = engine::IsoLocalTime(time);
  line["kind"] = record.kind;
  line["name"] = record.name;
  line["params"] = ParamsJson(record.params);
  if (record.collection) line["collection"] = *record.collection;
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesFile::Write(const AnalyticsRecord& record) {
  const std::string line = Line(record, ++_sequence, _clock ? _clock() : engine::LocalTime{});
  switch (Append(line)) {
    case AppendOutcome::Written:
      _warnedNotAFile = false;
      return;
    case AppendOutcome::NotAFile:
      // Every report would say the same: one warning until a line is written again.
      if (!_warnedNotAFile)
        engine::Log::Warning("Analytics: " + _path + " is not a regular file; reports are dropped while it is not");
      _warnedNotAFile = true;
      return;
    case AppendOutcome::Failed:
      _file.reset();
      engine::Log::Warning("Analytics: cannot write to " + _path + "; the report \"" + record.name + "\" is dropped");
      return;
  }
}

// The open file is the one at the path: the same file on the same device.
bool JsonLinesFile::StillAtPath() const noexcept {
  struct stat open {};
  struct stat atPath {};
  return ::fstat(::fileno(_file.get()), &open) == 0 && ::stat(_path.c_str(), &atPath) == 0 &&
         open.st_dev == atPath.st_dev && open.st_ino == atPath.st_ino;
}

JsonLinesFile::AppendOutcome JsonLinesFile::Open() {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ignored);
  // Without blocking: a pipe with no reader would hold the game at its first report.
  const int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return errno == ENXIO || errno == EISDIR ? AppendOutcome::NotAFile : AppendOutcome::Failed;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return AppendOutcome::NotAFile;
  }
  _file.reset(::fdopen(fd, "ab"));
  if (!_file) {
    ::close(fd);
    return AppendOutcome::Failed;
  }
  return AppendOutcome::Written;
}

JsonLinesFile::AppendOutcome JsonLinesFile::Append(const std::string& line) {
  if (_file && !StillAtPath()) _file.reset();
  if (!_file)
    if (const AppendOutcome opened = Open(); opened != AppendOutcome::Written) return opened;
  // Flushed at once, so the line is in the file before the game goes on.
  const bool written = std::fwrite(line.data(), 1, line.size(), _file.get()) == line.size() &&
                       std::fputc('\n', _file.get()) != EOF && std::fflush(_file.get()) == 0;
  return written ? AppendOutcome::Written : AppendOutcome::Failed;
}

}  // namespace sdk
