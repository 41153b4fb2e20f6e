// Takes the place of Gatrix2.dll in the bridge's scenarios. Each function shows its caller what it received.

#include <sstream>
#include <string>

#include "basic/bridge/Records.h"

namespace {

/// Writes the values into the std::string at ALog.
template <class... TValues>
void Log(void* ALog, TValues... AValues) {
  std::ostringstream text;
  ((text << AValues << ' '), ...);
  *static_cast<std::string*>(ALog) = text.str();
}

}  // namespace

using namespace zerith;

#pragma GCC visibility push(default)
extern "C" {

void cvSetMatItem(PCvMat AMatrix, Integer ARow, Integer AColumn, Real AValue) {
  Log(AMatrix->data, ARow, AColumn, AValue);
}

Real cvGetMatItem(PCvMat, Integer ARow, Integer AColumn) { return ARow + AColumn / 3.0; }

PCvMat d_cvGetCol(Pointer, PCvMat AColumns, Integer AColumn) { return AColumns + AColumn; }

Boolean cvIsHole(Pointer AContour) { return AContour != nullptr; }

Single cvNormalBayesClassifierPredict(Pointer AModel, PCvMat, PCvMat) { return *static_cast<Single*>(AModel); }

tagSIZE cvGetSize(Pointer AArray) { return *static_cast<tagSIZE*>(AArray); }

TRCvSURFParams cvSURFParams(Real AThreshold, Integer AExtended) { return {AExtended, AThreshold, 3, 4}; }

Integer cvMinEnclosingCircle(Pointer, PCvPoint2D32f ACenter, Single& ARadius) {
  ARadius += ACenter->Y;
  return -7;
}

void cvSet(Pointer ALog, CvScalar AValue, Pointer) {
  Log(ALog, AValue.val[0], AValue.val[1], AValue.val[2], AValue.val[3]);
}

void cvFindCornerSubPix(Pointer ALog, PCvPoint2D32f, Integer ACount, tagSIZE AWindow, tagSIZE AZone,
                        CvTermCriteria ACriteria) {
  Log(ALog, ACount, AWindow.cx, AWindow.cy, AZone.cx, AZone.cy, ACriteria.ctype, ACriteria.max_iter, ACriteria.epsilon);
}

void cvInitBackgroundSubtractorMOG2(Pointer ALog, Integer A1, Integer A2, Real A3, Real A4, Integer A5, Boolean A6,
                                    Real A7, Boolean A8, Boolean A9, Real A10, Real A11, Real A12, Real A13,
                                    Integer A14, Real A15) {
  Log(ALog, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15);
}
}
#pragma GCC visibility pop
