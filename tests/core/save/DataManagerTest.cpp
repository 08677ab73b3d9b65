/*
 * Exercises the DataManager from launch to quit against real files in a temporary folder. A test
 * arranges a save file and preferences, Create starts a manager that loads, upgrades, replaces or
 * reconciles the save, and the checks compare the record in memory, the file, the preferences and
 * the log. The main distinction is between a save that was read and found unusable, which is
 * replaced, and one that could not be read at all, which the run must leave alone. Later tests
 * cover the save points, a second manager in the scene, and saves that cannot be written.
 */
#include "core/save/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/lives/MyHeartManager.h"
#include "platform/engine/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "tests/core/TempPlayerData.h"
#include "tests/core/save/SaveFixtures.h"
#include "tests/core/save/SaveTestHelpers.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Managers::Data;
using engine::LogLevel;
using testing_support::FileStamp;
using testing_support::LogCapture;
using testing_support::MakeSave;
using testing_support::PlayedFiveStages;
using testing_support::ReadSaveBack;
using testing_support::StampOf;
using testing_support::WriteSaveTo;
using Preferences = std::map<std::string, storage::PreferenceStore::Value>;

// What the store holds after a reset or a fresh install: the marker alone, with the player's other
// settings gone.
const Preferences kOnlyTheMarker{{"newDataManager", 1}};
// The music and language entries show whether a start-up wiped the preferences, and they cover
// both kinds of value, a number and a text.
const Preferences kPlayedPreferences{{"newDataManager", 1}, {"music", 1}, {"language", std::string("tr")}};

// The record of a new player in a three-stage build: the first stage open, the other two locked.
UserSave Defaults(int version) {
  return MakeSave(version, {{0, 0, false, false}, {0, 0, false, true}, {0, 0, false, true}});
}

// The members are public because the lambdas in the case tables act on the fixture from outside
// the class.
class DataManagerTest : public testing_support::SceneTest {
 public:
  // Creates a DataManager for a three-stage game, as the game scene does.
  DataManager& Create(int version = DataManager::kBuildVersion, std::vector<int> levelCounts = {}) {
    DataManager* made = nullptr;
    world.Batch([&] {
      made = &world.CreateObject("DataManager").AddComponent<DataManager>();
      // Start-up uses these fields and is over by the time the batch returns, so they have to be
      // set inside it. Set after the batch, they would come too late for loading, upgrading and
      // reconciling.
      made->stageCount = 3;
      made->Version = version;
      made->levelCounts = std::move(levelCounts);
    });
    return *made;
  }
  void SetPreferences(const Preferences& preferences) {
    for (const auto& [key, value] : preferences)
      std::visit(
          [&, k = key](const auto& v) {
            // A preference is either an int or a text. The choice is made at compile time, since a
            // text could not be passed to SetInt at all.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) data.Preferences().SetInt(k, v);
            else data.Preferences().SetString(k, v);
          },
          value);
  }
  // A preferences file on disk, read as the next launch reads it.
  void WritePreferencesFile(const std::string& text) {
    // Written as raw text so that a test can arrange entries the store itself would not produce.
    // The store in memory knows nothing of this file until it is reopened.
    testing_support::WriteText(data.PreferencePath(), text);
    data.ReopenPreferences();
  }
  void CopyFixture(const std::string& name) {
    // ASSERT leaves only this helper, not the calling test: a failure here marks the test as
    // failed, but its remaining lines still run.
    ASSERT_TRUE(storage::CreateDirectories(data.SaveFolder()));
    // Without an overwrite option copy_file throws when the target exists, so a test can call this
    // only while there is no save.
    std::filesystem::copy_file(testing_support::SaveFixturePath(name), data.SavePath());
  }

  testing_support::TempPlayerData data;
};

// ---- start-up ---------------------------------------------------------------------------------

