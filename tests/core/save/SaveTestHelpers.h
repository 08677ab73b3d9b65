/*
 * Shared steps for tests that need saves on disk: building them, writing them, reading them back
 * and noticing whether a file was replaced. Failures are reported to GoogleTest from inside the
 * helpers, so callers get a plain value or nothing. A test takes a stamp before and after an
 * action and compares the two.
 */
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/save/SaveFile.h"
#include "core/save/UserSave.h"
#include "platform/storage/Files.h"

namespace testing_support {

// Tells a rewritten file from an untouched one: every atomic write renames a new file (a new
// inode) over the old one, even when the bytes come out the same.
struct FileStamp {
  std::uint64_t inode = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool exists = false;
  bool operator==(const FileStamp&) const = default;
};

// A path that cannot be read by stat gives the default stamp, so two stamps of a missing file are
// equal and a file that appears changes the stamp.
inline FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  // Seconds are widened before the multiplication to keep it in 64 bits: 2 s and 5 ns become
  // 2,000,000,005.
  return {static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, true};
}

inline Managers::Data::UserSave MakeSave(int version, std::vector<Managers::Data::UserStageData> stages,
                                         int currentStage = 0, int hearts = 5) {
  return Managers::Data::UserSave(version, Managers::Data::UserLevelData{currentStage, std::move(stages)},
                                  Managers::Data::UserPowerUpData{}, hearts);
}

// What played-5-stages.qz holds.
inline Managers::Data::UserSave PlayedFiveStages() {
  Managers::Data::UserSave save(25,
                                Managers::Data::UserLevelData{1,
                                                              {{3, 120, true, false},
                                                               {1, 40, false, false},
                                                               {0, 0, false, true},
                                                               {0, 0, false, true},
                                                               {0, 0, false, true}}},
                                Managers::Data::UserPowerUpData{2, 1, 3}, 3);
  save.SetGoldAmount(1234);
  save.SetNextHeartTimeInfo("05/03/2025 14:07:09");
  return save;
}

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper; the
// calling test runs on. The path must contain a slash, since the part before the last one is the
// folder to create.
inline void WriteSaveTo(const std::string& path, const Managers::Data::UserSave& save) {
  ASSERT_TRUE(storage::CreateDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(Managers::Data::WriteSaveFile(path, save));
}

// Without a loaded save the test is marked failed and goes on with a version 0 save that has no
// stages, so there is no empty optional to dereference.
inline Managers::Data::UserSave ReadSaveBack(const std::string& path) {
  auto read = Managers::Data::ReadSaveFile(path);
  if (read.outcome != Managers::Data::SaveReadOutcome::Loaded) {
    ADD_FAILURE() << "no save at " << path << ": " << read.error;
    return MakeSave(0, {});
  }
  return std::move(*read.save);
}

}  // namespace testing_support
