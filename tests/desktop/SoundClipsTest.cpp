#include "desktop/SoundClips.h"

#include <gtest/gtest.h>

#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

// The window plays the sounds of the content the game loads, wherever that folder is, and not a
// content folder that happens to sit beside the binary or in the working folder.
TEST(SoundClips, ComeFromTheGamesContentFolder) {
  const TempFolder content;
  WriteText(content.File("sounds.json"), R"({"sampleRate": 8000, "clips": {"Blob": {"length": 0.05,
    "volume": 0.8, "layers": [{"wave": "sine", "frequency": 640, "decay": 0.01}]}}})");
  const desktop::ClipSet set = desktop::LoadSoundClips(true, content.Path()).get();
  EXPECT_TRUE(set.log.empty());
  ASSERT_EQ(set.clips.size(), 1u);
  EXPECT_TRUE(set.clips.contains("Blob"));
}

TEST(SoundClips, AFolderWithoutSoundsRunsSilentSayingWhichFileIsMissing) {
  const TempFolder content;
  const desktop::ClipSet set = desktop::LoadSoundClips(true, content.Path()).get();
  EXPECT_TRUE(set.clips.empty());
  ASSERT_EQ(set.log.size(), 1u);
  EXPECT_NE(set.log[0].second.find(content.File("sounds.json")), std::string::npos) << set.log[0].second;
}

}  // namespace