struct StartupCase {
  const char* name;
  // Runs on the live fixture inside the test, because the temporary paths do not exist yet when
  // the table is built.
  std::function<void(DataManagerTest&)> arrange;  // the file and the preferences before the launch
  int buildVersion;
  UserSave expected;        // the record after start-up, and on file
  bool written;             // the file was (re)written during start-up
  Preferences preferences;  // the store after start-up
  // "created" when there was no save file, "already have" when there was one, even if it turns out
  // empty or unreadable.
  const char* infoLine;     // logged at info level
  // Why the save was reset, logged at info level with the file's path; null when it was not.
  const char* resetReason = nullptr;
  // The discarded file is kept as "velmora.qz.bad", with a warning.
  bool keptAsBad = false;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of as
// raw bytes. It has to stay in the namespace of StartupCase.
void PrintTo(const StartupCase& testCase, std::ostream* out) { *out << testCase.name; }

class Startup : public DataManagerTest, public testing::WithParamInterface<StartupCase> {};

// The same played record with only the version changed, so a case can tell an upgrade, which keeps
// the progress, from a replacement by defaults.
UserSave PlayedAt(int version) {
  UserSave save = PlayedFiveStages();
  save.SetVersion(version);
  return save;
}

const StartupCase kStartupCases[] = {
    {"FreshInstall", [](DataManagerTest&) {}, 25, Defaults(25), true, kOnlyTheMarker, "created"},
    {"OwnVersion",
     [](DataManagerTest& t) {
       // The one fixture with progress. It has five stages in a three-stage build and still loads
       // without a rewrite.
       t.CopyFixture("played-5-stages.qz");
       t.SetPreferences(kPlayedPreferences);
     },
     25, PlayedFiveStages(), false, kPlayedPreferences, "already have"},
    {"Version21UnderBuild22",
     [](DataManagerTest& t) {
       // The content is readable, but versions up to 21 are not carried over: the progress and the
       // preferences both go, and the old file stays beside the new one.
       WriteSaveTo(t.data.SavePath(), PlayedAt(21));
       t.SetPreferences(kPlayedPreferences);
     },
     22, Defaults(22), true, kOnlyTheMarker, "already have", "a save of data version 21, 21 or older", true},
    {"Version23UnderBuild25",
     [](DataManagerTest& t) {
       // Version 23 is above that limit, so only the version number changes, to 25, and the file
       // is rewritten at once.
       WriteSaveTo(t.data.SavePath(), PlayedAt(23));
       t.SetPreferences(kPlayedPreferences);
     },
     25, PlayedAt(25), true, kPlayedPreferences, "already have"},
    {"NewerVersionIsOnlyRestamped",
     [](DataManagerTest& t) {
       // A save from a later build is stamped down from 30 to 25 with its progress kept, and is
       // not refused.
       WriteSaveTo(t.data.SavePath(), PlayedAt(30));
       t.SetPreferences(kPlayedPreferences);
     },
     25, PlayedAt(25), true, kPlayedPreferences, "already have"},
    {"ZeroLengthFile",
     [](DataManagerTest& t) {
       // The reset gives its reason, but no copy is made, as there are no bytes to keep.
       t.CopyFixture("empty.qz");
       t.SetPreferences(kPlayedPreferences);
     },
     25, Defaults(25), true, kOnlyTheMarker, "already have", "an empty save"},
    {"OtherClass",
     [](DataManagerTest& t) {
       t.CopyFixture("other-class.qz");
       t.SetPreferences(kPlayedPreferences);
     },
     25, Defaults(25), true, kOnlyTheMarker, "already have", "unreadable save", true},
    {"ValidSaveWithoutTheMarker",
     [](DataManagerTest& t) {
       // A save without the marker is replaced even though it would load. It is kept as a copy and
       // the music setting is wiped, but no reset line is logged, so resetReason stays null while
       // keptAsBad is true.
       t.CopyFixture("played-5-stages.qz");
       t.SetPreferences({{"music", 1}});
     },
     25, Defaults(25), true, kOnlyTheMarker, "already have", nullptr, true},
    // A bad preference is no fresh install: the save stays whatever the preferences hold.
    {"OneMalformedPreferenceKeepsTheSave",
     [](DataManagerTest& t) {
       // Only the entry with the unsupported type is dropped. The marker beside it is intact, so
       // the save loads as usual.
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": 1, "music": true, "language": "tr"})");
     },
     25, PlayedFiveStages(), false, Preferences{{"newDataManager", 1}, {"language", std::string("tr")}},
     "already have"},
    {"MalformedMarkerKeepsTheSave",
     [](DataManagerTest& t) {
       // The marker is dropped for its type and is absent from the store afterwards, yet the save
       // stays. A malformed marker must not be taken for a missing one.
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": true, "music": 1})");
     },
     25, PlayedFiveStages(), false, Preferences{{"music", 1}}, "already have"},
    {"UnparsablePreferencesKeepTheSave",
     [](DataManagerTest& t) {
       // The store ends up empty, just as on a fresh install. Start-up has to tell the two apart,
       // or one damaged preferences file would cost the player the progress.
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": 1, "music")");
     },
     25, PlayedFiveStages(), false, Preferences{}, "already have"},
    {"MarkerStoredAsText",
     [](DataManagerTest& t) {
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": "1"})");
     },
     25, PlayedFiveStages(), false, Preferences{{"newDataManager", std::string("1")}}, "already have"},
    {"MarkerStoredAsTextWithoutANumber",
     [](DataManagerTest& t) {
       // Even a text that is no number counts as a marker, and it stays in the store as it was.
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": "yes"})");
     },
     25, PlayedFiveStages(), false, Preferences{{"newDataManager", std::string("yes")}}, "already have"},
    {"MarkerStoredAsZeroOnFile",
     [](DataManagerTest& t) {
       // The integer 0 counts as no marker. Of the rows that write a preferences file, this is the
       // only one that loses the save.
       t.CopyFixture("played-5-stages.qz");
       t.WritePreferencesFile(R"({"newDataManager": 0, "music": 1})");
     },
     25, Defaults(25), true, kOnlyTheMarker, "already have", nullptr, true},
};

