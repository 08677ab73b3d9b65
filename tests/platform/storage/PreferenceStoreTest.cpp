/*
 * Runs PreferenceStore against real files in a temporary folder and checks what it returns, what
 * it logs and what it leaves on disk. A typical test prepares or saves a file, then opens a second
 * store on the same path, because only a new store shows what reached the disk. The later groups
 * cover trouble at load: content that does not parse, single values that cannot be held, files
 * that cannot be read and paths that hold no regular file. Where warnings are counted, the
 * LogCapture has to exist before the call that logs them.
 */
#include "platform/storage/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/storage/Files.h"
#include "tests/platform/storage/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

class PreferenceStoreTest : public testing::Test {
 protected:
  // Gives the same path on each call within a test, which is what lets a second store find the
  // first one's file. GoogleTest builds a new fixture for each test, so temp is not shared between
  // them.
  [[nodiscard]] std::string StorePath() const { return storage::PreferenceStore::PathIn(temp.Path()); }
  TempFolder temp;
};

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyWithoutWarning) {
  const LogCapture log;
  const storage::PreferenceStore store(StorePath());
  EXPECT_FALSE(store.HasKey("music"));
  EXPECT_EQ(store.GetInt("music"), 0);
  EXPECT_EQ(store.GetInt("music", 7), 7);
  EXPECT_EQ(store.GetString("language"), "");
  EXPECT_EQ(store.GetString("language", "en"), "en");
  EXPECT_TRUE(log.Lines().empty());
}

// The values sit where storage tends to lose something: a negative number, the largest 32-bit int,
// letters outside ASCII and quotes that JSON has to escape. The inner scope ends the first store
// before the second opens, so nothing can come from its memory.
TEST_F(PreferenceStoreTest, SavedValuesSurviveReopening) {
  {
    storage::PreferenceStore store(StorePath());
    store.SetInt("music", 1);
    store.SetInt("colorblind", -8);
    store.SetInt("big", 2147483647);
    store.SetString("language", "tr");
    store.SetString("text", "ÇİFTLERİ \"quoted\"");
    ASSERT_TRUE(store.Save());
  }
  const storage::PreferenceStore reopened(StorePath());
  EXPECT_EQ(reopened.GetInt("music"), 1);
  EXPECT_EQ(reopened.GetInt("colorblind"), -8);
  EXPECT_EQ(reopened.GetInt("big"), 2147483647);
  EXPECT_EQ(reopened.GetString("language"), "tr");
  EXPECT_EQ(reopened.GetString("text"), "ÇİFTLERİ \"quoted\"");
}

TEST_F(PreferenceStoreTest, UnsavedChangesStayOffTheDisk) {
  storage::PreferenceStore store(StorePath());
  store.SetInt("music", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("music", 0);
  store.SetInt("sound", 1);
  store.DeleteAll();
  // Each temporary store reads the file afresh. Memory has no keys by now, while the file still
  // has the state of the one Save.
  EXPECT_EQ(storage::PreferenceStore(StorePath()).GetInt("music"), 1);
  EXPECT_FALSE(storage::PreferenceStore(StorePath()).HasKey("sound"));
}

// The last Set decides the type of a key. Asking for the other type returns the fallback, as for a
// key that was never set, and does not convert "five" or 6.
TEST_F(PreferenceStoreTest, IntAndStringShareOneNamespace) {
  storage::PreferenceStore store(StorePath());
  store.SetInt("key", 5);
  store.SetString("key", "five");
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "five");
  store.SetInt("key", 6);
  EXPECT_EQ(store.GetString("key", "none"), "none");
  EXPECT_EQ(store.GetInt("key"), 6);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(storage::PreferenceStore(StorePath()).GetInt("key"), 6);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  storage::PreferenceStore store(StorePath());
  store.SetInt("music", 1);
  store.SetInt("sound", 1);
  store.DeleteKey("music");
  // Deleting a key that does not exist is allowed and leaves the others alone.
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.HasKey("music"));
  EXPECT_TRUE(store.HasKey("sound"));

  // Puts "sound" on disk first, so the later Save has to remove it: the file must end up as memory
  // is, not as a merge of old and new.
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("sound"));
  store.SetInt("newDataManager", 1);
  ASSERT_TRUE(store.Save());
  const storage::PreferenceStore reopened(StorePath());
  EXPECT_FALSE(reopened.HasKey("sound"));
  EXPECT_EQ(reopened.GetInt("newDataManager"), 1);
}

