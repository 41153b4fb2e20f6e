#include "classifiers/models/naive_bayes/EigenDecompose.h"

#include "basic/RNOpenCV.h"
#include "classifiers/core/Finite.h"
#include "platform/framework/Text.h"

namespace zerith {
namespace {

constexpr Integer kRealElements = 6;
constexpr Integer kTransposedU = 2;

/// Owns a matrix of the library.
class TBridgeMatrix {
 public:
  TBridgeMatrix(std::size_t ARows, std::size_t AColumns)
      : FHandle(cvCreateMat(static_cast<Integer>(ARows), static_cast<Integer>(AColumns), kRealElements)) {
    if (!FHandle) throw EDRException(Text("Gatrix2 cannot make a matrix of ", ARows, " x ", AColumns));
  }
  TBridgeMatrix(const TBridgeMatrix&) = delete;
  TBridgeMatrix& operator=(const TBridgeMatrix&) = delete;

  ~TBridgeMatrix() {
    try {
      Release();
    } catch (const EDRDLLLoadError&) {  // NOLINT(bugprone-empty-catch)
      // Only an exception that is on its way gets here with a matrix, and that is the one to report.
    }
  }

  /// Throws when the library has no function for it.
  void Release() {
    if (FHandle) cvReleaseMat(&FHandle);
    FHandle = nullptr;
  }

  PCvMat Handle() const { return FHandle; }

  Real Get(std::size_t ARow, std::size_t AColumn) const {
    return cvmGet(FHandle, static_cast<Integer>(ARow), static_cast<Integer>(AColumn));
  }

  void Set(std::size_t ARow, std::size_t AColumn, Real AValue) {
    cvmSet(FHandle, static_cast<Integer>(ARow), static_cast<Integer>(AColumn), AValue);
  }

 private:
  PCvMat FHandle;
};

}  // namespace

void EigenDecompose(const std::vector<std::vector<Real>>& AMatrix, std::vector<Real>& AValues,
                    std::vector<std::vector<Real>>& AVectors) {
  const std::size_t size = AMatrix.size();
  TBridgeMatrix a(size, size);
  TBridgeMatrix w(1, size);
  TBridgeMatrix u(size, size);
  for (std::size_t i = 0; i < size; ++i) {
    for (std::size_t j = 0; j < size; ++j) a.Set(i, j, AMatrix[i][j]);
  }

  // For such a matrix the singular values are the eigenvalues.
  cvSVD(a.Handle(), w.Handle(), u.Handle(), nullptr, kTransposedU);

  for (std::size_t i = 0; i < size; ++i) {
    AValues[i] = w.Get(0, i);
    for (std::size_t j = 0; j < size; ++j) AVectors[i][j] = u.Get(i, j);
    if (std::isinf(AValues[i]) || !AllFinite(AVectors[i])) {
      throw EDRException(Text("Gatrix2 cannot decompose a covariance matrix of ", size, " x ", size));
    }
  }
  for (TBridgeMatrix* matrix : {&u, &w, &a}) matrix->Release();
}

}  // namespace zerith
