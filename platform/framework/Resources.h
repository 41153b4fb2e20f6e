#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/framework/Export.h"

namespace zerith {

inline constexpr std::uint16_t kLanguageUSEnglish = 0x0409;

/// Named data embedded in a package. The name and the bytes belong to the package and last while it is loaded.
struct TResource {
  std::string_view Name;
  std::span<const std::uint8_t> Bytes;
  std::uint16_t Language = kLanguageUSEnglish;
};

/// Makes resources known to LookUpResource for as long as it lives. A package defines one at namespace scope, so that
/// its resources come and go with it. The table is not copied and must outlive this object.
class FRAMEWORK_EXPORT TResourceRegistration {
 public:
  explicit TResourceRegistration(std::span<const TResource> AResources);
  TResourceRegistration(const TResourceRegistration&) = delete;
  TResourceRegistration& operator=(const TResourceRegistration&) = delete;
  ~TResourceRegistration();

 private:
  std::span<const TResource> FResources;
};

/// The resource with exactly this name, or nothing. Among namesakes the one registered first wins. Any thread may call.
FRAMEWORK_EXPORT std::optional<TResource> LookUpResource(std::string_view AName);

}  // namespace zerith