TEST_F(PreferenceStoreTest, SaveCreatesTheFolder) {
  // Neither "data" nor "data/folder" has been made by the test, so Save must create more than one
  // level.
  const std::string path = temp.File("data/folder/preferences.json");
  storage::PreferenceStore store(path);
  store.SetInt("music", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(storage::PreferenceStore(path).GetInt("music"), 1);
}

TEST_F(PreferenceStoreTest, FailedSaveWarnsAndKeepsValuesInMemory) {
  // A regular file where a folder is needed makes the save fail for any user, root included, which
  // a permission bit would not.
  WriteText(temp.File("blocker"), "a file where the folder should be");
  storage::PreferenceStore store(temp.File("blocker/preferences.json"));
  store.SetInt("music", 1);
  // Starts after the store is opened and changed, so the count covers only what Save logs.
  const LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(store.GetInt("music"), 1);
}

// The content is a whole file for MalformedPreferencesTest but a single JSON value for
// MalformedValueTest.
struct MalformedCase {
  const char* name;
  const char* content;
};

void PrintTo(const MalformedCase& testCase, std::ostream* out) { *out << testCase.name; }

// The base is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MalformedPreferencesTest : public PreferenceStoreTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedPreferencesTest, StartsEmptyKeepsTheFileBesideAndIsReplacedOnSave) {
  WriteText(StorePath(), GetParam().content);
  const LogCapture log;
  storage::PreferenceStore store(StorePath());
  EXPECT_TRUE(store.Entries().empty());
  // With nothing parsed the store cannot tell which keys were there, so a key counts as lost even
  // in cases whose content never names it. DroppedOnLoad is narrower and needs a key whose value
  // was read and rejected.
  EXPECT_TRUE(store.LostOnLoad("music")) << "a key that was on file is not taken as never set";
  EXPECT_FALSE(store.DroppedOnLoad("music")) << "no value of the file was read";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Checked before the Save below replaces the original, and compared byte for byte, so the old
  // content stays recoverable.
  EXPECT_EQ(ReadText(StorePath() + ".bad"), GetParam().content);

  store.SetInt("sound", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(storage::PreferenceStore(StorePath()).GetInt("sound"), 1);
}

// An empty file counts as malformed, unlike a missing one, which gives no warning. The array is
// valid JSON but has no keys, and the byte 0xFF cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, MalformedPreferencesTest,
                         testing::Values(MalformedCase{"NotJson", "music=1"},
                                         MalformedCase{"Truncated", "{\"music\": 1"}, MalformedCase{"Empty", ""},
                                         MalformedCase{"Array", "[1, 2]"},
                                         MalformedCase{"NotUtf8", "{\"music\": \"\xff\"}"}),
                         [](const testing::TestParamInfo<MalformedCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

// One value the store cannot hold costs that key only, never the player's other settings.
class MalformedValueTest : public PreferenceStoreTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedValueTest, DropsOnlyThatKeyWithAWarningNamingIt) {
  // The content goes in unquoted as the value of "music", so the Float case gives {"sound": 1,
  // "language": "tr", "music": 1.5}.
  WriteText(StorePath(), std::string("{\"sound\": 1, \"language\": \"tr\", \"music\": ") + GetParam().content + "}");
  const LogCapture log;
  const storage::PreferenceStore store(StorePath());
  // Comparing the whole map proves both halves at once: "music" is gone, and the two other keys
  // kept their values and types.
  EXPECT_EQ(store.Entries(),
            (std::map<std::string, storage::PreferenceStore::Value>{{"language", "tr"}, {"sound", 1}}));
  EXPECT_TRUE(store.LostOnLoad("music"));
  EXPECT_TRUE(store.DroppedOnLoad("music"));
  EXPECT_FALSE(store.LostOnLoad("vibration")) << "never on file";
  EXPECT_FALSE(store.DroppedOnLoad("vibration"));
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"music\""));
  EXPECT_FALSE(storage::FileExists(StorePath() + ".bad")) << "the file itself was readable";
}