TEST_P(Startup, LoadsUpgradesOrReplacesTheSave) {
  const StartupCase& c = GetParam();
  c.arrange(*this);
  // The stamps and the bytes are taken after arranging and before Create, since start-up may
  // replace the file; the bytes are needed later to compare with the kept copy.
  const FileStamp before = StampOf(data.SavePath());
  const FileStamp preferencesBefore = StampOf(data.PreferencePath());
  const std::string bytesBefore = testing_support::ReadText(data.SavePath());

  // Must exist before Create, because start-up logs while the manager is being made.
  LogCapture log;
  DataManager& manager = Create(c.buildVersion);

  EXPECT_EQ(DataManager::Instance(), &manager);
  ASSERT_TRUE(manager.UserData());
  EXPECT_EQ(*manager.UserData(), c.expected);
  EXPECT_EQ(ReadSaveBack(data.SavePath()), c.expected) << "the file holds the record";
  EXPECT_EQ(StampOf(data.SavePath()) != before, c.written);
  EXPECT_EQ(data.Preferences().Entries(), c.preferences);
  EXPECT_TRUE(log.Contains(LogLevel::Info, c.infoLine));
  if (c.resetReason) {
    EXPECT_TRUE(log.Contains(LogLevel::Info, data.SavePath() + ": " + c.resetReason))
        << "the reset names the file and why";
  }
  // Compared in both directions: the case without the marker replaces the save too, and there this
  // line must be missing from the log.
  const bool resetLogged = log.Contains(LogLevel::Info, "the save and the preferences are reset");
  EXPECT_EQ(resetLogged, c.resetReason != nullptr) << "the reset is logged when, and only when, a save was reset";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Start-up changes the preferences in memory only. Even after a wipe the file on disk still
  // holds the old entries until something else flushes.
  EXPECT_EQ(StampOf(data.PreferencePath()), preferencesBefore) << "start-up leaves flushing to the level start";
  const std::string kept = data.SavePath() + ".bad";
  EXPECT_EQ(std::filesystem::exists(kept), c.keptAsBad);
  if (c.keptAsBad) {
    EXPECT_EQ(testing_support::ReadText(kept), bytesBefore) << "the discarded save is kept whole";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the discarded save is kept as " + kept));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Startup, testing::ValuesIn(kStartupCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The last save discarded is the one kept.
TEST_F(DataManagerTest, ADiscardedSaveReplacesTheOneKeptBefore) {
  ASSERT_TRUE(storage::CreateDirectories(data.SaveFolder()));
  testing_support::WriteText(data.SavePath() + ".bad", "an earlier discarded save");
  CopyFixture("other-class.qz");
  SetPreferences(kOnlyTheMarker);
  LogCapture log;
  Create();
  EXPECT_EQ(testing_support::ReadText(data.SavePath() + ".bad"),
            testing_support::ReadText(testing_support::SaveFixturePath("other-class.qz")));
}

TEST_F(DataManagerTest, ASaveThatCannotBeKeptIsStillReplacedWithAWarning) {
  // A folder with something in it at the copy's path: the discarded save cannot be moved over it.
  // Start-up has to go on to a new save all the same.
  ASSERT_TRUE(storage::CreateDirectories(data.SavePath() + ".bad/inside"));
  CopyFixture("other-class.qz");
  SetPreferences(kOnlyTheMarker);
  LogCapture log;
  const DataManager& manager = Create();
  EXPECT_EQ(*manager.UserData(), Defaults(DataManager::kBuildVersion));
  EXPECT_EQ(ReadSaveBack(data.SavePath()), Defaults(DataManager::kBuildVersion));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be kept"));
}

TEST_F(DataManagerTest, UnreadableSaveLogsWhyAtInfoLevel) {
  CopyFixture("other-class.qz");
  SetPreferences(kOnlyTheMarker);
  LogCapture log;
  Create();
  // Exactly two lines, in this order: the file was found, then the reason it was reset.
  ASSERT_EQ(log.Messages(LogLevel::Info).size(), 2u);
  EXPECT_EQ(log.Messages(LogLevel::Info)[0], "already have");
  EXPECT_FALSE(log.Messages(LogLevel::Info)[1].empty());
}

TEST_F(DataManagerTest, FreshInstallLogsCreatedOnce) {
  LogCapture log;
  Create();
  EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"created"});
  // FullPath gives the folder of the save, not the path of the save file.
  EXPECT_EQ(DataManager::FullPath(), data.SaveFolder());
}

