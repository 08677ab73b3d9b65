// Script lines over a booted headless game: each line is run or refused with a reason, never a
// crash. Frame counts are capped so an input cannot stall the run; the game carries on from input
// to input as a long script would.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/engine/Log.h"

namespace {

constexpr int kMaxFramesPerCommand = 30;

class CappedHost final : public app::ScriptHost {
 public:
  explicit CappedHost(headless::HeadlessFrontEnd& frontEnd) : _frontEnd(frontEnd) {}
  void RunFrames(int frames) override { _frontEnd.RunFrames(std::min(frames, kMaxFramesPerCommand)); }
  [[nodiscard]] double FrameStep() const override { return _frontEnd.FrameStep(); }
  [[nodiscard]] app::Game& GetGame() override { return _frontEnd.GetGame(); }

 private:
  headless::HeadlessFrontEnd& _frontEnd;
};

struct Session {
  Session() {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    app::GameSettings settings;
    settings.seed = 1;
    settings.dataDir = (base / "velmora-fuzz-script").string();
    frontEnd = std::make_unique<headless::HeadlessFrontEnd>(std::move(settings), 60);
    if (!frontEnd->Boot()) std::abort();
    host = std::make_unique<CappedHost>(*frontEnd);
    runner = std::make_unique<app::ScriptRunner>(*host, app::ScriptCommands::Default(), out, err);
  }
  std::ostringstream out, err;
  std::unique_ptr<headless::HeadlessFrontEnd> frontEnd;
  std::unique_ptr<CappedHost> host;
  std::unique_ptr<app::ScriptRunner> runner;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Session session;
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    const engine::Status status = session.runner->RunLine(line);
    if (!status && status.GetError().message.empty()) std::abort();
  }
  session.out.str("");
  session.err.str("");
  return 0;
}
