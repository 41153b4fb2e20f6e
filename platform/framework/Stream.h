#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/framework/Object.h"

namespace zerith {

using TBytes = std::vector<std::uint8_t>;

/// A sequence of bytes that is read or written from a current position on.
class FRAMEWORK_EXPORT TStream : public TObject {
 public:
  /// Fills the buffer and returns how many bytes arrived: fewer only at the end of the stream.
  virtual std::size_t Read(std::span<std::uint8_t> ABuffer) = 0;

  /// Writes every byte, or throws.
  virtual void Write(std::span<const std::uint8_t> ABytes) = 0;
};

/// A stream in memory. Writing overwrites from the position on and grows the stream as needed.
class FRAMEWORK_EXPORT TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(TBytes ABytes) : FBytes(std::move(ABytes)) {}

  std::size_t Read(std::span<std::uint8_t> ABuffer) override;
  void Write(std::span<const std::uint8_t> ABytes) override;

  const TBytes& Bytes() const { return FBytes; }
  std::size_t Size() const { return FBytes.size(); }
  std::size_t Position() const { return FPosition; }

  /// Throws EArgumentException for a position beyond the end.
  void SetPosition(std::size_t AValue);

 private:
  TBytes FBytes;
  std::size_t FPosition = 0;
};

}  // namespace zerith
