#include "platform/gatrix2/Gatrix2.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "platform/framework/Library.h"
#include "platform/framework/Text.h"

namespace zerith::gatrix2 {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsNan;

template <class TFunction>
TFunction* Export(const char* AName) {
  static HMODULE library = LoadLibraryW("Gatrix2.dll");
  return reinterpret_cast<TFunction*>(GetProcAddress(library, AName));
}

const auto Create = Export<decltype(cvCreateMat)>("cvCreateMat");
const auto Release = Export<decltype(cvReleaseMat)>("cvReleaseMat");
const auto Set = Export<decltype(cvSetMatItem)>("cvSetMatItem");
const auto Get = Export<decltype(cvGetMatItem)>("cvGetMatItem");
const auto Svd = Export<decltype(cvSVD)>("cvSVD");

using TFormula = std::function<double(int ARow, int AColumn)>;

/// A matrix of the library that releases itself.
class TMatrix {
 public:
  /// Starts as all sevens, so that an element which an operation fails to write stands out.
  TMatrix(int ARows, int AColumns) : TMatrix(ARows, AColumns, [](int, int) { return 7.0; }) {}
  TMatrix(int ARows, int AColumns, const std::vector<double>& AElements)
      : TMatrix(ARows, AColumns, [next = AElements.begin()](int, int) mutable { return *next++; }) {}
  TMatrix(int ARows, int AColumns, const TFormula& AFormula) : FHandle(Create(ARows, AColumns, kRealElements)) {
    for (int i = 0; i < ARows * AColumns; ++i) {
      Set(FHandle, i / AColumns, i % AColumns, AFormula(i / AColumns, i % AColumns));
    }
  }
  TMatrix(const TMatrix&) = delete;
  ~TMatrix() { Release(&FHandle); }

  operator TMatrixHeader*() const { return FHandle; }
  int Rows() const { return FHandle->FRows; }
  int Columns() const { return FHandle->FColumns; }
  double At(int ARow, int AColumn) const { return Get(FHandle, ARow, AColumn); }
  std::vector<double> Elements() const { return {FHandle->FData, FHandle->FData + std::ptrdiff_t{Rows()} * Columns()}; }

 private:
  TMatrixHeader* FHandle;
};

/// Values from -AScale to AScale, the same on every machine.
TFormula Noise(double AScale) {
  return [AScale, bits = std::mt19937()](int, int) mutable {
    return AScale * (std::ldexp(static_cast<double>(bits()), -31) - 1.0);
  };
}

void ExpectOrthonormalColumns(const TMatrix& AMatrix) {
  for (int i = 0; i < AMatrix.Columns(); ++i) {
    for (int j = 0; j <= i; ++j) {
      double product = 0.0;
      for (int row = 0; row < AMatrix.Rows(); ++row) product += AMatrix.At(row, i) * AMatrix.At(row, j);
      ASSERT_NEAR(product, i == j ? 1.0 : 0.0, 1e-13) << "columns " << i << " and " << j;
    }
  }
}

/// Checks the properties that define a singular value decomposition.
void ExpectDecomposes(const TMatrix& AMatrix, bool AFullBases) {
  const int count = std::min(AMatrix.Rows(), AMatrix.Columns());
  const TMatrix w(1, count);
  const TMatrix u(AMatrix.Rows(), AFullBases ? AMatrix.Rows() : count);
  const TMatrix v(AMatrix.Columns(), AFullBases ? AMatrix.Columns() : count);
  Svd(AMatrix, w, u, v, 0);

  EXPECT_TRUE(std::ranges::is_sorted(w.Elements(), std::greater{}));
  EXPECT_GE(w.At(0, count - 1), 0.0);
  ExpectOrthonormalColumns(u);
  ExpectOrthonormalColumns(v);
  for (int row = 0; row < AMatrix.Rows(); ++row) {
    for (int column = 0; column < AMatrix.Columns(); ++column) {
      double sum = 0.0;
      for (int i = 0; i < count; ++i) sum += u.At(row, i) * w.At(0, i) * v.At(column, i);
      ASSERT_NEAR(sum, AMatrix.At(row, column), 1e-13 * w.At(0, 0)) << "element " << row << ", " << column;
    }
  }
}

TEST(Gatrix2, RefusesMatricesItCannotMake) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  for (const auto& [rows, columns] : {std::pair{0, 1}, {1, 0}, {-2, -2}, {65536, 65536}, {kHuge, kHuge}}) {
    EXPECT_EQ(Create(rows, columns, kRealElements), nullptr) << rows << " x " << columns;
  }
  EXPECT_EQ(Create(2, 2, 5), nullptr);
}

