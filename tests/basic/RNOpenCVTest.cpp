#include "basic/RNOpenCV.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>

namespace zerith {
namespace {

TEST(RNOpenCV, DecomposesAMatrixWithTheBundledLibrary) {
  ASSERT_TRUE(RNOpenCVAvailable());
  PCvMat a = cvCreateMat(2, 2, 6);
  PCvMat w = cvCreateMat(1, 2, 6);
  PCvMat u = cvCreateMat(2, 2, 6);
  EXPECT_THAT(*w, testing::FieldsAre(6, 16, nullptr, 0, testing::NotNull(), 1, 2));

  // 50 along (0.6, 0.8) and 25 across it.
  cvmSet(a, 0, 0, 34.0);
  cvmSet(a, 0, 1, 12.0);
  cvmSet(a, 1, 0, 12.0);
  cvmSet(a, 1, 1, 41.0);
  cvSVD(a, w, u, nullptr, 2);
  EXPECT_NEAR(cvmGet(w, 0, 0), 50.0, 1e-13);
  EXPECT_NEAR(cvmGet(w, 0, 1), 25.0, 1e-13);
  EXPECT_NEAR(std::abs(0.6 * cvmGet(u, 0, 0) + 0.8 * cvmGet(u, 0, 1)), 1.0, 1e-15);

  for (PCvMat* matrix : {&u, &w, &a}) cvReleaseMat(matrix);
}

template <class TResult, class... TParameters>
void CallWithZeros(TResult (*AFunction)(TParameters...)) {
  std::tuple<std::remove_reference_t<TParameters>...> zeros{};
  std::apply(AFunction, zeros);
}

struct TRow {
  std::string FName;
  std::string FParameters;
  std::string FArguments;
  void (*FCall)();
};

#define ROW(AName, AExport, AResult, AParameters, AArguments) \
  {#AName, #AParameters, #AArguments, [] { CallWithZeros(static_cast<T##AName>(AName)); }},
const TRow kRows[] = {ZERITH_BRIDGE_ENTRIES(ROW)};
static_assert(std::size(kRows) == 118);

TEST(RNOpenCV, EveryEntryAsksForItsOwnExport) {
  const auto bundled = testing::AnyOf("cvCreateMat", "cvReleaseMat", "cvmSet", "cvmGet", "cvSVD");
  for (const TRow& row : kRows) {
    if (testing::Value(row.FName, bundled)) {
      EXPECT_NO_THROW(row.FCall()) << row.FName;
    } else {
      const std::string message = "Can't get " + (row.FName == "cvGetCol" ? "d_cvGetCol" : row.FName);
      EXPECT_THAT([&row] { row.FCall(); }, testing::ThrowsMessage<EDRDLLLoadError>(message));
    }
  }
}

// The compiler cannot see two arguments of one type change places.
TEST(RNOpenCV, EveryStubForwardsItsParametersInOrder) {
  for (const TRow& row : kRows) {
    std::istringstream words(row.FParameters);
    std::string names;
    for (std::string type, name; words >> type >> name;) names += (names.empty() ? "(" : " ") + name;
    EXPECT_EQ(names.empty() ? "()" : names, row.FArguments) << row.FName;
  }
}

}  // namespace
}  // namespace zerith
