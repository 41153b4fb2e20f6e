#pragma once

#include "platform/dravenor/Export.h"
#include "platform/framework/Exception.h"

namespace zerith {

/// Signal data that a component cannot work with.
class DRAVENOR_EXPORT EDRException : public Exception {
  using Exception::Exception;
};

/// A library, or one of its functions, that could not be loaded at run time.
class DRAVENOR_EXPORT EDRDLLLoadError : public EDRException {
  using EDRException::EDRException;
};

}  // namespace zerith
