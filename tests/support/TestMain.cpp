// The test main: an error logged that no LogCapture expects fails the running case, so a fault that
// the platform catches and logs cannot pass unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"

namespace {

class FailOnUnexpectedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error logged: " << message;
    });
  }
  void OnTestEnd(const testing::TestInfo&) override { engine::Log::SetSink(&engine::Log::WriteToStandardError); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnUnexpectedErrors);
  return RUN_ALL_TESTS();
}
