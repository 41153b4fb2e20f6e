#pragma once

#include <stdexcept>

#include "platform/framework/Export.h"

namespace zerith {

/// The root of every error that the library raises.
class FRAMEWORK_EXPORT Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot work with.
class FRAMEWORK_EXPORT EArgumentException : public Exception {
  using Exception::Exception;
};

/// An operation that the object's present state does not allow.
class FRAMEWORK_EXPORT EInvalidOperation : public Exception {
  using Exception::Exception;
};

/// An index outside a list.
class FRAMEWORK_EXPORT EListError : public Exception {
  using Exception::Exception;
};

/// An object that does not offer the interface asked of it.
class FRAMEWORK_EXPORT EIntfCastError : public Exception {
  using Exception::Exception;
};

/// Stored data that cannot be read, ends early or makes no sense.
class FRAMEWORK_EXPORT EReadError : public Exception {
  using Exception::Exception;
};

/// Data that could not be stored.
class FRAMEWORK_EXPORT EWriteError : public Exception {
  using Exception::Exception;
};

/// A file that cannot be opened for reading.
class FRAMEWORK_EXPORT EFOpenError : public Exception {
  using Exception::Exception;
};

/// A file that cannot be created.
class FRAMEWORK_EXPORT EFCreateError : public Exception {
  using Exception::Exception;
};

}  // namespace zerith