// ---- record operations ------------------------------------------------------------------------

TEST_F(DataManagerTest, SaveWithoutARecordReturnsFalseAndLeavesTheFile) {
  DataManager& manager = Create();
  const FileStamp before = StampOf(data.SavePath());
  // An empty optional leaves the manager with nothing to write. Save must then refuse, and not put
  // an empty save over the good one.
  manager.SetUserData(std::nullopt);
  EXPECT_FALSE(manager.Save());
  EXPECT_EQ(StampOf(data.SavePath()), before);
}

TEST_F(DataManagerTest, DeleteDataBaseLeavesTheRecordInMemory) {
  CopyFixture("played-5-stages.qz");
  SetPreferences(kPlayedPreferences);
  DataManager& manager = Create();

  // Removes the file and every preference but the marker. The record in memory stays, so a later
  // save in the same run writes the old progress out again.
  manager.DeleteDataBase();
  EXPECT_FALSE(storage::FileExists(data.SavePath()));
  EXPECT_EQ(data.Preferences().Entries(), kOnlyTheMarker);
  ASSERT_TRUE(manager.UserData());
  EXPECT_EQ(*manager.UserData(), PlayedFiveStages()) << "only the next launch loads a new record";
}

TEST_F(DataManagerTest, FailedWriteWarnsReturnsFalseAndKeepsThePreviousFile) {
  DataManager& manager = Create();
  manager.UserData()->SetNextHeartTimeInfo("\xFF");  // not UTF-8: the encoder refuses it
  LogCapture log;
  EXPECT_FALSE(manager.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "save not written"));
  // The failed write leaves the earlier save whole, so a refused record costs only the changes
  // since the last save.
  EXPECT_EQ(ReadSaveBack(data.SavePath()), Defaults(25));
}

