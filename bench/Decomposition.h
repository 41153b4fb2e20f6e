#pragma once

#include "basic/RNOpenCV.h"
#include "bench/Data.h"
#include "platform/gatrix2/Gatrix2.h"

namespace zerith::bench {

/// A square matrix of Gatrix2 with room for its singular values and left vectors.
class TDecomposition {
 public:
  explicit TDecomposition(std::size_t ASize)
      : FMatrix(Create(ASize, ASize)), FValues(Create(1, ASize)), FVectors(Create(ASize, ASize)) {}
  TDecomposition(const TDecomposition&) = delete;
  TDecomposition& operator=(const TDecomposition&) = delete;

  ~TDecomposition() {
    for (PCvMat* matrix : {&FMatrix, &FValues, &FVectors}) cvReleaseMat(matrix);
  }

  void SetSymmetric(std::size_t ARow, std::size_t AColumn, Real AValue) {
    cvmSet(FMatrix, Index(ARow), Index(AColumn), AValue);
    cvmSet(FMatrix, Index(AColumn), Index(ARow), AValue);
  }

  void Run() { cvSVD(FMatrix, FValues, FVectors, nullptr, gatrix2::kTransposeU); }

  Real Value(std::size_t AIndex) const { return cvmGet(FValues, 0, Index(AIndex)); }
  Real Vector(std::size_t AIndex, std::size_t AElement) const {
    return cvmGet(FVectors, Index(AIndex), Index(AElement));
  }

 private:
  static Integer Index(std::size_t AIndex) { return static_cast<Integer>(AIndex); }
  static PCvMat Create(std::size_t ARows, std::size_t AColumns) {
    return cvCreateMat(Index(ARows), Index(AColumns), gatrix2::kRealElements);
  }

  PCvMat FMatrix;
  PCvMat FValues;
  PCvMat FVectors;
};

}  // namespace zerith::bench
