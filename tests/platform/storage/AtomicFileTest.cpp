#include "platform/storage/AtomicFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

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

// A process that has ended, for the names of temporaries a crashed writer left.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string TemporaryName(const std::string& target, long pid, int count) {
  return target + "." + std::to_string(pid) + "." + std::to_string(count) + ".tmp";
}

TEST(AtomicFile, RemovesOnlyTheTemporariesOfItsFileLeftByWritersThatAreGone) {
  const TempFolder temp;
  const pid_t gone = EndedProcess();
  const std::vector<std::string> stale{TemporaryName("save.qz", gone, 0), TemporaryName("save.qz", gone, 7)};
  // A running writer's (the test's parent process), another file's, and names that only look alike.
  const std::vector<std::string> kept{TemporaryName("save.qz", ::getppid(), 0),
                                      TemporaryName("other.qz", gone, 0),
                                      "save.qz.tmp",
                                      "save.qz.bad",
                                      "save.qz.12x.3.tmp",
                                      TemporaryName("save.qz.bad", gone, 0)};
  for (const auto& name : stale) WriteText(temp.File(name), "bytes of a crashed write");
  for (const auto& name : kept) WriteText(temp.File(name), "not ours to remove");

  ASSERT_TRUE(storage::WriteFileAtomically(temp.File("save.qz"), std::string_view("new")));
  EXPECT_EQ(ReadText(temp.File("save.qz")), "new");
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(temp.File(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(storage::FileExists(temp.File(name))) << name;
  EXPECT_EQ(EntryCount(temp.Path()), kept.size() + 1);
}

TEST(AtomicFile, TemporaryNamesCarryTheWriter) {
  EXPECT_TRUE(storage::IsTemporaryNameFor("velmora.qz.4242.0.tmp", "velmora.qz"));
  EXPECT_TRUE(storage::IsTemporaryNameFor("preferences.json.1.99.tmp", "preferences.json"));
  for (const char* name : {"velmora.qz.tmp", "velmora.qz.4242.tmp", "velmora.qz..0.tmp", "velmora.qz.4242.0.tmpx",
                           "velmora.qz.bad.4242.0.tmp", "velmora.qzz.4242.0.tmp", "velmora.qz.-1.0.tmp"})
    EXPECT_FALSE(storage::IsTemporaryNameFor(name, "velmora.qz")) << name;
}

// Several processes replacing one file at once each write through a temporary of their own: every
// write succeeds, and the file always holds one writer's whole content, never a mix.
TEST(AtomicFile, WritersInSeveralProcessesNeverShareATemporary) {
  const TempFolder temp(std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                  : std::filesystem::temp_directory_path());
  const std::string target = temp.File("save.qz");
  constexpr int kWriters = 4;
  constexpr int kWrites = 150;
  constexpr std::size_t kSize = 16 * 1024;
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = ::fork();
    if (child == 0) {
      int failures = 0;
      for (int write = 0; write < kWrites; ++write) {
        // Each write's content differs from the file's, so none is skipped.
        const std::string content(kSize + static_cast<std::size_t>(write % 2), static_cast<char>('a' + writer));
        failures += !storage::WriteFileAtomically(target, std::string_view(content));
        const std::string read = ReadText(target);
        failures += read.empty() || read.find_first_not_of(read.front()) != std::string::npos;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(child);
  }
  for (const pid_t child : writers) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed or read a mix";
  }
  EXPECT_EQ(EntryCount(temp.Path()), 1u) << "no temporary is left";
}

struct FileIdentity {
  ino_t inode = 0;
  timespec modified{};
};

FileIdentity IdentityOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {info.st_ino, info.st_mtim};
}

// The same bytes again are not written: no new file, no flush. Other bytes, even as many, are.
TEST(AtomicFile, SkipsAWriteOfWhatTheFileHoldsAlready) {
  const TempFolder temp;
  const std::string target = temp.File("preferences.json");
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("{\"music\": 1}")));
  const FileIdentity first = IdentityOf(target);

  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("{\"music\": 1}")));
  const FileIdentity again = IdentityOf(target);
  EXPECT_EQ(again.inode, first.inode);
  EXPECT_EQ(again.modified.tv_sec, first.modified.tv_sec);
  EXPECT_EQ(again.modified.tv_nsec, first.modified.tv_nsec);

  // Each changed write is a new file: it was made while the old one still held its inode (a
  // later file may be given a freed inode back, so each is compared with the one it replaced).
  for (const std::string_view changed : {"{\"music\": 0}", "{\"music\": 1}\n", "{\"music\": 1"}) {
    const ino_t replaced = IdentityOf(target).inode;
    ASSERT_TRUE(storage::WriteFileAtomically(target, changed));
    EXPECT_EQ(ReadText(target), changed);
    EXPECT_NE(IdentityOf(target).inode, replaced);
  }
  EXPECT_EQ(EntryCount(temp.Path()), 1u);
}

// What stands at the path and is no regular file is replaced, without blocking on it.
TEST(AtomicFile, ReplacesAPipeAtThePathWithoutWaitingOnIt) {
  const TempFolder temp;
  const std::string target = temp.File("velmora.qz");
  ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
  ASSERT_TRUE(storage::WriteFileAtomically(target, std::string_view("")));
  EXPECT_TRUE(storage::FileExists(target));
  EXPECT_EQ(ReadText(target), "");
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
  EXPECT_EQ(EntryCount(temp.Path()), 1u) << "no temporary is left";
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
  EXPECT_EQ(EntryCount(temp.Path()), 1u) << "no temporary is left";
}

}  // namespace
