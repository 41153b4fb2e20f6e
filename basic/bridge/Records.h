#pragma once

#include <cstddef>

#include "platform/dravenor/Types.h"
#include "platform/framework/InteropTypes.h"

// The records that Gatrix2.dll takes and gives. Their layout is the library's: no field may move. Some 32-bit targets
// align a Real to 4 bytes only, so alignas stands where that would change a record.

namespace zerith {

/// A matrix. Only the library makes one; callers pass its address on as a handle.
struct CvMat {
  Integer _type;
  Integer step;
  PInteger refcount;
  Integer hdr_refcount;
  Pointer data;
  Integer rows;
  Integer cols;
};
static_assert(sizeof(Pointer) != 4 || sizeof(CvMat) == 28);

/// A chain of null-terminated lists in which names and values alternate.
struct CvAttrList {
  PAnsiChar* attr;
  CvAttrList* next;
};
static_assert(sizeof(Pointer) != 4 || sizeof(CvAttrList) == 8);

struct CvPoint2D32f {
  Single X;
  Single Y;
};
static_assert(sizeof(CvPoint2D32f) == 8);

struct CvSize2D32f {
  Single width;
  Single height;
};
static_assert(sizeof(CvSize2D32f) == 8);

/// A rectangle turned about its centre; the angle is in degrees.
struct CvBox2D {
  CvPoint2D32f center;
  CvSize2D32f size;
  Single angle;
};
static_assert(sizeof(CvBox2D) == 20);

struct CvGaussBGStatModelParams {
  Integer win_size;
  Integer n_gauss;
  Real bg_threshold;
  Real std_threshold;
  Real minArea;
  Real weight_init;
  Real variance_init;
};
static_assert(sizeof(CvGaussBGStatModelParams) == 48);

struct CvRect {
  Integer x;
  Integer y;
  Integer width;
  Integer height;
};
static_assert(sizeof(CvRect) == 16);

struct CvConvexityDefect {
  TPoint* dstart;
  TPoint* dend;
  TPoint* depth_point;
  Single depth;
};
static_assert(sizeof(Pointer) != 4 || sizeof(CvConvexityDefect) == 16);

struct CvTermCriteria {
  Integer ctype;
  Integer max_iter;
  Real epsilon;
};
static_assert(sizeof(CvTermCriteria) == 16);

/// One value per channel.
struct CvScalar {
  Real val[4];
};
static_assert(sizeof(CvScalar) == 32);

/// A sequence of points with its place in a tree of contours.
struct CvContour {
  Integer flags;
  Integer header_size;
  Pointer h_prev;
  Pointer h_next;
  Pointer v_prev;
  Pointer v_next;
  Integer total;
  Integer elem_size;
  Pointer block_max;
  Pointer ptr;
  Integer delta_elems;
  Pointer storage;
  Pointer free_blocks;
  Pointer first;
  CvRect rect;
  Integer color;
  Integer reserved[3];
};
static_assert(sizeof(Pointer) != 4 || sizeof(CvContour) == 88);

struct TRCvSURFParams {
  Integer extended;
  alignas(8) Real hessianThreshold;
  Integer nOctaves;
  Integer nOctaveLayers;
};
static_assert(sizeof(TRCvSURFParams) == 24 && offsetof(TRCvSURFParams, hessianThreshold) == 8);

struct TCvMSERParams {
  Integer delta;
  Integer maxArea;
  Integer minArea;
  Single maxVariation;
  Single minDiversity;
  Integer maxEvolution;
  alignas(8) Real areaThreshold;
  Real minMargin;
  Integer edgeBlurSize;
};
static_assert(sizeof(TCvMSERParams) == 48);

struct TCvStarDetectorParams {
  Integer maxSize;
  Integer responseThreshold;
  Integer lineThresholdProjected;
  Integer lineThresholdBinarized;
  Integer suppressNonmaxSize;
};
static_assert(sizeof(TCvStarDetectorParams) == 20);

struct TCvSURFPoint {
  CvPoint2D32f pt;
  Integer laplacian;
  Integer size;
  Single dir;
  Single hessian;
};
static_assert(sizeof(TCvSURFPoint) == 24);

struct TCvStarKeypoint {
  TPoint pt;
  Integer size;
  Single response;
};
static_assert(sizeof(TCvStarKeypoint) == 16);

using PCvMat = CvMat*;
using PCvRect = CvRect*;
using PCvPoint2D32f = CvPoint2D32f*;
using PCvBox2D = CvBox2D*;
using PCvConvexityDefect = CvConvexityDefect*;
using PCvTermCriteria = CvTermCriteria*;
using PCvGaussBGStatModelParams = CvGaussBGStatModelParams*;
using PRCvSURFParams = TRCvSURFParams*;
using PCvMSERParams = TCvMSERParams*;
using PCvStarDetectorParams = TCvStarDetectorParams*;
using PCvSURFPoint = TCvSURFPoint*;
using PCvStarKeypoint = TCvStarKeypoint*;
using PCvPoint = TPoint*;
using PCvSize = tagSIZE*;

using PPCvMat = PCvMat*;
using PPCvRect = PCvRect*;
using PPCvPoint = PCvPoint*;
using PPSingle = PSingle*;
using PPInteger = PInteger*;
using PPCvSeq = Pointer*;
using PPCvMemStorage = Pointer*;
using PPIplImage = Pointer*;

}  // namespace zerith
