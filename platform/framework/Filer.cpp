#include "platform/framework/Filer.h"

#include <algorithm>
#include <utility>

#include "platform/framework/Extended.h"

namespace zerith {
namespace {

enum TValueKind : std::uint8_t {
  vkListEnd = 0x00,
  vkListBegin = 0x01,
  vkInt8 = 0x02,
  vkInt16 = 0x03,
  vkInt32 = 0x04,
  vkFloat = 0x05,
  vkIdent = 0x07,
  vkInt64 = 0x13,
};

constexpr std::array<std::uint8_t, 4> kSignature = {'T', 'P', 'F', '0'};
constexpr std::size_t kFloatPayload = 10;
constexpr std::size_t kFloatSize = 1 + kFloatPayload;

std::string KindName(std::uint8_t AKind) {
  switch (AKind) {
    case vkListEnd:
      return "the end of a list";
    case vkListBegin:
      return "a list";
    case vkInt8:
    case vkInt16:
    case vkInt32:
      return "an integer";
    case vkInt64:
      return "a 64-bit integer";
    case vkFloat:
      return "a float";
    case vkIdent:
      return "an identifier";
    default:
      return Text("a value of the unknown kind ", AKind);
  }
}

[[noreturn]] void ThrowWrongKind(std::uint8_t AExpected, std::uint8_t AFound) {
  throw EReadError(Text("Invalid stored data: expected ", KindName(AExpected), ", found ", KindName(AFound)));
}

// The payload size of an integer kind, 0 for any other kind.
std::size_t IntegerSize(std::uint8_t AKind) {
  return AKind == vkInt8 ? 1 : AKind == vkInt16 ? 2 : AKind == vkInt32 ? 4 : AKind == vkInt64 ? 8 : 0;
}

TValueKind SmallestKind(std::int64_t AValue) {
  if (std::in_range<std::int8_t>(AValue)) return vkInt8;
  if (std::in_range<std::int16_t>(AValue)) return vkInt16;
  return std::in_range<std::int32_t>(AValue) ? vkInt32 : vkInt64;
}

void StoreLittleEndian(std::uint8_t* ABytes, std::size_t ASize, std::uint64_t AValue) {
  for (std::size_t i = 0; i < ASize; ++i) ABytes[i] = static_cast<std::uint8_t>(AValue >> (8 * i));
}

std::uint64_t LoadLittleEndian(const std::uint8_t* ABytes, std::size_t ASize) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < ASize; ++i) value |= std::uint64_t{ABytes[i]} << (8 * i);
  return value;
}

void EncodeFloat(std::uint8_t* ABytes, Real AValue) {
  const TExtended wide = TExtended::Widen(AValue);
  ABytes[0] = vkFloat;
  StoreLittleEndian(ABytes + 1, 8, wide.Significand());
  StoreLittleEndian(ABytes + 9, 2, wide.SignAndExponent());
}

Real DecodeFloatPayload(const std::uint8_t* ABytes) {
  return TExtended(static_cast<std::uint16_t>(LoadLittleEndian(ABytes + 8, 2)), LoadLittleEndian(ABytes, 8)).Narrow();
}

}  // namespace

bool IsIdentifier(std::string_view AText) {
  return AText.size() <= 255 && std::ranges::all_of(AText, [](char ACharacter) {
           return (ACharacter >= 'a' && ACharacter <= 'z') || (ACharacter >= 'A' && ACharacter <= 'Z') ||
                  (ACharacter >= '0' && ACharacter <= '9') || ACharacter == '_';
         });
}

void TWriter::WriteSignature() {
  std::ranges::copy(kSignature, Claim(kSignature.size()));
  EndValue();
}

void TWriter::WriteListBegin() {
  *Claim(1) = vkListBegin;
  ++FOpenLists;
}

void TWriter::WriteListEnd() {
  *Claim(1) = vkListEnd;
  --FOpenLists;
  EndValue();
}

void TWriter::WriteIdent(std::string_view AIdent) {
  if (!IsIdentifier(AIdent)) Fail<EWriteError>(*this, "\"", AIdent, "\" is no identifier");
  std::uint8_t* bytes = Claim(2 + AIdent.size());
  bytes[0] = vkIdent;
  bytes[1] = static_cast<std::uint8_t>(AIdent.size());
  std::ranges::copy(AIdent, bytes + 2);
  EndValue();
}

void TWriter::WriteInteger(std::int64_t AValue) {
  const TValueKind kind = SmallestKind(AValue);
  std::uint8_t* bytes = Claim(1 + IntegerSize(kind));
  bytes[0] = kind;
  StoreLittleEndian(bytes + 1, IntegerSize(kind), static_cast<std::uint64_t>(AValue));
  EndValue();
}

void TWriter::WriteCount(std::size_t ACount) {
  if (!std::in_range<Integer>(ACount)) Fail<EWriteError>(*this, "the count ", ACount, " is too large to store");
  WriteInteger(static_cast<Integer>(ACount));
}

void TWriter::WriteFloats(std::span<const Real> AValues) {
  for (const Real value : AValues) EncodeFloat(Claim(kFloatSize), value);
  EndValue();
}

void TWriter::WriteFloatList(std::span<const Real> AValues) {
  WriteListBegin();
  WriteFloats(AValues);
  WriteListEnd();
}

