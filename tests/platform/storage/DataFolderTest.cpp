/*
 * Checks which source decides the data folder: VELMORA_DATA_DIR, then the command-line argument,
 * then XDG_DATA_HOME, then HOME. Each table row supplies a fake environment and an optional
 * argument, and Lookup turns the environment into the function the resolver queries, so the real
 * environment of the process plays no part. A last test covers having no source at all.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct DataFolderCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  std::map<std::string, std::string> environment;
  std::optional<std::string> dataDirArgument;
  std::string expected;
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const DataFolderCase& testCase, std::ostream* out) { *out << testCase.name; }

class DataFolderTest : public testing::TestWithParam<DataFolderCase> {};

storage::EnvironmentLookup Lookup(const std::map<std::string, std::string>& environment) {
  // The map is captured by value because the function outlives the argument, which may be a
  // temporary as in Lookup({}). A variable set to an empty string is still returned as found, so
  // treating it as unset is left to the resolver.
  return [environment](const std::string& name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
}

TEST_P(DataFolderTest, ResolvesInPriorityOrder) {
  const auto& testCase = GetParam();
  const auto folder = storage::ResolveDataFolder(testCase.dataDirArgument, Lookup(testCase.environment));
  ASSERT_TRUE(folder) << folder.GetError().message;
  EXPECT_EQ(*folder, testCase.expected);
}

// Sets all three variables, so the row using it shows that the first one wins over the others as
// well as over the argument.
const std::map<std::string, std::string> kAll = {
    {"VELMORA_DATA_DIR", "/data/velmora"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}};

INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderTest,
    testing::Values(
        DataFolderCase{"EnvironmentBeatsArgument", kAll, "/arg", "/data/velmora"},
        DataFolderCase{"ArgumentBeatsXdg", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}}, "/arg", "/arg"},
        DataFolderCase{"Xdg", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}}, std::nullopt, "/xdg/velmora"},
        DataFolderCase{"Home", {{"HOME", "/home/ana"}}, std::nullopt, "/home/ana/.local/share/velmora"},
        DataFolderCase{"EmptyValuesCountAsUnset",
                       {{"VELMORA_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}},
                       "",
                       "/home/ana/.local/share/velmora"},
        DataFolderCase{"RelativeXdgIgnored",
                       {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/ana"}},
                       std::nullopt,
                       "/home/ana/.local/share/velmora"},
        DataFolderCase{"TrailingSlashNotDoubled", {{"XDG_DATA_HOME", "/xdg/"}}, std::nullopt, "/xdg/velmora"}),
    [](const testing::TestParamInfo<DataFolderCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(DataFolder, ErrorWithoutAnySource) { EXPECT_FALSE(storage::ResolveDataFolder(std::nullopt, Lookup({}))); }

}  // namespace
