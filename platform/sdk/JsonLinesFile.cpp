#include "platform/sdk/JsonLinesFile.h"

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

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
  if (Append(line)) return;
  _file.reset();
  engine::Log::Warning("Analytics: cannot write to " + _path + "; the report \"" + record.name + "\" is dropped");
}

// The open file is the one at the path: the same file on the same device.
bool JsonLinesFile::StillAtPath() const noexcept {
  struct stat open {};
  struct stat atPath {};
  return ::fstat(::fileno(_file.get()), &open) == 0 && ::stat(_path.c_str(), &atPath) == 0 &&
         open.st_dev == atPath.st_dev && open.st_ino == atPath.st_ino;
}

bool JsonLinesFile::Append(const std::string& line) {
  if (_file && !StillAtPath()) _file.reset();
  if (!_file) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ignored);
    _file.reset(std::fopen(_path.c_str(), "ab"));
    if (!_file) return false;
  }
  // Flushed at once, so the line is in the file before the game goes on.
  return std::fwrite(line.data(), 1, line.size(), _file.get()) == line.size() && std::fputc('\n', _file.get()) != EOF &&
         std::fflush(_file.get()) == 0;
}

}  // namespace sdk
