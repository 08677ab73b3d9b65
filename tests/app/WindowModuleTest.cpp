#include "app/WindowModule.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/platform/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;

// The window front end's module missing or broken: the run stops with a message that says so
// and how to play without it, and never crashes in the loader.
struct ModuleCase {
  const char* name;
  void (*prepare)(const std::string& module);  // what lies where the module belongs
  const char* messageFragment;
};

void NothingThere(const std::string&) {}
void NotALibrary(const std::string& module) { testing_support::WriteText(module, "not a shared object"); }
// A real shared library (libm, already loaded) without the module's entry point.
void AnotherLibrary(const std::string& module) {
  Dl_info info{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(static_cast<double (*)(double)>(&::cos)), &info), 0);
  std::filesystem::create_symlink(info.dli_fname, module);
}

class WindowModuleMissing : public testing::TestWithParam<ModuleCase> {};

TEST_P(WindowModuleMissing, SaysWhatIsMissing) {
  TempFolder folder;
  GetParam().prepare(folder.File(app::kWindowModuleFile));
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::RunWindowModule(folder.Path(), app::Options{}, out, err), app::kNoWindowModule);
  EXPECT_NE(err.str().find(GetParam().messageFragment), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, WindowModuleMissing,
                         testing::Values(ModuleCase{"NotBuilt", &NothingThere, "the window front end was not found"},
                                         ModuleCase{"NotALibrary", &NotALibrary,
                                                    "the window front end could not be loaded"},
                                         ModuleCase{"WithoutTheEntry", &AnotherLibrary, "is not the window front end"}),
                         [](const testing::TestParamInfo<ModuleCase>& param) { return std::string(param.param.name); });

TEST(ExecutableFolder, HoldsTheRunningBinary) {
  const std::filesystem::path folder = app::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