TEST(Gatrix2, TouchesNothingOutsideAMatrix) {
  TMatrixHeader* matrix = Create(2, 3, kRealElements);
  for (const auto& [row, column] : {std::pair{-1, 0}, {1, -1}, {2, 0}, {0, 3}}) {
    Set(matrix, row, column, 1.0);
    EXPECT_THAT(Get(matrix, row, column), IsNan());
  }
  Set(matrix, 1, 1, 2.5);
  EXPECT_THAT(std::vector(matrix->FData, matrix->FData + 6), ElementsAre(0, 0, 0, 0, 2.5, 0));

  Release(&matrix);
  ASSERT_EQ(matrix, nullptr);
  Set(matrix, 0, 0, 1.0);
  EXPECT_THAT(Get(matrix, 0, 0), IsNan());
  Release(&matrix);
  Release(nullptr);
}

TEST(Gatrix2, DecomposesEveryShapeRankAndMagnitude) {
  const std::pair<const char*, TFormula> kinds[] = {
      {"noise", Noise(1.0)},
      {"huge", Noise(1e300)},
      {"tiny", Noise(1e-300)},
      {"zero", [](int, int) { return 0.0; }},
      {"constant", [](int, int) { return -3.0; }},
      {"rank two", [](int ARow, int AColumn) { return ARow - 0.3 * AColumn; }},
      {"repeated values", [](int ARow, int AColumn) { return (ARow == AColumn ? 2.0 : 0.0) + 1.0; }},
      {"nilpotent", [](int ARow, int AColumn) { return ARow + 1 == AColumn ? 1.0 : 0.0; }},
      {"ill-conditioned", [](int ARow, int AColumn) { return 1.0 / (ARow + AColumn + 1); }},
      {"graded",
       [](int ARow, int AColumn) { return std::ldexp(std::sin(ARow * AColumn + 1), -12 * (ARow + AColumn)); }},
      {"huge beside tiny", [](int ARow, int AColumn) { return ARow * AColumn % 3 == 1 ? 1e300 : 1e-300; }},
  };
  for (const auto& [name, formula] : kinds) {
    for (const auto& [rows, columns] : {std::pair{1, 1}, {1, 4}, {4, 1}, {2, 2}, {9, 5}, {5, 9}, {41, 41}}) {
      SCOPED_TRACE(Text(name, ", ", rows, " x ", columns));
      for (const bool fullBases : {false, true}) ExpectDecomposes(TMatrix(rows, columns, formula), fullBases);
    }
  }
}

TEST(Gatrix2, KeepsTheSmallVarianceBesideAHugeOne) {
  // Deviations of 1e-8 and 1e8 with a correlation of 0.5: the determinant is 0.75 and the trace 1e16.
  const TMatrix w(1, 2);
  Svd(TMatrix(2, 2, std::vector{1e-16, 0.5, 0.5, 1e16}), w, nullptr, nullptr, 0);
  EXPECT_THAT(w.Elements(), ElementsAre(DoubleNear(1e16, 1e2), DoubleNear(0.75e-16, 1e-30)));
}