// The two integers lie one step outside the 32-bit range, so a limit that is off by one, or a
// value that wraps around, fails here.
INSTANTIATE_TEST_SUITE_P(Values, MalformedValueTest,
                         testing::Values(MalformedCase{"Float", "1.5"}, MalformedCase{"Bool", "true"},
                                         MalformedCase{"Nested", "{\"on\": 1}"}, MalformedCase{"Null", "null"},
                                         MalformedCase{"IntTooLarge", "2147483648"},
                                         MalformedCase{"IntTooSmall", "-2147483649"}),
                         [](const testing::TestParamInfo<MalformedCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

// Setting a key ends its lost state for good: the DeleteAll that follows does not bring it back,
// though the file still holds the bad value.
TEST_F(PreferenceStoreTest, ALostKeyIsKnownAgainOnceSet) {
  WriteText(StorePath(), "{\"music\": true}");
  const LogCapture log;
  storage::PreferenceStore store(StorePath());
  store.SetInt("music", 1);
  EXPECT_FALSE(store.LostOnLoad("music"));
  store.DeleteAll();
  EXPECT_FALSE(store.LostOnLoad("music")) << "deleted on purpose";
}

// A file that cannot be read at load (too large for the reader, no permission) may hold the
// player's settings behind a passing fault: it is never written over by that store, with one
// warning however often it saves, and the next store reads it once the fault has passed.
class UnreadablePreferencesTest : public PreferenceStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadablePreferencesTest, AreNeverWrittenOverAndReadAgainNextTime) {
  const std::string fault = GetParam();
  // Root can read the file whatever its mode bits say, so the fault would not occur.
  if (fault == "NoPermission" && ::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  const std::string settings = "{\"language\": \"tr\", \"music\": 0, \"colorblind\": 3}";
  if (fault == "TooLarge") {
    // The padding alone is as long as the read limit, so the settings push the file past it.
    // Spaces after the object are valid JSON, which leaves size as the only thing wrong.
    WriteText(StorePath(), settings + std::string(storage::kMaxReadBytes, ' '));
  } else {
    WriteText(StorePath(), settings);
    ASSERT_EQ(::chmod(StorePath().c_str(), 0), 0);
  }
  // A file with mode 0 cannot be read back by the test either, so there the text just written
  // serves as the reference.
  const std::string before = fault == "TooLarge" ? ReadText(StorePath()) : settings;

  LogCapture log;
  {
    storage::PreferenceStore store(StorePath());
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(store.LostOnLoad("music"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    store.SetInt("music", 1);
    EXPECT_FALSE(store.Save());
    // An emptied store is refused as well; otherwise clearing the preferences would wipe the
    // settings that could not be read.
    store.DeleteAll();
    EXPECT_FALSE(store.Save());
    // One warning came from the load and one from the first refused Save; the second Save adds
    // none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "one warning for the refused saves";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "preferences not saved: " + StorePath()));
  }
  if (fault == "TooLarge") {
    EXPECT_EQ(ReadText(StorePath()), before) << "written over";
    // Cuts off the padding and leaves exactly the original JSON, so the next store meets a file it
    // can read.
    std::filesystem::resize_file(StorePath(), settings.size());
  } else {
    // Access has to come back before ReadText can compare the content.
    ASSERT_EQ(::chmod(StorePath().c_str(), 0644), 0);
    EXPECT_EQ(ReadText(StorePath()), before) << "written over";
  }
  const storage::PreferenceStore next(StorePath());
  EXPECT_EQ(next.GetString("language"), "tr");
  EXPECT_EQ(next.GetInt("colorblind"), 3);
  // The stored value is 0, so the fallback of -1 tells a key that was read from one that is
  // missing. It also shows that the 1 set earlier never reached the file.
  EXPECT_EQ(next.GetInt("music", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadablePreferencesTest, testing::Values("TooLarge", "NoPermission"),
                         [](const testing::TestParamInfo<const char*>& fault) { return std::string(fault.param); });

// What stands at the path and is no regular file is not opened (a pipe would hold the start):
// the store starts empty with one warning naming it, as without a file, and the next Save puts a
// file in its place where it can.
class NotAFileTest : public PreferenceStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(NotAFileTest, StartsEmptyWithOneWarningNamingIt) {
  const std::string kind = GetParam();
  if (kind == "folder") {
    ASSERT_TRUE(storage::CreateDirectories(StorePath()));
  } else if (kind == "pipe") {
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a store
    // that opened it would hang this test.
    ASSERT_EQ(::mkfifo(StorePath().c_str(), 0644), 0);
  } else {
    ASSERT_EQ(::mkfifo(temp.File("pipe").c_str(), 0644), 0);
    // The path itself is a link here, so the check has to judge what the link leads to.
    std::filesystem::create_symlink(temp.File("pipe"), StorePath());
  }
  LogCapture log;
  storage::PreferenceStore store(StorePath());
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(store.LostOnLoad("newDataManager")) << "not taken for a fresh install";
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, StorePath() + " is not a regular file"));

  store.SetInt("music", 1);
  log.Clear();
  // A folder at the path cannot give way to a file, so Save reports failure; a pipe or a link can
  // be replaced, and the reopened store then reads the value.
  if (kind == "folder") {
    EXPECT_FALSE(store.Save());
  } else {
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(storage::PreferenceStore(StorePath()).GetInt("music"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, testing::Values("folder", "pipe", "link-to-pipe"),
                         [](const testing::TestParamInfo<const char*>& kind) {
                           std::string name = kind.param;
                           // GoogleTest does not accept dashes in test names, so "link-to-pipe"
                           // becomes "linktopipe".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
