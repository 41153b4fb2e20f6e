#include "platform/gatrix2/Gatrix2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "platform/gatrix2/SingularValues.h"

namespace zerith::gatrix2 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kElementBytes = sizeof(double);
constexpr std::int32_t kMaxElements = std::numeric_limits<std::int32_t>::max() / kElementBytes;

/// A header together with the elements that it points to.
class TOwnedMatrix : public TMatrixHeader {
 public:
  TOwnedMatrix(std::int32_t ARows, std::int32_t AColumns)
      : TMatrixHeader{kRealElements, AColumns * kElementBytes, nullptr, 0, nullptr, ARows, AColumns},
        FElements(std::make_unique<double[]>(static_cast<std::size_t>(ARows) * static_cast<std::size_t>(AColumns))) {
    FData = FElements.get();
  }

 private:
  std::unique_ptr<double[]> FElements;
};

// A caller may have filled the header in.
bool IsUsable(const TMatrixHeader* AHeader) {
  return AHeader != nullptr && AHeader->FType == kRealElements && AHeader->FData != nullptr && AHeader->FRows > 0 &&
         AHeader->FColumns > 0 && AHeader->FBytesPerRow == std::int64_t{AHeader->FColumns} * kElementBytes;
}

/// The matrix behind a handle, or its transpose. A null or unusable handle has no rows and no columns.
class TView {
 public:
  explicit TView(void* AHandle, bool ATransposed = false) : FTransposed(ATransposed) {
    if (const auto* header = static_cast<const TMatrixHeader*>(AHandle); IsUsable(header)) {
      FData = header->FData;
      FRows = static_cast<std::size_t>(ATransposed ? header->FColumns : header->FRows);
      FColumns = static_cast<std::size_t>(ATransposed ? header->FRows : header->FColumns);
    }
  }

  std::size_t Rows() const { return FRows; }
  std::size_t Columns() const { return FColumns; }
  bool IsNull() const { return FData == nullptr; }
  bool HasShape(std::size_t ARows, std::size_t AColumns) const { return FRows == ARows && FColumns == AColumns; }

  /// All elements, in the order of their storage.
  std::span<double> Elements() const { return {FData, FRows * FColumns}; }

  double& At(std::size_t ARow, std::size_t AColumn) const {
    return FData[FTransposed ? AColumn * FRows + ARow : ARow * FColumns + AColumn];
  }

 private:
  double* FData = nullptr;
  std::size_t FRows = 0;
  std::size_t FColumns = 0;
  bool FTransposed;
};

double* FindElement(TMatrixHeader* AMatrix, std::int32_t ARow, std::int32_t AColumn) {
  const TView view(AMatrix);
  // A negative index wraps to one beyond any size.
  const auto row = static_cast<std::size_t>(ARow);
  const auto column = static_cast<std::size_t>(AColumn);
  return row < view.Rows() && column < view.Columns() ? &view.At(row, column) : nullptr;
}

TVectors ReadColumns(const TView& AMatrix) {
  TVectors columns(AMatrix.Columns(), TVector(AMatrix.Rows()));
  for (std::size_t column = 0; column < AMatrix.Columns(); ++column) {
    for (std::size_t row = 0; row < AMatrix.Rows(); ++row) columns[column][row] = AMatrix.At(row, column);
  }
  return columns;
}

void WriteColumns(const TVectors& AColumns, const TView& ATarget) {
  for (std::size_t column = 0; column < ATarget.Columns(); ++column) {
    for (std::size_t row = 0; row < ATarget.Rows(); ++row) ATarget.At(row, column) = AColumns[column][row];
  }
}

void WriteValues(const TVector& AValues, const TView& ATarget) {
  if (ATarget.IsNull()) return;
  if (ATarget.Elements().size() == AValues.size()) {
    std::ranges::copy(AValues, ATarget.Elements().begin());
  } else {
    std::ranges::fill(ATarget.Elements(), 0.0);
    for (std::size_t i = 0; i < AValues.size(); ++i) ATarget.At(i, i) = AValues[i];
  }
}

/// The arguments of cvSVD, seen so that the matrix has at least as many rows as columns and vectors are columns.
struct TOperands {
  TView FMatrix;
  TView FValues;
  TView FLeft;
  TView FRight;
};

bool IsValid(const TOperands& AOperands) {
  const auto& [matrix, values, left, right] = AOperands;
  const std::size_t m = matrix.Rows();
  const std::size_t n = matrix.Columns();
  const bool valuesFit =
      values.HasShape(1, n) || values.HasShape(n, 1) || values.HasShape(n, n) || values.HasShape(m, n);
  return !matrix.IsNull() && (values.IsNull() || valuesFit) &&
         (left.IsNull() || left.HasShape(m, n) || left.HasShape(m, m)) && (right.IsNull() || right.HasShape(n, n)) &&
         std::ranges::all_of(matrix.Elements(), [](double AElement) { return std::isfinite(AElement); });
}

bool TryDecompose(const TOperands& AOperands) {
  const auto& [matrix, values, left, right] = AOperands;
  try {
    const TDecomposition result = Decompose(ReadColumns(matrix), std::max(matrix.Columns(), left.Columns()));
    WriteValues(result.FValues, values);
    WriteColumns(result.FLeft, left);
    WriteColumns(result.FRight, right);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

TMatrixHeader* cvCreateMat(std::int32_t ARows, std::int32_t AColumns, std::int32_t AType) noexcept {
  if (AType != kRealElements || ARows < 1 || AColumns < 1 || ARows > kMaxElements / AColumns) return nullptr;
  try {
    return std::make_unique<TOwnedMatrix>(ARows, AColumns).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void cvReleaseMat(TMatrixHeader** AMatrix) noexcept {
  if (AMatrix == nullptr || !IsUsable(*AMatrix)) return;
  const std::unique_ptr<TOwnedMatrix> released(static_cast<TOwnedMatrix*>(std::exchange(*AMatrix, nullptr)));
}

void cvSetMatItem(TMatrixHeader* AMatrix, std::int32_t ARow, std::int32_t AColumn, double AValue) noexcept {
  if (double* element = FindElement(AMatrix, ARow, AColumn)) *element = AValue;
}

double cvGetMatItem(TMatrixHeader* AMatrix, std::int32_t ARow, std::int32_t AColumn) noexcept {
  const double* element = FindElement(AMatrix, ARow, AColumn);
  return element != nullptr ? *element : kNaN;
}

void cvSVD(void* AMatrix, void* AValues, void* ALeft, void* ARight, std::int32_t AFlags) noexcept {
  // A wide matrix is decomposed as its transpose, whose left vectors are its right ones.
  const bool wide = TView(AMatrix).Rows() < TView(AMatrix).Columns();
  TOperands operands{TView(AMatrix, wide), TView(AValues, wide), TView(ALeft, (AFlags & kTransposeU) != 0),
                     TView(ARight, (AFlags & kTransposeV) != 0)};
  if (wide) std::swap(operands.FLeft, operands.FRight);

  if (IsValid(operands) && TryDecompose(operands)) return;
  for (void* output : {AValues, ALeft, ARight}) std::ranges::fill(TView(output).Elements(), kNaN);
}

}  // namespace zerith::gatrix2
