/*
 * Checks how a save is stored on disk, with real files in a temporary folder. The fixture makes
 * the save folder first, then the tests put text, a fixture or an encoded save at the one path and
 * judge it by what ReadSaveFile reports. The outcome is asserted before the save is dereferenced,
 * because an unreadable file yields an error text and no save.
 */
#include "core/save/SaveFile.h"

#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"
#include "tests/core/save/SaveFixtures.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using namespace Managers::Data;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

TEST(SaveFile, PathIsTheFolderJoinedThenTheLiteralFileName) {
  EXPECT_EQ(SaveFolderPath("/data/velmora"), "/data/velmora/gData");
  EXPECT_EQ(SaveFilePath("/data/velmora"), "/data/velmora/gData/velmora.qz");
  EXPECT_EQ(SaveFilePath("/data/velmora/"), "/data/velmora/gData/velmora.qz");
}

class SaveFileTest : public testing::Test {
 protected:
  // WriteSaveFile fails where the folder is missing, so the folder has to exist before a test body
  // runs; a failed assertion here skips the body.
  void SetUp() override { ASSERT_TRUE(storage::CreateDirectories(SaveFolderPath(temp.Path()))); }
  [[nodiscard]] std::string Path() const { return SaveFilePath(temp.Path()); }

  TempFolder temp;
};

TEST_F(SaveFileTest, TellsMissingEmptyUnreadableAndLoadedApart) {
  EXPECT_EQ(ReadSaveFile(Path()).outcome, SaveReadOutcome::Missing);

  // The steps share one path and overwrite it, so the Missing check has to come before the first
  // write.
  WriteText(Path(), "");
  EXPECT_EQ(ReadSaveFile(Path()).outcome, SaveReadOutcome::Empty);

  WriteText(Path(), ReadText(testing_support::SaveFixturePath("other-class.qz")));
  const SaveReadResult other = ReadSaveFile(Path());
  EXPECT_EQ(other.outcome, SaveReadOutcome::Unreadable);
  EXPECT_FALSE(other.save);
  EXPECT_FALSE(other.error.empty());

  WriteText(Path(), ReadText(testing_support::SaveFixturePath("played-5-stages.qz")));
  const SaveReadResult loaded = ReadSaveFile(Path());
  ASSERT_EQ(loaded.outcome, SaveReadOutcome::Loaded) << loaded.error;
  ASSERT_TRUE(loaded.save);
  EXPECT_EQ(loaded.save->GoldAmount(), 1234);
}

TEST_F(SaveFileTest, AFolderInPlaceOfTheFileIsNotASave) {
  // A directory at the path exists but is reported as Missing, not Unreadable.
  ASSERT_TRUE(storage::CreateDirectories(Path()));
  EXPECT_EQ(ReadSaveFile(Path()).outcome, SaveReadOutcome::Missing);
}

TEST_F(SaveFileTest, WrittenSaveReadsBack) {
  UserSave save(22, UserLevelData{0, {{0, 0, false, false}, {0, 0, false, true}}}, UserPowerUpData{}, 5);
  ASSERT_TRUE(WriteSaveFile(Path(), save));
  // The changed gold makes the two writes differ, so the comparison below fails if the second did
  // not replace the first.
  save.SetGoldAmount(99);
  ASSERT_TRUE(WriteSaveFile(Path(), save));
  const SaveReadResult read = ReadSaveFile(Path());
  ASSERT_EQ(read.outcome, SaveReadOutcome::Loaded) << read.error;
  EXPECT_EQ(*read.save, save);
  const std::string folder = SaveFolderPath(temp.Path());
  // The distance from the first entry to the end iterator counts the folder's entries; 1 is the
  // save alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
      << "no temporary is left";
}

TEST_F(SaveFileTest, FailedWriteKeepsThePreviousSave) {
  const UserSave save(22, UserLevelData{0, {{0, 0, false, false}}}, UserPowerUpData{}, 5);
  ASSERT_TRUE(WriteSaveFile(Path(), save));

  UserSave unwritable = save;
  unwritable.SetNextHeartTimeInfo("\xFF");  // refused by the encoder
  EXPECT_FALSE(WriteSaveFile(Path(), unwritable));
  EXPECT_FALSE(WriteSaveFile(temp.File("missing-folder/velmora.qz"), save));

  const SaveReadResult read = ReadSaveFile(Path());
  ASSERT_EQ(read.outcome, SaveReadOutcome::Loaded);
  EXPECT_EQ(*read.save, save);
}

}  // namespace
