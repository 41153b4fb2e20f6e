#include <atomic>

#include "basic/RNOpenCV.h"
#include "platform/framework/Library.h"
#include "platform/framework/Text.h"

namespace zerith {
namespace {

constexpr const char* kLibraryName = "Gatrix2.dll";

constinit std::atomic<HMODULE> GLibrary = nullptr;
constinit std::atomic<bool> GAttempted = false;

void LoadIfMissing() {
  if (GLibrary.load() != nullptr) return;
  HMODULE loaded = LoadLibraryW(kLibraryName);
  // Of racing threads one keeps its load, so that the single release at shut-down balances it.
  if (HMODULE none = nullptr; !GLibrary.compare_exchange_strong(none, loaded)) FreeLibrary(loaded);
}

HMODULE RNOpenCVLibraryHandle() {
  LoadIfMissing();
  HMODULE library = GLibrary.load();
  if (library == nullptr) throw EDRDLLLoadError(Text("Can't load ", kLibraryName));
  return library;
}

FARPROC RNOpenCVGetProc(const char* AExport) {
  const FARPROC address = GetProcAddress(RNOpenCVLibraryHandle(), AExport);
  if (address == nullptr) throw EDRDLLLoadError(Text("Can't get ", AExport));
  return address;
}

/// The package's start-up and shut-down.
struct TLibraryLifetime {
  TLibraryLifetime() { RNOpenCVAvailable(); }
  ~TLibraryLifetime() { FreeLibrary(GLibrary.load()); }
};

const TLibraryLifetime GLibraryLifetime;

}  // namespace

bool RNOpenCVAvailable() {
  if (!GAttempted.exchange(true)) LoadIfMissing();
  return GLibrary.load() != nullptr;
}

/// The only writer of the entry points' variables.
class TEntryPointBinder {
 public:
  template <class TProcedure>
  static void Bind(TEntryPoint<TProcedure>& AEntry, const char* AExport) {
    AEntry.FTarget.store(reinterpret_cast<TProcedure>(RNOpenCVGetProc(AExport)), std::memory_order_release);
  }
};

#define ZERITH_DEFINE_ENTRY(AName, AExport, AResult, AParameters, AArguments) \
  constinit TEntryPoint<T##AName> AName(&AName##_Init);                       \
  AResult AName##_Init AParameters {                                          \
    TEntryPointBinder::Bind(AName, AExport);                                  \
    return AName AArguments;                                                  \
  }
ZERITH_BRIDGE_ENTRIES(ZERITH_DEFINE_ENTRY)

}  // namespace zerith