void TWriter::FlushBuffer() { FStream.Write({FBuffer.data(), std::exchange(FUsed, 0)}); }

std::uint8_t* TWriter::Claim(std::size_t ACount) {
  if (FUsed + ACount > FBuffer.size()) FlushBuffer();
  return FBuffer.data() + std::exchange(FUsed, FUsed + ACount);
}

void TWriter::EndValue() {
  if (FOpenLists <= 0) FlushBuffer();
}

void TReader::ReadSignature() {
  std::array<std::uint8_t, kSignature.size()> signature{};
  ReadBytes(signature);
  if (signature != kSignature) throw EReadError("Invalid stored data: the signature is missing");
}

void TReader::ReadListBegin() { Expect(vkListBegin); }

void TReader::ReadListEnd() { Expect(vkListEnd); }

bool TReader::EndOfList() {
  FPeeked = ReadByte();
  return FPeeked == vkListEnd;
}

std::string TReader::ReadIdent() {
  Expect(vkIdent);
  TBytes bytes(ReadByte());
  ReadBytes(bytes);
  std::string ident(bytes.begin(), bytes.end());
  if (!IsIdentifier(ident)) throw EReadError("Invalid stored data: an identifier holds an illegal character");
  return ident;
}

Integer TReader::ReadInteger() {
  FPeeked = ReadByte();
  if (FPeeked == vkInt64) ThrowWrongKind(vkInt32, vkInt64);
  return static_cast<Integer>(ReadInt64());
}

std::int64_t TReader::ReadInt64() {
  const std::uint8_t kind = ReadByte();
  const std::size_t size = IntegerSize(kind);
  if (size == 0) ThrowWrongKind(vkInt32, kind);
  std::array<std::uint8_t, 8> bytes{};
  ReadBytes({bytes.data(), size});
  const std::size_t unusedBits = 64 - 8 * size;
  return static_cast<std::int64_t>(LoadLittleEndian(bytes.data(), size) << unusedBits) >> unusedBits;
}

std::size_t TReader::ReadCount() {
  const Integer count = ReadInteger();
  if (count < 0) throw EReadError(Text("Invalid stored data: the count ", count, " is negative"));
  return static_cast<std::size_t>(count);
}

Real TReader::ReadFloat() {
  Expect(vkFloat);
  std::array<std::uint8_t, kFloatPayload> bytes{};
  ReadBytes(bytes);
  return DecodeFloatPayload(bytes.data());
}

std::vector<Real> TReader::ReadFloats(std::uint64_t ACount) {
  std::array<std::uint8_t, 4096> buffer;
  std::vector<Real> values;
  while (values.size() < ACount) {
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(ACount - values.size(), buffer.size() / kFloatSize));
    ReadBytes({buffer.data(), count * kFloatSize});
    values.resize(values.size() + count);
    const std::uint8_t* bytes = buffer.data();
    for (Real& value : std::span(values).last(count)) {
      if (bytes[0] != vkFloat) ThrowWrongKind(vkFloat, bytes[0]);
      value = DecodeFloatPayload(bytes + 1);
      bytes += kFloatSize;
    }
  }
  values.shrink_to_fit();
  return values;
}

std::vector<Real> TReader::ReadFloatList() {
  std::vector<Real> values;
  ReadListBegin();
  while (!EndOfList()) values.push_back(ReadFloat());
  ReadListEnd();
  return values;
}

std::vector<Real> TReader::ReadFloatList(std::uint64_t ACount) {
  ReadListBegin();
  std::vector<Real> values = ReadFloats(ACount);
  ReadListEnd();
  return values;
}

TBytes TReader::ReadRawValue() {
  TBytes bytes;
  const auto take = [&](std::size_t ACount) {
    bytes.resize(bytes.size() + ACount);
    ReadBytes(std::span(bytes).last(ACount));
    return bytes.back();
  };
  std::size_t openLists = 0;
  do {
    const std::uint8_t kind = take(1);
    if (kind == vkListBegin) {
      ++openLists;
    } else if (kind == vkListEnd && openLists > 0) {
      --openLists;
    } else if (kind == vkIdent) {
      take(take(1));
    } else if (kind == vkFloat || IntegerSize(kind) > 0) {
      take(kind == vkFloat ? kFloatPayload : IntegerSize(kind));
    } else {
      throw EReadError(Text("Invalid stored data: expected a value, found ", KindName(kind)));
    }
  } while (openLists > 0);
  return bytes;
}

void TReader::ReadBytes(std::span<std::uint8_t> ABuffer) {
  if (FPeeked && !ABuffer.empty()) {
    ABuffer.front() = *FPeeked;
    FPeeked.reset();
    ABuffer = ABuffer.subspan(1);
  }
  if (!ABuffer.empty() && FStream.Read(ABuffer) != ABuffer.size()) {
    throw EReadError("Invalid stored data: the stream ends too early");
  }
}

std::uint8_t TReader::ReadByte() {
  std::uint8_t byte = 0;
  ReadBytes({&byte, 1});
  return byte;
}

void TReader::Expect(std::uint8_t AKind) {
  if (const std::uint8_t found = ReadByte(); found != AKind) ThrowWrongKind(AKind, found);
}

}  // namespace zerith
