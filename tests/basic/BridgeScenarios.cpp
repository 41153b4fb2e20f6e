// Not run directly: BridgeProcessTest.cpp starts this program once per scenario, in a folder that has copies of the
// packages in lib/. The echo library is lib/Gatrix2.dll for the Present scenarios; for the Absent ones it is
// Gatrix2.dll in the working directory, where it must not be found.

#include <gmock/gmock.h>

#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "basic/RNOpenCV.h"

namespace zerith {
namespace {

auto FailsWith(const char* AMessage) { return testing::ThrowsMessage<EDRDLLLoadError>(testing::StrEq(AMessage)); }

void InstallLibrary() { std::filesystem::rename("Gatrix2.dll", "lib/Gatrix2.dll"); }

TEST(Absent, EveryCallFailsAndStaysUnbound) {
  EXPECT_FALSE(RNOpenCVAvailable());
  for (int call = 0; call < 2; ++call) {
    EXPECT_THAT([] { cvmGet(nullptr, 0, 0); }, FailsWith("Can't load Gatrix2.dll"));
    EXPECT_TRUE(cvmGet == cvmGet_Init);
  }
}

TEST(Absent, OnlyACallPicksUpALateLibrary) {
  EXPECT_THROW(cvIsHole(nullptr), EDRDLLLoadError);
  InstallLibrary();
  std::filesystem::current_path("/");
  EXPECT_FALSE(RNOpenCVAvailable());
  EXPECT_FALSE(cvIsHole(nullptr));
  EXPECT_TRUE(RNOpenCVAvailable());
}

TEST(Absent, RacingFirstCallsAllSucceed) {
  InstallLibrary();
  constexpr Integer kThreads = 8;
  std::latch start(kThreads);
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (Integer row = 0; row < kThreads; ++row) {
    threads.emplace_back([&start, row] {
      start.arrive_and_wait();
      for (int call = 0; call < 100; ++call) EXPECT_EQ(cvmGet(nullptr, row, 3), row + 1.0);
    });
  }
}

TEST(Present, AMissingExportFailsAlone) {
  EXPECT_TRUE(RNOpenCVAvailable());
  for (int call = 0; call < 2; ++call) {
    EXPECT_THAT([] { cvCreateMat(1, 1, 6); }, FailsWith("Can't get cvCreateMat"));
    EXPECT_TRUE(cvCreateMat == cvCreateMat_Init);
    EXPECT_FALSE(cvIsHole(nullptr));
  }
}

TEST(Present, RenamedExportsBind) {
  std::string log;
  CvMat matrices[2]{};
  matrices[0].data = &log;
  cvmSet(matrices, 1, 2, 3.5);
  EXPECT_EQ(log, "1 2 3.5 ");
  EXPECT_EQ(cvmGet(matrices, 1, 6), 3.0);
  EXPECT_EQ(cvGetCol(nullptr, matrices, 1), &matrices[1]);
}

TEST(Present, AStubBindsItsOwnVariableAndStaysCallable) {
  EXPECT_EQ(cvmGet_Init(nullptr, 1, 3), 2.0);
  const TcvmGet bound = cvmGet;
  EXPECT_TRUE(bound != cvmGet_Init);
  EXPECT_TRUE(cvmSet == cvmSet_Init);
  EXPECT_EQ(cvmGet_Init(nullptr, 2, 3), 3.0);
  EXPECT_TRUE(cvmGet == bound);
}

// In the next two, the first round goes through the stubs and the second straight to the library.

TEST(Present, ArgumentsPassUnchanged) {
  for (int round = 0; round < 2; ++round) {
    std::string log;
    cvSet(&log, {{1.5, 2.5, 3.5, 4.5}}, nullptr);
    EXPECT_EQ(log, "1.5 2.5 3.5 4.5 ");
    cvFindCornerSubPix(&log, nullptr, 1, {2, 3}, {4, 5}, {6, 7, 8.5});
    EXPECT_EQ(log, "1 2 3 4 5 6 7 8.5 ");
    cvInitBackgroundSubtractorMOG2(&log, 1, 2, 3.5, 4.5, 5, true, 7.5, false, true, 10.5, 11.5, 12.5, 13.5, 14, 15.5);
    EXPECT_EQ(log, "1 2 3.5 4.5 5 1 7.5 0 1 10.5 11.5 12.5 13.5 14 15.5 ");

    CvPoint2D32f center{1.0F, 2.0F};
    Single radius = 0.5F;
    EXPECT_EQ(cvMinEnclosingCircle(nullptr, &center, radius), -7);
    EXPECT_EQ(radius, 2.5F);
  }
}

TEST(Present, ResultsPassUnchanged) {
  for (int round = 0; round < 2; ++round) {
    Single single = 0.1F;
    tagSIZE size{640, -480};
    EXPECT_EQ(cvmGet(nullptr, 0, 1), 1.0 / 3.0);
    EXPECT_EQ(cvNormalBayesClassifierPredict(&single, nullptr, nullptr), 0.1F);
    EXPECT_TRUE(cvIsHole(&size));
    EXPECT_THAT(cvGetSize(&size), testing::FieldsAre(640, -480));
    EXPECT_THAT(cvSURFParams(0.1, 2), testing::FieldsAre(2, 0.1, 3, 4));
  }
}

}  // namespace
}  // namespace zerith
