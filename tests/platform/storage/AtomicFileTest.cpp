#include "platform/storage/AtomicFile.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

std::size_t EntryCount(const std::string& folder) {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(AtomicFile, CreatesAndReplacesWithoutLeavingTheTemporary) {
  const TempFolder temp;
  const std::string target = temp.File("save.qz");
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("first")));
  EXPECT_EQ(ReadText(target), "first");
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("second, longer")));
  EXPECT_EQ(ReadText(target), "second, longer");
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("")));
  EXPECT_EQ(ReadText(target), "");
  EXPECT_EQ(EntryCount(temp.Path()), 1u);
}

TEST(AtomicFile, OverwritesALeftoverTemporary) {
  const TempFolder temp;
  const std::string target = temp.File("save.qz");
  WriteText(storage::TemporaryPathFor(target), "stale bytes from a crash, long ones");
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("new")));
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_FALSE(storage::FileExists(storage::TemporaryPathFor(target)));
}

TEST(AtomicFile, FailsWhenTheFolderIsMissing) {
  const TempFolder temp;
  EXPECT_FALSE(storage::WriteFileAtomically(temp.File("missing/save.qz"), std::string_view("x")));
  EXPECT_EQ(EntryCount(temp.Path()), 0u);
}

TEST(AtomicFile, FailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
  const TempFolder temp;
  const std::string target = temp.File("occupied");
  ASSERT_TRUE(storage::CreateDirectories(target + "/inside"));
  EXPECT_FALSE(storage::WriteFileAtomically(target, std::string_view("x")));
  EXPECT_TRUE(storage::DirectoryExists(target + "/inside"));
  EXPECT_FALSE(storage::FileExists(storage::TemporaryPathFor(target)));
}

// A file-size limit makes the write fail part-way, as a full disk would.
TEST(AtomicFile, WriteFailingPartWayLeavesTheOldFileWhole) {
  const TempFolder temp;
  const std::string target = temp.File("save.qz");
  WriteText(target, "old content");

  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string big(64 * 1024, 'n');
  const engine::Status status = storage::WriteFileAtomically(target, std::string_view(big));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(status);
  EXPECT_EQ(ReadText(target), "old content");
  EXPECT_FALSE(storage::FileExists(storage::TemporaryPathFor(target)));
}

}  // namespace
