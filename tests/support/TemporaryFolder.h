#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zerith {

/// A new, empty folder that goes with all its content.
class TTemporaryFolder {
 public:
  TTemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zerith-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    FPath = name;
  }
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
  ~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }

  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::filesystem::path& AName) const { return FPath / AName; }

 private:
  std::filesystem::path FPath;
};

}  // namespace zerith