TEST_F(DataManagerTest, SavesWhenTheApplicationPausesOrQuits) {
  DataManager& manager = Create();
  manager.UserData()->SetGoldAmount(70);
  // The gold is changed first, so a save made on this call would show up as 70 on file.
  world.SetApplicationPaused(false);
  EXPECT_EQ(ReadSaveBack(data.SavePath()).GoldAmount(), 0) << "coming back saves nothing";
  world.SetApplicationPaused(true);
  EXPECT_EQ(ReadSaveBack(data.SavePath()).GoldAmount(), 70);

  manager.UserData()->SetGoldAmount(80);
  world.Quit();
  EXPECT_EQ(ReadSaveBack(data.SavePath()).GoldAmount(), 80);
}

// ---- scene behaviour --------------------------------------------------------------------------

class Bystander : public engine::Component {};

TEST_F(DataManagerTest, ASecondManagerRemovesOnlyItsOwnComponent) {
  DataManager& first = Create();
  first.UserData()->SetGoldAmount(5);
  LogCapture log;
  engine::SceneObject* holder = nullptr;
  // Both components go onto one object, so the test can see that the duplicate removes itself and
  // not the object with its neighbours.
  world.Batch([&] {
    holder = &world.CreateObject("Managers");
    holder->AddComponent<DataManager>();
    holder->AddComponent<Bystander>();
  });
  EXPECT_TRUE(log.Lines().empty()) << "the duplicate loads nothing";
  // The removal takes effect by the end of a frame. Before that the object may still list the
  // second manager.
  RunFrames(1);
  EXPECT_EQ(DataManager::Instance(), &first);
  EXPECT_EQ(first.UserData()->GoldAmount(), 5);
  ASSERT_FALSE(holder->IsPendingDestroy());
  EXPECT_EQ(holder->GetComponent<DataManager>(), nullptr);
  EXPECT_NE(holder->GetComponent<Bystander>(), nullptr);
}

TEST_F(DataManagerTest, IsKeptAcrossSceneLoads) {
  world.RegisterScene(
      0, "Game", [](engine::World& w) { w.CreateObject("DataManager").AddComponent<DataManager>().stageCount = 3; });
  world.RegisterScene(1, "Other", [](engine::World&) {});
  ASSERT_TRUE(world.LoadScene(0));
  DataManager* manager = DataManager::Instance();
  ASSERT_NE(manager, nullptr);
  // Changed in memory without a save, so the value still found after the scene loads shows that
  // the same record lived on.
  manager->UserData()->SetGoldAmount(9);
  ASSERT_TRUE(world.LoadScene(1));
  ASSERT_TRUE(world.LoadScene(0));  // the game scene again: its new copy removes itself
  RunFrames(1);
  EXPECT_EQ(DataManager::Instance(), manager);
  EXPECT_EQ(manager->UserData()->GoldAmount(), 9);
  EXPECT_EQ(world.FindAll<DataManager>().size(), 1u);
}

// ---- a save that cannot be made ---------------------------------------------------------------

struct NoSaveCase {
  const char* name;
  std::function<void(DataManagerTest&)> arrange;
  bool creationFails;  // "hata": the folder cannot be made, so creation builds no record
};

class NoSave : public DataManagerTest, public testing::WithParamInterface<NoSaveCase> {};

const NoSaveCase kNoSaveCases[] = {
    {"DataFolderIsAFile",
     [](DataManagerTest& t) {
       // A plain file stands where the data folder should be, so no save folder can be created
       // below it.
       const std::string file = t.data.temp.File("not-a-folder");
       testing_support::WriteText(file, "x");
       storage::SetPersistentDataPath(file);
     },
     true},
    {"NoDataFolderSet", [](DataManagerTest&) { storage::SetPersistentDataPath(""); }, true},
    {"SaveFileIsAFolder",
     [](DataManagerTest& t) { ASSERT_TRUE(storage::CreateDirectories(t.data.SavePath() + "/inside")); }, false},
};

TEST_P(NoSave, KeepsADefaultRecordInMemory) {
  GetParam().arrange(*this);
  // Lists the errors the case expects to see logged; the third case expects none.
  LogCapture log(GetParam().creationFails ? std::vector<std::string>{"hata"} : std::vector<std::string>{});
  DataManager& manager = Create();
  ASSERT_TRUE(manager.UserData()) << "everything after start-up reads the record";
  EXPECT_EQ(*manager.UserData(), Defaults(25));
  EXPECT_EQ(log.Count(LogLevel::Error) == 2, GetParam().creationFails) << "creation is tried twice";
  EXPECT_EQ(log.Contains(LogLevel::Error, "hata"), GetParam().creationFails);
  EXPECT_EQ(log.Contains(LogLevel::Warning, "default record in memory"), GetParam().creationFails);
  // The record in memory is usable but has nowhere to go, so each save has to report failure to
  // its caller.
  EXPECT_FALSE(manager.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "save not written"));
}

