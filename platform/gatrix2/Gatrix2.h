#pragma once

#include <cstdint>

// The exports of Gatrix2.dll. Nothing links against the library: callers load it and look these names up.
//
// No function throws. A matrix argument is null or a handle from cvCreateMat that has not been released. A header
// with another element type, a step other than one row, a size below 1 or no data counts as null. Any thread may call,
// as long as no matrix is written while another call uses it.

namespace zerith::gatrix2 {

/// The only element type on offer: one 64-bit real.
inline constexpr std::int32_t kRealElements = 6;

/// Flags of cvSVD. Other bits are ignored.
inline constexpr std::int32_t kTransposeU = 2;
inline constexpr std::int32_t kTransposeV = 4;

/// What a matrix handle points to. Callers may read it, so its layout is fixed.
struct TMatrixHeader {
  std::int32_t FType;
  std::int32_t FBytesPerRow;
  std::int32_t* FDataReferences;   ///< Always null.
  std::int32_t FHeaderReferences;  ///< Always 0.
  double* FData;                   ///< Row after row.
  std::int32_t FRows;
  std::int32_t FColumns;
};

#pragma GCC visibility push(default)
extern "C" {

/// A new matrix of zeros. Null if a size is below 1, the type is not kRealElements, the elements would take 2 GiB or
/// more, or memory runs out.
TMatrixHeader* cvCreateMat(std::int32_t ARows, std::int32_t AColumns, std::int32_t AType) noexcept;

/// Frees the matrix and sets the caller's handle to null. Does nothing for a handle that counts as null.
void cvReleaseMat(TMatrixHeader** AMatrix) noexcept;

/// Stores an element. Does nothing if there is no such element.
void cvSetMatItem(TMatrixHeader* AMatrix, std::int32_t ARow, std::int32_t AColumn, double AValue) noexcept;

/// An element, or NaN if there is no such element.
double cvGetMatItem(TMatrixHeader* AMatrix, std::int32_t ARow, std::int32_t AColumn) noexcept;

/// Decomposes the m x n matrix A into U * diag(W) * transpose(V). With k the smaller of m and n:
///
/// - AValues receives the singular values, largest first. It is 1 x k or k x 1, or else k x k or m x n to have them
///   on its diagonal.
/// - ALeft receives U, m x k or m x m, and ARight receives V, n x k or n x n; each is delivered transposed if its flag
///   is set. Their columns are orthonormal whatever the rank of A.
///
/// Any output may be null or be A itself. The results are accurate to rounding relative to the largest value and
/// have the same bits on every processor; a value below about 1e-100 of the largest becomes 0. If A is null or not
/// finite, a shape does not fit or memory runs out, every output is filled with NaN.
void cvSVD(void* AMatrix, void* AValues, void* ALeft, void* ARight, std::int32_t AFlags) noexcept;
}
#pragma GCC visibility pop

}  // namespace zerith::gatrix2
