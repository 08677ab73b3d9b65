// The developer panel's actions: the level jump, the data wipe, the grants, the round buttons and
// the touch indicator; and that none of them acts in a player's scene.
#include <gtest/gtest.h>

#include "app/DebugPanel.h"
#include "core/lives/MyHeartManager.h"
#include "core/prefs/PlayerPrefSetting.h"
#include "core/save/DataManager.h"
#include "gameplay/debug/DebugManager.h"
#include "gameplay/level/RoundController.h"
#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Ui.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using Managers::DebugManager;
using Managers::PlayerPrefSetting;
using Managers::Data::DataManager;
using Managers::Mission::MissionType;

// The data path is switched to a temporary folder before the DataManager is created, so the saves
// and wipes in these tests stay inside that folder.
class DebugPanel : public testing_support::PlayTest {
 protected:
  // With developer set to false the panel is not built, while the rest of the world stays the
  // same.
  explicit DebugPanel(bool developer = true) {
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] {
      world.CreateObject("DataManager").AddComponent<DataManager>().stageCount = 3;
      world.CreateObject("MyHeartManager").AddComponent<Managers::Data::MyHeartManager>();
      if (developer) app::BuildDebugPanel(world, Debug());
    });
    RunFrames(1);  // the scene's first frame, before any level
    // The boot scene: what the panel's reload lands on.
    world.RegisterScene(0, "Boot", [this](engine::World&) {
      ++bootLoads;
      // Whether the save file exists is noted at the moment the boot scene loads. A later check
      // could not tell a save made before the reload from one made after it.
      savedBeforeBoot = storage::FileExists(SavePath());
    });
  }
  ~DebugPanel() override { storage::SetPersistentDataPath(""); }

  static DebugManager& Debug() { return *DebugManager::Instance(); }
  Managers::Data::UserSave& Save() { return *DataManager::Instance()->UserData(); }
  std::string SavePath() const {
    return Managers::Data::SaveFolderPath(folder.Path()) + "/" + std::string(DataManager::File);
  }
  // A goal of 10 kisses is still open when a test presses a button, so the round ends through the
  // button and not through play.
  void StartRound() {
    auto round = testing_support::Board(2, {"fan_crimson", "fan_crimson", "fan_sky", "fan_sky"});
    round.missions = {Goal(MissionType::Kiss, 10)};
    StartLevel({round});
  }

  testing_support::TempFolder folder;
  int bootLoads = 0;
  bool savedBeforeBoot = false;
};

TEST_F(DebugPanel, TheDropdownsListStagesAndLevelIDsAndStartOnTheSavedLevel) {
  Save().UserLevelData().CurrentStage = 1;
  // InstantLevelNumber is a zero-based index into the stage's levels, so 2 selects the third entry
  // of the dropdown.
  Save().UserLevelData().StageData[1].InstantLevelNumber = 2;
  Debug().CacheDropdownLevelElements();
  Debug().CacheDropdownLevelElements();  // a second fill must not add to the first
  const auto& stages = testing_support::SampleContent().stages;
  ASSERT_EQ(Debug().dropdownStage->options.size(), stages.size());
  EXPECT_EQ(Debug().dropdownStage->options[0], "STAGE 1");
  EXPECT_EQ(Debug().dropdownStage->Value(), 1);
  ASSERT_EQ(Debug().dropdownLevel->options.size(), stages[1].levelData.size());
  EXPECT_EQ(Debug().dropdownLevel->options[0], "LEVEL " + std::to_string(stages[1].levelData[0].levelID));
  EXPECT_EQ(Debug().dropdownLevel->Value(), 2);
  // Changing the stage must refill the level list at once, or a jump could pair the new stage with
  // the old stage's levels.
  Debug().dropdownStage->SetValue(2);
  EXPECT_EQ(Debug().dropdownLevel->options[0], "LEVEL " + std::to_string(stages[2].levelData[0].levelID));
}

