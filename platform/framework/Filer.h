#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/Stream.h"

namespace zerith {

/// Whether the text can be stored as an identifier: at most 255 ASCII letters, digits and underscores.
FRAMEWORK_EXPORT bool IsIdentifier(std::string_view AText);

/// Writes values in the binary format of docs/formats.md.
///
/// Values inside a list are gathered in a buffer of 4096 bytes; whatever completes a value outside every list sends
/// the buffer on. So a finished writer holds nothing back, and no failure of the stream is left to the destructor.
class FRAMEWORK_EXPORT TWriter : public TObject {
 public:
  explicit TWriter(TStream& AStream) : FStream(AStream) {}

  void WriteSignature();
  void WriteListBegin();
  void WriteListEnd();

  /// Throws EWriteError unless IsIdentifier holds.
  void WriteIdent(std::string_view AIdent);

  /// Takes the smallest form that holds the value.
  void WriteInteger(std::int64_t AValue);

  /// Writes the size of a container. Throws EWriteError when ReadCount could not read it back.
  void WriteCount(std::size_t ACount);

  void WriteFloat(Real AValue) { WriteFloats({&AValue, 1}); }
  void WriteFloats(std::span<const Real> AValues);

  /// Writes a list that holds just these floats.
  void WriteFloatList(std::span<const Real> AValues);

 private:
  void FlushBuffer();
  std::uint8_t* Claim(std::size_t ACount);
  void EndValue();

  TStream& FStream;
  std::array<std::uint8_t, 4096> FBuffer;
  std::size_t FUsed = 0;
  int FOpenLists = 0;
};

/// Reads what a TWriter wrote. Every operation throws EReadError for a value of another kind or an early end.
///
/// The reader takes from the stream only the values asked for, so further data may follow them.
class FRAMEWORK_EXPORT TReader : public TObject {
 public:
  explicit TReader(TStream& AStream) : FStream(AStream) {}

  void ReadSignature();
  void ReadListBegin();
  void ReadListEnd();

  /// Whether ReadListEnd would succeed now. Consumes nothing.
  bool EndOfList();

  std::string ReadIdent();

  /// Reads an integer of up to 32 bits.
  Integer ReadInteger();
  std::int64_t ReadInt64();

  /// Reads an integer and refuses a negative one.
  std::size_t ReadCount();

  Real ReadFloat();

  /// Reads ACount floats. Memory grows only as they arrive, so the count need not be trusted.
  std::vector<Real> ReadFloats(std::uint64_t ACount);

  /// Reads a list of floats to its end.
  std::vector<Real> ReadFloatList();

  /// Reads a list that must hold exactly ACount floats.
  std::vector<Real> ReadFloatList(std::uint64_t ACount);

  /// Reads the next value whatever its kind, a list with all that it holds, and gives its bytes.
  TBytes ReadRawValue();

 private:
  void ReadBytes(std::span<std::uint8_t> ABuffer);
  std::uint8_t ReadByte();
  void Expect(std::uint8_t AKind);

  TStream& FStream;
  std::optional<std::uint8_t> FPeeked;
};

/// Through which an object stores data that are no published property; see TPersistent::DefineProperties.
class FRAMEWORK_EXPORT TFiler : public TObject {
 public:
  using TReadMethod = std::function<void(TReader&)>;
  using TWriteMethod = std::function<void(TWriter&)>;

  /// While a form is written, calls AWrite if AHasData; it must write exactly one value. While a form is read, calls
  /// ARead if the form holds an entry of that name, whatever AHasData says.
  virtual void DefineProperty(std::string_view AName, const TReadMethod& ARead, const TWriteMethod& AWrite,
                              bool AHasData) = 0;
};

}  // namespace zerith
