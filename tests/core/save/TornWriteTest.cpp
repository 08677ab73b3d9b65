// A crash at every byte of a write: a child process writes the player's data with its file size
// limited to N bytes, so the kernel kills it (SIGXFSZ) the moment the write passes byte N, for
// every N up to the whole file. After each crash the game's own readers must find the old data
// whole, and the next write must still succeed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/save/SaveFile.h"
#include "core/save/UserSaveFormat.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/core/save/SaveTestHelpers.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Managers::Data::UserSave;

// Runs `write` in a child whose writes stop with a kill at byte `limit`. True when the child was
// killed by that limit, false when it finished the write.
// The crash is a process killed mid-write, so a folder in memory shows it as well as a disk
// does, without a flush to the disk for every byte.
std::filesystem::path FastFolder() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

bool CrashesWritingPast(rlim_t limit, const std::function<void()>& write) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};  // the kill would otherwise write a core file for every byte
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    write();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ) << "the child died of something else at byte " << limit;
    return true;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return false;
}

UserSave Progress(int gold, int stagesDone) {
  std::vector<Managers::Data::UserStageData> stages;
  for (int i = 0; i < 5; ++i) stages.push_back({i < stagesDone ? 9 : 1, 100 * i, i<stagesDone, i> stagesDone});
  UserSave save = testing_support::MakeSave(25, std::move(stages), stagesDone, 4);
  save.SetGoldAmount(gold);
  save.SetNextHeartTimeInfo("05/03/2025 14:07:09");
  return save;
}

TEST(TornWrite, SaveIsOldOrNewAfterACrashAtEveryByte) {
  testing_support::TempFolder folder(FastFolder());
  const std::string path = folder.File("velmora.qz");
  const UserSave before = Progress(1234, 1);
  const UserSave after = Progress(1500, 2);
  const auto newBytes = Managers::Data::EncodeUserSave(after);
  ASSERT_TRUE(newBytes);

  for (rlim_t limit = 0; limit <= newBytes->size(); ++limit) {
    SCOPED_TRACE("killed at byte " + std::to_string(limit));
    ASSERT_TRUE(Managers::Data::WriteSaveFile(path, before));
    const bool crashed = CrashesWritingPast(limit, [&] { (void)Managers::Data::WriteSaveFile(path, after); });
    const auto read = Managers::Data::ReadSaveFile(path);
    ASSERT_EQ(read.outcome, Managers::Data::SaveReadOutcome::Loaded) << read.error;
    EXPECT_EQ(*read.save, crashed ? before : after);
    EXPECT_EQ(crashed, limit < newBytes->size());
    // The leftover of a crashed write does not stand in the way of the next one.
    ASSERT_TRUE(Managers::Data::WriteSaveFile(path, after));
    EXPECT_EQ(*Managers::Data::ReadSaveFile(path).save, after);
  }
}

TEST(TornWrite, PreferencesAreOldOrNewAfterACrashAtEveryByte) {
  testing_support::TempFolder folder(FastFolder());
  const std::string path = storage::PreferenceStore::PathIn(folder.Path());
  const auto store = [&](int music, const std::string& language) {
    storage::PreferenceStore prefs(path);
    prefs.SetInt("music", music);
    prefs.SetInt("newDataManager", 1);
    prefs.SetString("language", language);
    return prefs;
  };
  ASSERT_TRUE(store(1, "tr").Save());
  const std::size_t newSize = testing_support::ReadText(path).size();

  for (rlim_t limit = 0; limit <= newSize; ++limit) {
    SCOPED_TRACE("killed at byte " + std::to_string(limit));
    ASSERT_TRUE(store(0, "en").Save());
    const bool crashed = CrashesWritingPast(limit, [&] { (void)store(1, "tr").Save(); });
    const storage::PreferenceStore read(path);
    EXPECT_EQ(read.GetInt("music", -1), crashed ? 0 : 1);
    EXPECT_EQ(read.GetString("language"), crashed ? "en" : "tr");
    EXPECT_EQ(read.GetInt("newDataManager"), 1) << "the save is never taken for a fresh install's";
    EXPECT_EQ(crashed, limit < newSize);
  }
}

}  // namespace
