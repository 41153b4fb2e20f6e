// Part of the BridgeScenarios program: these run in a process whose Gatrix2.dll is absent, or lacks cvSVD.

#include "basic/RNOpenCV.h"
#include "classifiers/models/ZRNaiveBayes.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

void ExpectTrainingToFailHarmlessly(const char* AMessage) {
  const auto one = List(List(1.0));
  const TBytes stored =
      Stored("TZRNaiveBayes", List(1, 1, List(7.0), List(List(1)), one, one, one, one, one, List(0.0)));
  TZRNaiveBayes model;
  Load(model, stored);
  for (const bool update : {false, true}) {
    EXPECT_THROW_WITH(Train(model, {{2}, {3}}, {7, 8}, update), EDRDLLLoadError, AMessage);
    EXPECT_EQ(Saved(model), stored);
  }

  const TRealRecorder sent(model.ClassOutputPin());
  model.Predict(Buffer({3}));
  EXPECT_THAT(sent.Values, ElementsAre(7));
}

TEST(Absent, TheGaussianClassifierStillPredicts) { ExpectTrainingToFailHarmlessly("Can't load Gatrix2.dll"); }

TEST(Unfinished, AFailedTrainingReleasesItsMatrices) {
  ExpectTrainingToFailHarmlessly("Can't get cvSVD");
  EXPECT_EQ(cvGetMatRowsCount(nullptr), 0);
}

}  // namespace
}  // namespace zerith
