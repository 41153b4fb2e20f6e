#include "platform/framework/Stream.h"

#include <algorithm>

namespace zerith {

std::size_t TMemoryStream::Read(std::span<std::uint8_t> ABuffer) {
  const std::size_t count = std::min(ABuffer.size(), FBytes.size() - FPosition);
  std::copy_n(FBytes.data() + FPosition, count, ABuffer.begin());
  FPosition += count;
  return count;
}

void TMemoryStream::Write(std::span<const std::uint8_t> ABytes) {
  const std::size_t overwritten = std::min(ABytes.size(), FBytes.size() - FPosition);
  const auto appended = ABytes.subspan(overwritten);
  FBytes.insert(FBytes.end(), appended.begin(), appended.end());
  std::copy_n(ABytes.begin(), overwritten, FBytes.data() + FPosition);
  FPosition += ABytes.size();
}

void TMemoryStream::SetPosition(std::size_t AValue) {
  if (AValue > Size()) Fail(*this, "position ", AValue, " lies beyond the ", Size(), " bytes of the stream");
  FPosition = AValue;
}

}  // namespace zerith
