#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "headless/HeadlessFrontEnd.h"
#include "tests/app/TestDataFolder.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

// A headless game, with the developer panel unless the test says otherwise, on a data folder of
// its own and a seed of the test's, booted, with a script runner over it: the fixture of the tests
// that play through script lines (`Base` is testing::Test, or testing::TestWithParam for a table
// of cases). Its log lines are kept from the test's output.
template <typename Base = testing::Test>
class ScriptedGame : public Base {
 protected:
  explicit ScriptedGame(std::uint64_t seed, bool developer = true)
      : frontEnd(Settings(data, seed, developer), 60), runner(frontEnd, app::ScriptCommands::Default(), out, err) {}

  void SetUp() override { ASSERT_TRUE(frontEnd.Boot()); }

  void Run(const std::string& line) { ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str(); }
  [[nodiscard]] app::Json State() { return frontEnd.GetGame().State(); }

  TestDataFolder data;
  LogCapture quiet;
  headless::HeadlessFrontEnd frontEnd;
  std::ostringstream out, err;
  app::ScriptRunner runner;

 private:
  static app::GameSettings Settings(const TestDataFolder& folder, std::uint64_t seed, bool developer) {
    app::GameSettings settings;
    settings.seed = seed;
    settings.dataDir = folder.Path();
    settings.developer = developer;
    return settings;
  }
};

}  // namespace testing_support