TEST_F(DebugPanel, TheJumpUnlocksTheStageSetsTheLevelIndexSavesThenReboots) {
  // The flag marks a level that was left in the middle. The jump has to clear it before rebooting,
  // as the check on QuitWhilePlaying shows.
  PlayerPrefSetting::SetQuitWhilePlaying(true);  // a level was in play
  Debug().CacheDropdownLevelElements();
  Debug().dropdownStage->SetValue(2);
  Debug().dropdownLevel->SetValue(1);
  Debug().SetLevelDetails();
  EXPECT_EQ(Save().UserLevelData().CurrentStage, 2);
  EXPECT_FALSE(Save().UserLevelData().StageData[2].Locked);
  EXPECT_EQ(Save().UserLevelData().StageData[2].InstantLevelNumber, 1) << "the index, not the levelID";
  EXPECT_FALSE(PlayerPrefSetting::QuitWhilePlaying()) << "the reload charges no life";
  // The reload needs some frames to come through; 40 of them are 0.625 s.
  RunFrames(40);
  EXPECT_EQ(bootLoads, 1);
  EXPECT_TRUE(savedBeforeBoot);
}

// The panel opens with its lists at the saved stage and level, so a jump with nothing chosen
// stays where the player is; before the lists are filled there is nothing to jump to.
TEST_F(DebugPanel, AJumpWithNothingChosenGoesToTheSavedLevelAndNeverOutsideTheLists) {
  Save().UserLevelData().CurrentStage = 1;
  Save().UserLevelData().StageData[1].Locked = false;
  Save().UserLevelData().StageData[1].InstantLevelNumber = 2;
  testing_support::LogCapture log;
  Debug().SetLevelDetails();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level jump ignored")) << "no list offered a level yet";
  RunFrames(40);
  // The wait is as long as in the successful jumps, so a reload that was wrongly started would
  // show up here.
  EXPECT_EQ(bootLoads, 0);

  // Opening the panel fills both lists from the save. That is the only difference from the refused
  // jump above.
  Debug().OpenButtonPress();
  EXPECT_TRUE(Debug().debugSection->ActiveSelf());
  Debug().SetLevelDetails();
  EXPECT_EQ(Save().UserLevelData().CurrentStage, 1);
  EXPECT_EQ(Save().UserLevelData().StageData[1].InstantLevelNumber, 2);
  RunFrames(40);
  EXPECT_EQ(bootLoads, 1);
  EXPECT_TRUE(savedBeforeBoot);
}

TEST_F(DebugPanel, AJumpOutOfRangeIsIgnoredWithAWarning) {
  Save().UserLevelData().StageData.resize(2);  // a save that knows fewer stages than the game
  // The lists are filled from the game's content, not from the save, so stage index 2 can be
  // chosen although the save holds only indices 0 and 1. The jump must check the index against the
  // save before it uses it.
  Debug().CacheDropdownLevelElements();
  Debug().dropdownStage->SetValue(2);
  testing_support::LogCapture log;
  Debug().SetLevelDetails();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level jump ignored"));
  EXPECT_EQ(Save().UserLevelData().CurrentStage, 0);
  RunFrames(40);
  EXPECT_EQ(bootLoads, 0);
}

TEST_F(DebugPanel, TheWipeDeletesTheFileAndPreferencesAndKeepsNoOldRecord) {
  Save().UserLevelData().CurrentStage = 2;
  Save().UserPowerUpData().sealCount = 7;
  // The progress is written out first, so the wipe has a real file to delete.
  ASSERT_TRUE(DataManager::Instance()->Save());
  storage::PreferenceStore::Current()->SetInt("music", 1);
  Debug().ResetDataButtonPress();
  EXPECT_FALSE(storage::FileExists(SavePath()));
  EXPECT_TRUE(storage::PreferenceStore::Current()->Entries().empty()) << "newDataManager too";
  // Deleting the file is not enough: if the old record stayed in memory, the next save would write
  // the old progress back.
  EXPECT_EQ(Save().UserLevelData().CurrentStage, 0) << "the record in memory is a new player's";
  EXPECT_EQ(Save().UserPowerUpData().sealCount, 0);
  RunFrames(40);
  EXPECT_EQ(bootLoads, 1);
}

TEST_F(DebugPanel, PowerUpsAddTenEachInMemory) {
  Debug().GetPowerUps();
  Debug().GetPowerUps();
  // Two presses of ten each add up; the second does not replace the first.
  EXPECT_EQ(Save().UserPowerUpData().shuffleCount, 20);
  EXPECT_EQ(Save().UserPowerUpData().cupidArrowCount, 20);
  EXPECT_EQ(Save().UserPowerUpData().sealCount, 20);
  const auto file = Managers::Data::ReadSaveFile(SavePath());
  ASSERT_TRUE(file.save);
  // The grant itself does not save, so the file still holds the count from before the presses.
  EXPECT_EQ(file.save->UserPowerUpData().sealCount, 0) << "the file gets them at the next save point";
}

