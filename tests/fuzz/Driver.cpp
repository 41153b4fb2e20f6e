// Joins a target to libFuzzer. Where ZERITH_FUZZ_SEEDS names a folder, the target's seeds are saved there first.

#include <filesystem>
#include <string>

#include "platform/framework/FileStream.h"
#include "tests/fuzz/Target.h"

namespace zerith::fuzz {
namespace {

void SaveSeeds(const std::filesystem::path& AFolder) {
  std::filesystem::create_directories(AFolder);
  for (int number = 0; const TBytes& seed : Seeds()) {
    ReplaceFile(AFolder / ("seed-" + std::to_string(number++)), [&](TStream& AStream) { AStream.Write(seed); });
  }
}

}  // namespace
}  // namespace zerith::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ZERITH_FUZZ_SEEDS")) zerith::fuzz::SaveSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  zerith::fuzz::TryInput({AData, AData + ASize});
  return 0;
}
