/*
 * Checks how one process claims a data folder through a lock file inside it, and what a second
 * claimant is told. Tests take the lock through Take and read the outcome, the reason text and the
 * lock file's content. Conflicts are staged both inside the test process and against a forked
 * HoldingChild, whose kill stands for a crash. The remaining tests put a link, a pipe or a plain
 * file in the way and expect NotLocked, which is distinct from InUse.
 */
#include "platform/storage/DataFolderLock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Outcome = storage::DataFolderLock::Outcome;
using testing_support::ReadText;
using testing_support::TempFolder;

std::string LockFileIn(const std::string& folder) { return storage::JoinPath(folder, "velmora.lock"); }

// A child process that holds the folder until it is killed.
class HoldingChild {
 public:
  // The constructor returns only once the child has reported over the pipe whether it got the
  // lock, so a test can rely on the folder being held from then on.
  explicit HoldingChild(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) ADD_FAILURE() << "no pipe";
    _pid = ::fork();
    if (_pid == 0) {
      const storage::DataFolderLock lock = storage::DataFolderLock::Take(folder);
      const char held = lock.GetOutcome() == Outcome::Held ? 'y' : 'n';
      (void)!::write(ready[1], &held, 1);
      // The child must not leave this scope: that would destroy the lock and let the child run on
      // into the test's own code. The loop is there because pause returns after a handled signal.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    // Stays 'n' if the child dies before reporting. The read then sees end of file instead of
    // blocking, because the parent has closed its own copy of the write end.
    char held = 'n';
    (void)!::read(ready[0], &held, 1);
    ::close(ready[0]);
    _held = held == 'y';
  }
  ~HoldingChild() { Kill(); }
  // A copy would own the same process id and kill and reap it a second time.
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;

  [[nodiscard]] bool Held() const { return _held; }
  [[nodiscard]] pid_t Pid() const { return _pid; }
  // As a crash would end it: no destructor, no unlock of its own.
  void Kill() {
    // Makes a second call harmless, as when the destructor follows an explicit Kill. It also stops
    // a failed fork's -1 from reaching kill, where it would address every process the user may
    // signal.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    // Set after waitpid, which returns only when the child has ended, so a Take that follows Kill
    // does not race with a dying holder.
    _pid = -1;
  }

 private:
  pid_t _pid = -1;
  bool _held = false;
};

TEST(DataFolderLock, TheFirstTakesTheFolderCreatingItAndNamingItself) {
  const TempFolder temp;
  const std::string folder = temp.File("new/data");
  const storage::DataFolderLock lock = storage::DataFolderLock::Take(folder);
  EXPECT_EQ(lock.GetOutcome(), Outcome::Held) << lock.Reason();
  EXPECT_TRUE(storage::DirectoryExists(folder));
  EXPECT_EQ(ReadText(LockFileIn(folder)), std::to_string(::getpid()) + "\n");
}

TEST(DataFolderLock, AnEarlierHoldersLongerIdIsReplacedWhole) {
  const TempFolder temp;
  // Eighteen digits are longer than a real process id, so writing over them without cutting the
  // file would leave old digits behind and fail the exact comparison.
  testing_support::WriteText(LockFileIn(temp.Path()), "123456789012345678\n");
  const storage::DataFolderLock lock = storage::DataFolderLock::Take(temp.Path());
  ASSERT_EQ(lock.GetOutcome(), Outcome::Held) << lock.Reason();
  EXPECT_EQ(ReadText(LockFileIn(temp.Path())), std::to_string(::getpid()) + "\n");
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const TempFolder temp;
  // Held in an optional so that reset can release the lock in the middle of the test.
  std::optional<storage::DataFolderLock> first = storage::DataFolderLock::Take(temp.Path());
  ASSERT_EQ(first->GetOutcome(), Outcome::Held);

  // Both holders live in one process, so the lock must also conflict there; POSIX record locks
  // taken with fcntl would not.
  const storage::DataFolderLock second = storage::DataFolderLock::Take(temp.Path());
  EXPECT_EQ(second.GetOutcome(), Outcome::InUse);
  EXPECT_NE(second.Reason().find(temp.Path()), std::string::npos) << second.Reason();

  first.reset();
  EXPECT_EQ(storage::DataFolderLock::Take(temp.Path()).GetOutcome(), Outcome::Held);
}

TEST(DataFolderLock, AnotherProcessHoldsTheFolderUntilItIsKilled) {
  const TempFolder temp;
  HoldingChild child(temp.Path());
  ASSERT_TRUE(child.Held());
  struct stat before {};
  ASSERT_EQ(::stat(LockFileIn(temp.Path()).c_str(), &before), 0);

  const storage::DataFolderLock refused = storage::DataFolderLock::Take(temp.Path());
  EXPECT_EQ(refused.GetOutcome(), Outcome::InUse);
  EXPECT_NE(refused.Reason().find("process " + std::to_string(child.Pid())), std::string::npos) << refused.Reason();
  // The refused start wrote nothing, not even to the lock file.
  struct stat after {};
  ASSERT_EQ(::stat(LockFileIn(temp.Path()).c_str(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(ReadText(LockFileIn(temp.Path())), std::to_string(child.Pid()) + "\n");

  child.Kill();
  EXPECT_EQ(storage::DataFolderLock::Take(temp.Path()).GetOutcome(), Outcome::Held)
      << "a crashed game never blocks the next start";
}

// A link planted at the lock's path is never followed: the holder's id would be written over the
// start of whatever file it points to, and that file cut to the id's length.
TEST(DataFolderLock, ALinkAtTheLockPathIsNeverWrittenThrough) {
  const TempFolder temp;
  const std::string folder = temp.File("data");
  ASSERT_TRUE(storage::CreateDirectories(folder));
  const std::string notes = temp.File("notes.txt");
  // The text is longer than an id, so either an overwritten start or a shortened file would show
  // in the comparison.
  const std::string kept = "a file of the player's own, longer than any process id\n";
  testing_support::WriteText(notes, kept);
  std::filesystem::create_symlink(notes, LockFileIn(folder));

  const storage::DataFolderLock lock = storage::DataFolderLock::Take(folder);
  EXPECT_EQ(ReadText(notes), kept);
  EXPECT_EQ(lock.GetOutcome(), Outcome::NotLocked);
  EXPECT_NE(lock.Reason().find(LockFileIn(folder) + " is not a regular file"), std::string::npos) << lock.Reason();
}

TEST(DataFolderLock, WhatIsNoFileAtTheLockPathIsPlayedOnUnlockedWithoutWaiting) {
  const TempFolder temp;
  // Opening a pipe that has no other end can block forever, so a plain blocking open here would
  // hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(LockFileIn(temp.Path()).c_str(), 0644), 0);
  const storage::DataFolderLock lock = storage::DataFolderLock::Take(temp.Path());
  EXPECT_EQ(lock.GetOutcome(), Outcome::NotLocked);
  EXPECT_NE(lock.Reason().find("not a regular file"), std::string::npos) << lock.Reason();

  const TempFolder other;
  testing_support::WriteText(other.File("data"), "a file where the folder should be");
  // The folder itself cannot be made here because a file has its name. That is reported as
  // NotLocked, not as another holder.
  EXPECT_EQ(storage::DataFolderLock::Take(other.File("data")).GetOutcome(), Outcome::NotLocked);
}

}  // namespace