INSTANTIATE_TEST_SUITE_P(Table, NoSave, testing::ValuesIn(kNoSaveCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DataManagerTest, ASaveThatCannotBeReadIsNeitherWipedNorMissing) {
  ASSERT_TRUE(storage::CreateDirectories(data.SaveFolder()));
  testing_support::WriteText(data.SavePath(), "x");
  // One byte above the reader's limit. The read itself fails, so start-up learns nothing about the
  // content, unlike with a file it can read but not decode.
  std::filesystem::resize_file(data.SavePath(), storage::kMaxReadBytes + 1);  // refused by the reader
  SetPreferences(kPlayedPreferences);
  LogCapture log{"save file cannot be opened"};
  DataManager& manager = Create();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "save file cannot be opened"));
  ASSERT_TRUE(manager.UserData());
  EXPECT_EQ(*manager.UserData(), Defaults(25));
  // Neither the preferences nor the file are reset: a default record is used in memory while
  // everything on disk stays as it was.
  EXPECT_EQ(data.Preferences().Entries(), kPlayedPreferences);
  EXPECT_EQ(std::filesystem::file_size(data.SavePath()), storage::kMaxReadBytes + 1);
}

// One passing read fault must not cost the player the save: nothing in the run writes over it
// (the lives start-up, a pause, the quit), and once it reads again it holds what it held.
TEST_F(DataManagerTest, ASaveThatCannotBeReadIsNotOverwrittenDuringTheRun) {
  CopyFixture("played-5-stages.qz");
  SetPreferences(kPlayedPreferences);
  // Growing a file adds bytes at its end, and cutting it back to this size restores the original
  // save exactly.
  const auto size = std::filesystem::file_size(data.SavePath());
  std::filesystem::resize_file(data.SavePath(), storage::kMaxReadBytes + 1);  // the read now fails
  LogCapture log{"save file cannot be opened"};
  DataManager* manager = nullptr;
  // Both managers are made in one batch, as in the game scene, so the lives start-up finds the
  // default record that the failed read left behind.
  world.Batch([&] {
    manager = &Create();
    world.CreateObject("MyHeartManager").AddComponent<MyHeartManager>();
  });
  RunFrames(2);
  manager->UserData()->SetGoldAmount(7);
  // The pause and the quit are both save points, and each must skip the write. The single warning
  // counted below covers all the skipped saves of the run.
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  world.Quit();

  EXPECT_EQ(manager->UserData()->GoldAmount(), 7) << "play goes on from the record in memory";
  EXPECT_EQ(std::filesystem::file_size(data.SavePath()), storage::kMaxReadBytes + 1) << "never written over";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the skipped saves warn once";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, data.SavePath()));
  std::filesystem::resize_file(data.SavePath(), size);  // the fault has passed by the next launch
  EXPECT_EQ(ReadSaveBack(data.SavePath()), PlayedFiveStages());
}

// The developer panel's reset deletes the unread file on purpose: from then on the run saves.
TEST_F(DataManagerTest, AnUnreadSaveDeletedOnPurposeIsWrittenAgain) {
  ASSERT_TRUE(storage::CreateDirectories(data.SaveFolder()));
  testing_support::WriteText(data.SavePath(), "x");
  std::filesystem::resize_file(data.SavePath(), storage::kMaxReadBytes + 1);
  LogCapture log{"save file cannot be opened"};
  DataManager& manager = Create();
  // Deleting the file lifts the block on saving: the unread save is gone, so there is nothing left
  // to protect. The save that follows writes the default record held in memory.
  manager.DeleteDataBase();
  EXPECT_TRUE(manager.Save());
  EXPECT_EQ(ReadSaveBack(data.SavePath()), Defaults(25));
}

