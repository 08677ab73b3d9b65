// What both front ends make of the command line before their loop starts: the game's settings
// and the script to read.
#include "app/Launch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/TestDataFolder.h"

namespace {

TEST(GameSettingsFor, CarriesTheOptionsAndASeedOfItsOwnWhenNoneIsGiven) {
  app::Options options;
  options.seed = 42;
  options.dataDir = "/tmp/velmora-data";
  options.developer = true;
  options.boot.remoteFile = "remote.json";
  const app::GameSettings settings = app::GameSettingsFor(options);
  EXPECT_EQ(settings.seed, 42u);
  EXPECT_EQ(settings.dataDir, "/tmp/velmora-data");
  EXPECT_TRUE(settings.developer);
  EXPECT_EQ(settings.boot.remoteFile, "remote.json");

  // Unseeded runs differ from each other (two equal draws of 64 bits would be a fault).
  options.seed.reset();
  EXPECT_NE(app::GameSettingsFor(options).seed, app::GameSettingsFor(options).seed);
}

TEST(ScriptSource, ReadsTheFileOrStandardInputAndNamesAFileItCannotRead) {
  std::istringstream standardInput("frames 1\n");
  std::string line;
  for (const std::optional<std::string>& path : {std::optional<std::string>{}, std::optional<std::string>{"-"}}) {
    const auto source = app::ScriptSource::Open(path, standardInput);
    ASSERT_TRUE(source);
    EXPECT_EQ(&source->Stream(), &standardInput);
  }

  testing_support::TestDataFolder folder;
  const std::string file = folder.Path() + "/play.txt";
  std::ofstream(file) << "state\n";
  const auto fromFile = app::ScriptSource::Open(file, standardInput);
  ASSERT_TRUE(fromFile);
  std::getline(fromFile->Stream(), line);
  EXPECT_EQ(line, "state");

  const auto missing = app::ScriptSource::Open(folder.Path() + "/none.txt", standardInput);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.GetError().message.rfind("cannot read script '" + folder.Path() + "/none.txt'", 0), 0u)
      << missing.GetError().message;
}

}  // namespace
