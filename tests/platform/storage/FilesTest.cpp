#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

TEST(Files, JoinPathLikeThePlatformJoin) {
  EXPECT_EQ(storage::JoinPath("/data", "gData"), "/data/gData");
  EXPECT_EQ(storage::JoinPath("/data/", "gData"), "/data/gData");
  EXPECT_EQ(storage::JoinPath("/data", "/elsewhere"), "/elsewhere");
  EXPECT_EQ(storage::JoinPath("", "gData"), "gData");
}

TEST(Files, CreateDirectoriesMakesParentsAndAcceptsExisting) {
  const TempFolder temp;
  const std::string nested = temp.File("a/b/c");
  EXPECT_FALSE(storage::DirectoryExists(nested));
  EXPECT_TRUE(storage::CreateDirectories(nested));
  EXPECT_TRUE(storage::DirectoryExists(nested));
  EXPECT_TRUE(storage::CreateDirectories(nested));
  EXPECT_FALSE(storage::FileExists(nested));
}

TEST(Files, CreateDirectoriesFailsOverAFile) {
  const TempFolder temp;
  WriteText(temp.File("taken"), "x");
  EXPECT_FALSE(storage::CreateDirectories(temp.File("taken")));
  EXPECT_FALSE(storage::CreateDirectories(temp.File("taken/below")));
}

TEST(Files, ReadFileReturnsTheWholeContent) {
  const TempFolder temp;
  WriteText(temp.File("f"), std::string("a\0b", 3));
  const auto bytes = storage::ReadFile(temp.File("f"));
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));

  WriteText(temp.File("empty"), "");
  const auto empty = storage::ReadFile(temp.File("empty"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(Files, ReadFileRefusesMissingFoldersAndOversizedFiles) {
  const TempFolder temp;
  EXPECT_FALSE(storage::ReadFile(temp.File("missing")));
  EXPECT_FALSE(storage::ReadFile(temp.Path()));

  WriteText(temp.File("f"), "12345");
  EXPECT_TRUE(storage::ReadFile(temp.File("f"), 5));
  EXPECT_FALSE(storage::ReadFile(temp.File("f"), 4));
}

TEST(Files, DeleteFileRemovesFilesOnly) {
  const TempFolder temp;
  WriteText(temp.File("f"), "x");
  ASSERT_TRUE(storage::FileExists(temp.File("f")));
  EXPECT_TRUE(storage::DeleteFile(temp.File("f")));
  EXPECT_FALSE(storage::FileExists(temp.File("f")));
  EXPECT_TRUE(storage::DeleteFile(temp.File("f")));  // already gone

  ASSERT_TRUE(storage::CreateDirectories(temp.File("folder")));
  EXPECT_FALSE(storage::DeleteFile(temp.File("folder")));
  EXPECT_TRUE(storage::DirectoryExists(temp.File("folder")));
}

}  // namespace
