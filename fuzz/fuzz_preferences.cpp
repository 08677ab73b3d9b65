// The preferences file over any bytes: the store loads what it can, and what it holds it writes
// and reads back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Built once and kept for the process. The process id in the folder name keeps fuzzers running
// side by side off each other's file.
const std::string& FilePath() {
  static const std::string path = [] {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("velmora-fuzz-preferences-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / std::string(storage::PreferenceStore::kFileName)).string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FilePath();
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  storage::PreferenceStore store(path);
  // Any bytes may load, but a failed save or a differing reread aborts, which the fuzzer records
  // as a crash.
  if (!store.Save()) std::abort();
  const storage::PreferenceStore reread(path);
  if (reread.Entries() != store.Entries()) std::abort();
  return 0;
}
