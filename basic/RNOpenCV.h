#pragma once

#include <span>

#include "basic/Export.h"
#include "basic/bridge/EntryPoint.h"
#include "basic/bridge/EntryPointTable.h"
#include "basic/bridge/Records.h"
#include "platform/dravenor/Exceptions.h"

// The bridge to Gatrix2.dll. The library is loaded with the package if it is there and freed with it; without it,
// everything works that calls no entry point. Any thread may call.

namespace zerith {

/// True once Gatrix2.dll is loaded. After the silent attempt at start-up, only the call of an entry point tries again.
ZERITH_BASIC_EXPORT bool RNOpenCVAvailable();

// Each row of the table declares three names. For cvCreateMat:
//
//   TcvCreateMat      the procedural type;
//   cvCreateMat       the variable, called like a function: `PCvMat matrix = cvCreateMat(2, 2, 6);`
//   cvCreateMat_Init  the stub that the variable holds at first. It loads the library if need be, binds the variable
//                     to the export and passes the call on.
//
// A stub throws EDRDLLLoadError if the library or the export is missing; the variable then stays unbound and the next
// call tries again. The bridge checks no argument.
#define ZERITH_DECLARE_ENTRY(AName, AExport, AResult, AParameters, AArguments) \
  ZERITH_BASIC_EXPORT AResult AName##_Init AParameters;                        \
  using T##AName = decltype(&AName##_Init);                                    \
  extern ZERITH_BASIC_EXPORT TEntryPoint<T##AName> AName; /* NOLINT(bugprone-macro-parentheses) */
ZERITH_BRIDGE_ENTRIES(ZERITH_DECLARE_ENTRY)
#undef ZERITH_DECLARE_ENTRY

/// Orders AIndices[AFirst] to AIndices[ALast] by AKeys[index], largest key first and equal keys in no set order, in
/// n log n steps. Does nothing unless AFirst < ALast. Needs no library.
///
/// AKeys must reach as far as the largest of those indices. Throws EListError, with nothing changed, if the range
/// lies outside AIndices, an index in it is negative or AKeys is null.
ZERITH_BASIC_EXPORT void cvQuickSort(std::span<Integer> AIndices, Integer AFirst, Integer ALast, const Integer* AKeys);

}  // namespace zerith
