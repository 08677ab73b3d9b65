// The content loader with one file of the shipped content replaced by any bytes: it loads or
// refuses with a reason, never crashes or runs away. The first byte picks the file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gameplay/level/content/ContentLoader.h"
#include "platform/engine/Log.h"

namespace {

// The shipped content, read once: relative path to text.
const std::map<std::string, std::string>& Shipped() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> read;
    const std::filesystem::path root(VELMORA_CONTENT_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      read[std::filesystem::relative(entry.path(), root).generic_string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
    return read;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  if (Shipped().empty()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& files = Shipped();
  auto replaced = files.begin();
  std::advance(replaced, data[0] % files.size());
  const std::string fuzzed(reinterpret_cast<const char*>(data + 1), size - 1);
  const Managers::Level::ContentFileReader reader =
      [&](const std::string& relativePath) -> engine::Result<std::string> {
    if (relativePath == replaced->first) return fuzzed;
    const auto found = files.find(relativePath);
    if (found == files.end()) return engine::Error{"no file " + relativePath};
    return found->second;
  };
  const auto content = Managers::Level::ContentLoader::Load(reader);
  if (!content && content.GetError().message.empty()) std::abort();  // every refusal says why
  return 0;
}
