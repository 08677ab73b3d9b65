/*
 * Exercises the basic file helpers against real entries in a temporary folder: joining paths,
 * making folders, reading, classifying and deleting. Much of it concerns what a helper does when
 * the path holds something other than a regular file, such as a folder, a pipe, a link or nothing.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

TEST(Files, JoinPathLikeThePlatformJoin) {
  EXPECT_EQ(storage::JoinPath("/data", "gData"), "/data/gData");
  EXPECT_EQ(storage::JoinPath("/data/", "gData"), "/data/gData");
  // An absolute second part replaces the first, as with std::filesystem's own join.
  EXPECT_EQ(storage::JoinPath("/data", "/elsewhere"), "/elsewhere");
  EXPECT_EQ(storage::JoinPath("", "gData"), "gData");
}

TEST(Files, CreateDirectoriesMakesParentsAndAcceptsExisting) {
  const TempFolder temp;
  const std::string nested = temp.File("a/b/c");
  EXPECT_FALSE(storage::DirectoryExists(nested));
  EXPECT_TRUE(storage::CreateDirectories(nested));
  EXPECT_TRUE(storage::DirectoryExists(nested));
  // Repeating the call on a folder that exists is a success, so callers need no check beforehand.
  EXPECT_TRUE(storage::CreateDirectories(nested));
  EXPECT_FALSE(storage::FileExists(nested));
}

TEST(Files, CreateDirectoriesFailsOverAFile) {
  const TempFolder temp;
  WriteText(temp.File("taken"), "x");
  EXPECT_FALSE(storage::CreateDirectories(temp.File("taken")));
  // Here the file stands where a parent folder is needed, not at the final name.
  EXPECT_FALSE(storage::CreateDirectories(temp.File("taken/below")));
}

TEST(Files, ReadFileReturnsTheWholeContent) {
  const TempFolder temp;
  // The explicit length keeps the zero byte and what follows it; built from the literal alone, the
  // string would end after 'a'.
  WriteText(temp.File("f"), std::string("a\0b", 3));
  const auto bytes = storage::ReadFile(temp.File("f"));
  ASSERT_TRUE(bytes) << bytes.GetError().message;
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));

  WriteText(temp.File("empty"), "");
  const auto empty = storage::ReadFile(temp.File("empty"));
  // An empty file is a successful read of no bytes, which callers can tell apart from a failure.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(Files, ReadFileRefusesMissingFoldersAndOversizedFiles) {
  const TempFolder temp;
  EXPECT_FALSE(storage::ReadFile(temp.File("missing")));
  EXPECT_FALSE(storage::ReadFile(temp.Path()));

  WriteText(temp.File("f"), "12345");
  // The size limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
  EXPECT_TRUE(storage::ReadFile(temp.File("f"), 5));
  EXPECT_FALSE(storage::ReadFile(temp.File("f"), 4));
}

// A pipe with no writer would hold a blocking open forever.
TEST(Files, ReadFileRefusesAPipeWithoutWaitingForAWriter) {
  const TempFolder temp;
  ASSERT_EQ(::mkfifo(temp.File("pipe").c_str(), 0644), 0);
  const auto bytes = storage::ReadFile(temp.File("pipe"));
  ASSERT_FALSE(bytes);
  // The exact message shows that the pipe was refused for its kind and not for some other error.
  EXPECT_EQ(bytes.GetError().message, "not a regular file: " + temp.File("pipe"));
}

TEST(Files, TellsWhatIsAtAPathButNoRegularFile) {
  const TempFolder temp;
  WriteText(temp.File("file"), "x");
  ASSERT_TRUE(storage::CreateDirectories(temp.File("folder")));
  ASSERT_EQ(::mkfifo(temp.File("pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink(temp.File("file"), temp.File("link-to-file"));
  std::filesystem::create_symlink(temp.File("pipe"), temp.File("link-to-pipe"));
  std::filesystem::create_symlink(temp.File("missing"), temp.File("dangling"));
  // Links are judged by their target, so a link to a file counts as a file. A missing path, a
  // dangling link and a path below a file lead to nothing and give false.
  for (const char* name : {"missing", "file", "link-to-file", "dangling", "file/below"})
    EXPECT_FALSE(storage::IsOtherThanRegularFile(temp.File(name))) << name;
  for (const char* name : {"folder", "pipe", "link-to-pipe"})
    EXPECT_TRUE(storage::IsOtherThanRegularFile(temp.File(name))) << name;
  EXPECT_TRUE(storage::IsOtherThanRegularFile("/dev/null"));
}

TEST(Files, DeleteFileRemovesFilesOnly) {
  const TempFolder temp;
  WriteText(temp.File("f"), "x");
  ASSERT_TRUE(storage::FileExists(temp.File("f")));
  EXPECT_TRUE(storage::DeleteFile(temp.File("f")));
  EXPECT_FALSE(storage::FileExists(temp.File("f")));
  // The goal is that the file is absent, so deleting a missing one succeeds.
  EXPECT_TRUE(storage::DeleteFile(temp.File("f")));  // already gone

  ASSERT_TRUE(storage::CreateDirectories(temp.File("folder")));
  // Even an empty folder is refused and left in place.
  EXPECT_FALSE(storage::DeleteFile(temp.File("folder")));
  EXPECT_TRUE(storage::DirectoryExists(temp.File("folder")));
}

}  // namespace
