#include "platform/framework/Library.h"

#include <dlfcn.h>

#include <system_error>

namespace zerith {
namespace {

std::filesystem::path FindPackageFolder() {
  Dl_info package{};
  if (dladdr(reinterpret_cast<void*>(&FindPackageFolder), &package) == 0) return {};
  std::error_code ignored;
  return std::filesystem::absolute(package.dli_fname, ignored).parent_path();
}

// Fixed at load time: the loader may know this package by a relative path, and the working directory may change.
// A run path cannot serve instead, because the sanitizers wrap dlopen and the loader then consults theirs.
const std::filesystem::path GPackageFolder = FindPackageFolder();

HMODULE Open(const std::filesystem::path& APath) {
  return static_cast<HMODULE>(dlopen(APath.c_str(), RTLD_NOW | RTLD_LOCAL));
}

}  // namespace

HMODULE LoadLibraryW(const std::filesystem::path& AFileName) {
  if (!AFileName.has_filename()) return nullptr;
  if (HMODULE library = Open(GPackageFolder / AFileName)) return library;
  return AFileName.has_parent_path() ? nullptr : Open(AFileName);
}

FARPROC GetProcAddress(HMODULE AModule, const char* AName) {
  if (AModule == nullptr || AName == nullptr) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(AModule, AName));
}

bool FreeLibrary(HMODULE AModule) { return AModule != nullptr && dlclose(AModule) == 0; }

}  // namespace zerith