// ---- reconciliation with the build's stages --------------------------------------------------

struct ReconcileCase {
  const char* name;
  UserSave loaded;
  // The number of levels in each stage of the build. Empty in the cases that do not turn on it.
  std::vector<int> levelCounts;
  UserSave expected;
};

class Reconcile : public DataManagerTest, public testing::WithParamInterface<ReconcileCase> {};

// Takes the save by value and returns it changed, so a table row can build its record in one
// expression.
UserSave WithHearts(UserSave save, int hearts) {
  save.SetHeartCount(hearts);
  return save;
}

// The first number is the stage's level, the last flag tells whether the stage is locked.
const UserStageData kOpen{0, 0, false, false};
const UserStageData kLocked{0, 0, false, true};
const UserStageData kWon{2, 30, true, false};

// Values are pulled to the nearest valid one. With three stages, current stage 7 becomes 2, the
// last index. With level counts 4, 5 and 4, level 9 in the first stage becomes 3 and level 4 in
// the second is still valid. The fourth stage lies beyond the build, so its level 9 is left alone.
const ReconcileCase kReconcileCases[] = {
    {"ShorterListGetsLockedStages", MakeSave(25, {kWon, kOpen}, 1), {}, MakeSave(25, {kWon, kOpen, kLocked}, 1)},
    {"EmptyListGetsTheDefaults", MakeSave(25, {}), {}, MakeSave(25, {kOpen, kLocked, kLocked})},
    {"CurrentStagePastTheLast", MakeSave(25, {kWon, kWon, kOpen}, 7), {}, MakeSave(25, {kWon, kWon, kOpen}, 2)},
    {"NegativeCurrentStage", MakeSave(25, {kOpen, kLocked, kLocked}, -1), {}, MakeSave(25, {kOpen, kLocked, kLocked})},
    {"NegativeLevel",
     MakeSave(25, {{-3, 0, false, false}, kLocked, kLocked}),
     {},
     MakeSave(25, {kOpen, kLocked, kLocked})},
    {"LevelPastItsStageWhenCountsAreKnown",
     MakeSave(25, {{9, 0, false, false}, {4, 0, false, false}, kLocked, {9, 0, false, true}}),
     {4, 5, 4},
     MakeSave(25, {{3, 0, false, false}, {4, 0, false, false}, kLocked, {9, 0, false, true}})},
    {"TooManyLives",
     WithHearts(MakeSave(25, {kOpen, kLocked, kLocked}), 7),
     {},
     MakeSave(25, {kOpen, kLocked, kLocked})},
    {"NegativeLives",
     WithHearts(MakeSave(25, {kOpen, kLocked, kLocked}), -2),
     {},
     WithHearts(MakeSave(25, {kOpen, kLocked, kLocked}), 0)},
};

TEST_P(Reconcile, BringsTheLoadedRecordWithinRangeInMemoryOnly) {
  const ReconcileCase& c = GetParam();
  // The save carries the build's own version, so no upgrade rewrites the file and an unchanged
  // stamp speaks for the reconciliation alone.
  WriteSaveTo(data.SavePath(), c.loaded);
  SetPreferences(kOnlyTheMarker);
  const FileStamp before = StampOf(data.SavePath());
  LogCapture log;
  DataManager& manager = Create(25, c.levelCounts);
  EXPECT_EQ(*manager.UserData(), c.expected);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "save reconciled")) << "the change is reported";
  EXPECT_EQ(StampOf(data.SavePath()), before) << "the next save point writes it";
}

INSTANTIATE_TEST_SUITE_P(Table, Reconcile, testing::ValuesIn(kReconcileCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DataManagerTest, InRangeAndLongerListsAreLoadedUnchanged) {
  CopyFixture("played-5-stages.qz");  // five stages in a three-stage build
  SetPreferences(kOnlyTheMarker);
  LogCapture log;
  // The counts cover only three of the five stages. The two extra ones are kept and not trimmed,
  // and no warning is logged, since nothing was changed.
  DataManager& manager = Create(25, {4, 2, 1});
  EXPECT_EQ(*manager.UserData(), PlayedFiveStages());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
