// The test main: an error logged that no LogCapture expects fails the running case, so a fault that
// the platform catches and logs cannot pass unnoticed; and each case starts with the platform's
// process-wide settings as a fresh process has them, whatever the case before changed.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Gyroscope.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pointer.h"

namespace {

void ResetProcessSettings() {
  engine::Application::SetTargetFrameRate(engine::Application::kPlatformDefaultFrameRate);
  engine::PointerSettings::SetDragThreshold(engine::PointerSettings::kDefaultDragThreshold);
  engine::Touches::Clear();
  engine::Haptics::SetEnabled(true);
  engine::Haptics::ResetCount();
  engine::Gyroscope::Attach(false);
  engine::Localization::SetTables({});
  engine::Localization::SelectLocale(0);
  // Sounds an earlier case's game queued point at its mixers, which died with it.
  (void)engine::AudioOutput::Drain();
  (void)engine::AudioOutput::DrainStopped();
}

class CaseListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetProcessSettings();
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error logged: " << message;
    });
  }
  void OnTestEnd(const testing::TestInfo&) override { engine::Log::SetSink(&engine::Log::WriteToStandardError); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CaseListener);
  return RUN_ALL_TESTS();
}
