#pragma once

#include <filesystem>

#include "platform/framework/Export.h"

// Loading of shared libraries by name at run time. Any thread may call.

namespace zerith {

/// A loaded library.
using HMODULE = struct TModule*;

/// The address of an exported function, to be cast to its real type.
using FARPROC = void (*)();

/// Loads a library, or gives null. Each success is balanced by one FreeLibrary.
///
/// The name is looked up in the folder that the packages were loaded from; a name without a folder is then left to
/// the system loader's search path. The working directory plays no part unless that path names it.
FRAMEWORK_EXPORT HMODULE LoadLibraryW(const std::filesystem::path& AFileName);

/// The library's export of that name, valid while the library stays loaded; null if there is none or an argument is
/// null.
FRAMEWORK_EXPORT FARPROC GetProcAddress(HMODULE AModule, const char* AName);

/// Gives up one load of the library; the last one unloads it. False if the module is null or the loader refuses.
FRAMEWORK_EXPORT bool FreeLibrary(HMODULE AModule);

}  // namespace zerith
