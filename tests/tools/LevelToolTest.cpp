/*
 * Runs the level tool in-process and compares its exit code and its two output streams with what
 * the sample content should give. Tests that only read use the sample folder directly, while those
 * that need broken content edit a private copy made by the fixture. The expected strings hold
 * board rows, chair numbers and totals taken from the sample stages, so editing that content means
 * updating them here. The last two tests call the path resolution directly, without the command
 * line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tools/velmora-level/ContentTarget.h"
#include "tools/velmora-level/LevelTool.h"

namespace {

namespace fs = std::filesystem;

// Without VELMORA_SOURCE_DIR the content is looked for under the working directory, so the tests
// then have to start from the source root.
fs::path SampleContent() {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  return fs::path(source ? source : ".") / "content";
}

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

// The arguments leave out the program name: the first element is already the command.
ToolRun RunTool(std::vector<std::string> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = velmora_level::RunLevelTool(arguments, out, err);
  return {exitCode, out.str(), err.str()};
}

// A copy of the sample content that a test may break.
class ContentCopy : public testing::Test {
 protected:
  // The folder carries the test's name, so tests of this fixture don't share a copy. It is cleared
  // first because a run that was cut short may have left files, and fs::copy reports an error for
  // a file that already exists.
  void SetUp() override {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = fs::path(testing::TempDir()) / ("velmora-level-" + name);
    fs::remove_all(folder);
    fs::copy(SampleContent(), folder, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Changes the first occurrence only. A missing `from` fails the test, but ASSERT_NE returns from
  // this helper alone, so the test body still runs on with the file unchanged.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(folder / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(folder / file) << text;
  }

  // Uses forward slashes, since the tool's messages are compared with this string character by
  // character.
  std::string Stage0() const { return (folder / "stages" / "stage-0.json").generic_string(); }

  fs::path folder;
};

TEST(LevelTool, CheckPassesTheSampleContent) {
  const ToolRun run = RunTool({"check", SampleContent().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("3 stages, 10 levels, 17 rounds: ok"), std::string::npos) << run.out;
  // An empty error stream also proves that the sample content raises no warnings, which would
  // leave the exit code at 0.
  EXPECT_EQ(run.err, "");
}

TEST_F(ContentCopy, CheckFailsABrokenStageNamingFileAndPath) {
  Replace("stages/stage-0.json", "\"moveCount\": 20,", "\"moveCount\": \"twenty\",");
  const ToolRun run = RunTool({"check", Stage0()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("error: " + Stage0() + ": $.levelData[0].moveCount: expected an integer, got a string"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("1 error"), std::string::npos) << run.out;
}

TEST_F(ContentCopy, CheckOfSeveralPathsFailsWhenAnyFails) {
  // The first path is sound and the second is broken, so a good result must not hide a bad one.
  Replace("tuning.json", "\"fullChairs\": 60", "\"fullChairs\": 10");
  const ToolRun run = RunTool({"check", SampleContent().string(), folder.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the pool holds 10 (ChairPool.fullChairs in tuning.json)"), std::string::npos) << run.err;
}

TEST(LevelTool, ShowPrintsBoardsWithChairNumbersAndMarks) {
  const ToolRun run = RunTool({"show", (SampleContent() / "stages" / "stage-0.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Level 1's second round: chair 12 starts frozen; level 3: chairs 1 and 3 carry honey.
  EXPECT_NE(run.out.find("row  2 |  10 c    11 i    12 l*   13 c    14 s   |"), std::string::npos) << run.out;
  // Cells are numbered row by row from row 0. With five columns, row 2 starts at chair 2 * 5 = 10,
  // which puts the frozen chair 12 in its third cell.
  EXPECT_NE(run.out.find("row  0 |   0 m     1 o ~   2 l     3 m ~   4 s   |"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("R heart_red"), std::string::npos);
  // A member with id -1 is listed by template alone, as heart_red is; any other id, 0 included,
  // adds the couple.
  EXPECT_NE(run.out.find("c fan_crimson (couple 0)"), std::string::npos);
}

TEST(LevelTool, ShowMarksUselessSeatsAndRandomBoards) {
  const ToolRun run = RunTool({"show", (SampleContent() / "stages" / "stage-1.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("row  0 |   0 _     1 l     2 a     3 _   |"), std::string::npos) << run.out;
  // Random seating shows ? for the unknown member, but the frozen mark still belongs to the chair
  // and is printed.
  EXPECT_NE(run.out.find("   2 ?*"), std::string::npos) << "a random board's frozen seat";
}

TEST_F(ContentCopy, CouplesFlagsAnOddMemberCount) {
  // Turns one l into a c, which brings couple 0 to five members.
  Replace("stages/stage-0.json", "\"scsl\"", "\"scsc\"");
  const ToolRun run = RunTool({"couples", Stage0()});
  EXPECT_EQ(run.exitCode, 0) << "an odd couple is a warning: " << run.err;
  EXPECT_NE(run.out.find("couple 0 (fan_crimson): 5 members, chairs 1 4 7 9 11  <- odd member count"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("warning: "), std::string::npos);
}

TEST(LevelTool, CouplesListsSpecialMembersApart) {
  const ToolRun run = RunTool({"couples", (SampleContent() / "stages" / "stage-0.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("never matched (special members): chairs 3 (box) 6 (box) 13 (pearl)"), std::string::npos)
      << run.out;
}

TEST(LevelTool, StoredPrintsTheDerivedFormAsJson) {
  const ToolRun run = RunTool({"stored", (SampleContent() / "stages" / "stage-0.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json stored = nlohmann::json::parse(run.out);
  // Stages are keyed by their path relative to the content folder, even though the argument was a
  // full path to the file.
  const nlohmann::json& round = stored["stages/stage-0.json"]["levelData"][0]["rounds"][1];
  EXPECT_EQ(round["frozenChairNumbers"], nlohmann::json::array({1, 12}));
  EXPECT_EQ(round["arrangement"][0], (nlohmann::json{{"thisTemplate", "fan_lilac"}, {"stat", "Default"}, {"id", 8}}));
  EXPECT_EQ(round["StoredMemberGroupData"][0]["weight"], 100);
}

// Covers each way to a usage error: no command, no path, too many paths, an unknown command and an
// option without its value. The paths a, b and x need not exist, as they are refused before the
// disk is read.
TEST(LevelTool, UsageErrorsExitWithTwo) {
  EXPECT_EQ(RunTool({}).exitCode, 2);
  EXPECT_EQ(RunTool({"check"}).exitCode, 2);
  EXPECT_EQ(RunTool({"show", "a", "b"}).exitCode, 2);
  EXPECT_EQ(RunTool({"frobnicate", "x"}).exitCode, 2);
  EXPECT_EQ(RunTool({"check", "--content"}).exitCode, 2);
  EXPECT_EQ(RunTool({"--help"}).exitCode, 0);
}

TEST(ContentTarget, AStageFileIsReadWithTheFolderAboveIt) {
  const fs::path stage = SampleContent() / "stages" / "stage-1.json";
  engine::Result<velmora_level::ContentTarget> target = velmora_level::ResolveContentTarget(stage, std::nullopt);
  ASSERT_TRUE(target) << target.GetError().message;
  // The folder must come back spelled as the caller wrote it, not made absolute.
  EXPECT_EQ(target->folder, SampleContent());
  EXPECT_EQ(target->stageFiles, std::vector<std::string>{"stages/stage-1.json"});

  target = velmora_level::ResolveContentTarget(SampleContent() / "tuning.json", std::nullopt);
  ASSERT_TRUE(target);
  EXPECT_FALSE(target->stageFiles.has_value()) << "tuning.json stands for the whole folder";
}

TEST(ContentTarget, RefusesFilesOutsideAContentFolder) {
  const fs::path outside = SampleContent().parent_path() / "CMakeLists.txt";
  // Naming the folder skips the climb, so the refusal comes from the relative path,
  // ../CMakeLists.txt, which leads out of it.
  EXPECT_FALSE(velmora_level::ResolveContentTarget(outside, SampleContent()));
  EXPECT_FALSE(velmora_level::ResolveContentTarget(SampleContent() / "no-such.json", std::nullopt));
}

}  // namespace
