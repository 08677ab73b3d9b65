/*
 * Asks for the window program at a path where none can run, and checks the returned
 * kNoWindowProgram and the error text. Each table row first prepares that path in a temporary
 * folder, and the error has to name the path and offer the headless mode. A separate test checks
 * that the executable's folder is an existing directory.
 */
#include "app/WindowProgram.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;

// The window program missing or unusable: `velmora` stays, stops with a message that says what
// is wrong and how to play without it.
struct ProgramCase {
  const char* name;
  void (*prepare)(const std::string& program);  // what lies where the program belongs
  const char* messageFragment;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of its raw bytes.
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

void NothingThere(const std::string&) {}
// The file exists, but mode 0644 has no execute bit, so the start itself fails and the message
// must differ from the not-found one.
void NotExecutable(const std::string& program) {
  testing_support::WriteText(program, "#!/bin/sh\n");
  ::chmod(program.c_str(), 0644);
}

class WindowProgramMissing : public testing::TestWithParam<ProgramCase> {};

TEST_P(WindowProgramMissing, SaysWhatIsWrong) {
  TempFolder folder;
  const std::string program = folder.File(app::kWindowProgramFile);
  GetParam().prepare(program);
  char velmora[] = "velmora";
  char screenshot[] = "--screenshot";
  char picture[] = "shot.png";
  // An argument vector ends with a null pointer. The strings are local arrays because the elements
  // are char*, which a literal cannot become.
  char* argv[] = {velmora, screenshot, picture, nullptr};
  std::ostringstream err;
  EXPECT_EQ(app::RunWindowProgram(program, argv, err), app::kNoWindowProgram);
  EXPECT_NE(err.str().find(GetParam().messageFragment), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(program), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowProgramMissing,
    testing::Values(ProgramCase{"NotBuilt", &NothingThere, "the window front end was not found"},
                    ProgramCase{"NotExecutable", &NotExecutable, "the window front end could not be started"}),
    [](const testing::TestParamInfo<ProgramCase>& param) { return std::string(param.param.name); });

TEST(ExecutableFolder, HoldsTheRunningBinary) {
  const std::filesystem::path folder = app::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
