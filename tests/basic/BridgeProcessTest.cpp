#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/framework/Library.h"
#include "platform/framework/Text.h"
#include "tests/support/TemporaryFolder.h"

namespace zerith {
namespace {

namespace fs = std::filesystem;

const fs::path kPackageFolder = fs::path(BASIC_PACKAGE).parent_path();

/// Runs one test of the BridgeScenarios program on a temporary copy of the packages.
class BridgeProcess : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    fs::create_directory(FRoot / "bin");
    fs::copy(SCENARIOS, FRoot / "bin/scenarios");
    fs::copy(kPackageFolder, FRoot / "lib", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove(FRoot / "lib/Gatrix2.dll");
  }

  TTemporaryFolder FRoot;
};

TEST_P(BridgeProcess, Passes) {
  fs::copy(GetParam().starts_with("Unfinished") ? UNFINISHED_LIBRARY : ECHO_LIBRARY,
           FRoot / (GetParam().starts_with("Absent") ? "Gatrix2.dll" : "lib/Gatrix2.dll"));

  // The relative search path makes the loader know the packages by names that a change of directory invalidates.
  const std::string command =
      Text("cd '", FRoot.Path().string(), "' && LD_LIBRARY_PATH=lib bin/scenarios --gtest_filter=", GetParam(),
           " >output 2>&1");
  const int status = std::system(command.c_str());
  std::ifstream file(FRoot / "output");
  const std::string output(std::istreambuf_iterator<char>(file), {});
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, testing::HasSubstr(Text("OK ] ", GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Scenario, BridgeProcess,
                         testing::Values("Absent.EveryCallFailsAndStaysUnbound", "Absent.OnlyACallPicksUpALateLibrary",
                                         "Absent.RacingFirstCallsAllSucceed", "Present.AMissingExportFailsAlone",
                                         "Present.RenamedExportsBind",
                                         "Present.AStubBindsItsOwnVariableAndStaysCallable",
                                         "Present.ArgumentsPassUnchanged", "Present.ResultsPassUnchanged",
                                         "Absent.TheGaussianClassifierStillPredicts",
                                         "Unfinished.AFailedTrainingReleasesItsMatrices"),
                         [](const auto& AInfo) { return AInfo.param.substr(AInfo.param.find('.') + 1); });

bool Gatrix2IsLoaded() {
  void* library = dlopen((kPackageFolder / "Gatrix2.dll").c_str(), RTLD_NOW | RTLD_NOLOAD);
  return library != nullptr && dlclose(library) == 0;
}

TEST(BridgeLifetime, TheLibraryComesAndGoesWithThePackage) {
  // Loaded along with the basic package, a package that stays could borrow its symbols and so keep it.
  ASSERT_NE(LoadLibraryW(PLATFORM_PACKAGE), nullptr);
  ASSERT_FALSE(Gatrix2IsLoaded());
  HMODULE package = LoadLibraryW(BASIC_PACKAGE);
  EXPECT_TRUE(Gatrix2IsLoaded());
  EXPECT_TRUE(FreeLibrary(package));
  EXPECT_FALSE(Gatrix2IsLoaded());
}

}  // namespace
}  // namespace zerith