TEST(Gatrix2, TransposesEachBasisOnRequest) {
  for (const auto& [rows, columns] : {std::pair{4, 3}, {3, 4}}) {
    const TMatrix a(rows, columns, Noise(1.0));
    const TMatrix u(rows, 3);
    const TMatrix v(columns, 3);
    Svd(a, nullptr, u, v, 0);

    const TMatrix ut(3, rows);
    const TMatrix vt(3, columns);
    Svd(a, nullptr, ut, nullptr, kTransposeU);
    Svd(a, nullptr, nullptr, vt, kTransposeV);
    EXPECT_EQ(ut.Elements(), TMatrix(3, rows, [&](int AI, int AJ) { return u.At(AJ, AI); }).Elements());
    EXPECT_EQ(vt.Elements(), TMatrix(3, columns, [&](int AI, int AJ) { return v.At(AJ, AI); }).Elements());
  }
}

TEST(Gatrix2, DeliversTheValuesAsAColumnOrADiagonal) {
  const TMatrix a(2, 3, std::vector{0.0, 0.0, -2.0, 3.0, 4.0, 0.0});
  const TMatrix column(2, 1);
  const TMatrix square(2, 2);
  for (const TMatrix* w : {&column, &square, &a}) Svd(a, *w, nullptr, nullptr, 0);
  EXPECT_THAT(column.Elements(), ElementsAre(5, 2));
  EXPECT_THAT(square.Elements(), ElementsAre(5, 0, 0, 2));
  EXPECT_THAT(a.Elements(), ElementsAre(5, 0, 0, 0, 2, 0));
}

TEST(Gatrix2, TakesAHeaderThatItCannotUseForTheNullHandle) {
  std::vector<double> elements(4, 7.0);
  double* data = elements.data();
  for (TMatrixHeader header : {TMatrixHeader{5, 16, nullptr, 0, data, 2, 2},
                               {kRealElements, 8, nullptr, 0, data, 2, 2},
                               {kRealElements, 16, nullptr, 0, nullptr, 2, 2},
                               {kRealElements, 16, nullptr, 0, data, -2, 2},
                               {kRealElements, -16, nullptr, 0, data, 2, -2}}) {
    Set(&header, 1, 1, 0.0);
    EXPECT_THAT(Get(&header, 1, 1), IsNan());
    const TMatrix w(1, 2);
    Svd(&header, w, &header, nullptr, 0);
    EXPECT_THAT(w.Elements(), Each(IsNan()));
    EXPECT_THAT(elements, Each(7.0));
    TMatrixHeader* handle = &header;
    Release(&handle);
  }
}

TEST(Gatrix2, AnswersABadDecompositionWithNaN) {
  const auto expectNaN = [](const char* AFault, TMatrixHeader* AMatrix, const TMatrix& AW, const TMatrix& AU,
                            const TMatrix& AV) {
    Svd(AMatrix, AW, AU, AV, 0);
    for (const TMatrix* output : {&AW, &AU, &AV}) EXPECT_THAT(output->Elements(), Each(IsNan())) << AFault;
  };
  expectNaN("no matrix", nullptr, {1, 2}, {2, 2}, {2, 2});
  expectNaN("NaN", TMatrix(2, 2, std::vector{1.0, 2.0, 3.0, std::nan("")}), {1, 2}, {2, 2}, {2, 2});
  expectNaN("infinity", TMatrix(2, 2, std::vector{1.0, -HUGE_VAL, 3.0, 4.0}), {1, 2}, {2, 2}, {2, 2});
  expectNaN("short W", TMatrix(3, 2), {1, 1}, {3, 2}, {2, 2});
  expectNaN("U transposed unasked", TMatrix(3, 2), {1, 2}, {2, 3}, {2, 2});
  expectNaN("large V", TMatrix(3, 2), {1, 2}, {3, 2}, {3, 3});
}

}  // namespace
}  // namespace zerith::gatrix2
