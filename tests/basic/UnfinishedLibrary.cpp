// Takes the place of Gatrix2.dll: it makes and releases matrices, but cannot decompose them.

#include "basic/bridge/Records.h"

using namespace zerith;

namespace {

CvMat GMatrix;
Integer GUnreleased = 0;

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

PCvMat cvCreateMat(Integer, Integer, Integer) {
  ++GUnreleased;
  return &GMatrix;
}

void cvSetMatItem(PCvMat, Integer, Integer, Real) {}

void cvReleaseMat(PPCvMat) { --GUnreleased; }

/// Tells a test how many matrices are still out.
Integer cvGetMatRowsCount(PCvMat) { return GUnreleased; }
}
#pragma GCC visibility pop