TEST_F(DebugPanel, TheRoundButtonsDoNothingWithoutARound) {
  // The level data is copied before the presses, so an advance in any stage, and not just in the
  // current one, would fail the comparison.
  const auto before = Save().UserLevelData();
  Debug().RoundCompleteButtonPress();
  Debug().RoundFailedButtonPress();
  RunFrames(120);
  EXPECT_EQ(Save().UserLevelData(), before) << "no level ended, nothing advanced";
  EXPECT_EQ(Save().HeartCount(), Managers::Data::MyHeartManager::MAXHeart);
}

TEST_F(DebugPanel, ALostRoundChargesOneLifeAndOffersNoExtraMoves) {
  StartRound();
  Debug().RoundFailedButtonPress();
  // The second press comes before the first loss has played out. It must not charge another life,
  // so the expected count is one below the maximum and not two.
  Debug().RoundFailedButtonPress();
  RunFrames(200);
  EXPECT_EQ(Managers::Data::MyHeartManager::Instance()->CurrentHeart(), Managers::Data::MyHeartManager::MAXHeart - 1);
  EXPECT_FALSE(Manager().InLevel());
}

TEST_F(DebugPanel, AWonRoundEndsTheLevelOnce) {
  StartRound();
  Debug().RoundCompleteButtonPress();
  RunFrames(400);
  // By now 400 frames, or 6.25 s, have passed and the level has ended. This press finds no round
  // to win, so the index below is 1 and not 2.
  Debug().RoundCompleteButtonPress();
  RunFrames(400);
  EXPECT_EQ(Save().UserLevelData().StageData[0].InstantLevelNumber, 1);
}

// The indicator follows a held touch and fades over 0.5 s once it is let go.
TEST_F(DebugPanel, TheTouchIndicatorFollowsAndFades) {
  Debug().OnIndicatorChange();
  ASSERT_TRUE(Debug().TouchIndicatorOn());
  engine::Touches::Down(0, {300, 400});
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    EXPECT_EQ(Debug().indicator->anchoredPosition, (engine::Vec2{300, 400}));
    // A fade over 0.5 s takes 2 from the alpha per second, or 2/64 per frame. A held touch
    // restarts the fade each frame, so exactly one step is ever missing.
    EXPECT_FLOAT_EQ(Debug().indicator->color.a, 1 - 2 * static_cast<float>(kStep)) << "restarted each frame";
  }
  engine::Touches::Up(0);
  RunFrames(16);  // 0.25 s after the last restart
  // The frame of the last restart already took one step, and 16 more follow: 1 - 2 * 17/64 =
  // 0.46875.
  EXPECT_NEAR(Debug().indicator->color.a, 1 - 2 * 17 * kStep, 1e-5);
  // At this point 15 steps remain to zero, so 32 frames run past the end and show that the alpha
  // stops at 0.
  RunFrames(32);
  EXPECT_FLOAT_EQ(Debug().indicator->color.a, 0);
  Debug().OnIndicatorChange();
  EXPECT_FALSE(Debug().indicator->GetObject().ActiveSelf()) << "turned off: hidden at once";
  // The touches are shared state outside the fixture, so they are cleared for the tests that
  // follow.
  engine::Touches::Clear();
}

class PlayerScene : public DebugPanel {
 protected:
  // Everything else comes from the base fixture, so the missing panel is the only thing that can
  // stop the actions.
  PlayerScene() : DebugPanel(false) {}
};

TEST_F(PlayerScene, ThePanelsActionsDoNothing) {
  StartRound();
  Debug().GetPowerUps();
  Debug().ResetDataButtonPress();
  Debug().RoundCompleteButtonPress();
  RunFrames(40);
  EXPECT_EQ(Save().UserPowerUpData().sealCount, 0);
  // The round button was pressed as well, and the level goes on.
  EXPECT_TRUE(Manager().InLevel());
  EXPECT_EQ(bootLoads, 0);
}

}  // namespace
