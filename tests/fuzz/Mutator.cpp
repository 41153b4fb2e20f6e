// A change to single bytes mostly breaks the stored format, and the input is refused before a model sees it. So half
// of the mutations take whole values and drop them, repeat them, or put others in their place.

#include <algorithm>
#include <random>

#include "platform/framework/Filer.h"
#include "tests/fuzz/Target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* AData, std::size_t ASize, std::size_t AMaxSize);

namespace zerith::fuzz {
namespace {

using TRandom = std::minstd_rand;

constexpr std::size_t kSignatureSize = 4;
constexpr std::uint8_t kListEnd = 0;
constexpr std::uint8_t kListBegin = 1;

/// Where the values begin, at any depth, as far as the input is sound.
std::vector<std::size_t> ValuePositions(const TBytes& AInput) {
  std::vector<std::size_t> positions;
  TMemoryStream stream(AInput);
  TReader reader(stream);
  for (std::size_t position = kSignatureSize; position < AInput.size();) {
    const std::uint8_t kind = AInput[position];
    if (kind != kListEnd) positions.push_back(position);
    stream.SetPosition(position);
    if (kind == kListBegin || kind == kListEnd) {
      ++position;
    } else if (Refuses<EReadError>([&] { position += reader.ReadRawValue().size(); })) {
      break;
    }
  }
  return positions;
}

/// The bytes of up to ACount values in a row. Two of them can be a property's name and its value.
TBytes ValuesAt(const TBytes& AInput, std::size_t APosition, std::size_t ACount) {
  TMemoryStream stream(AInput);
  stream.SetPosition(APosition);
  TReader reader(stream);
  TMemoryStream values;
  while (ACount-- > 0 && !Refuses<EReadError>([&] { values.Write(reader.ReadRawValue()); })) continue;
  return values.Bytes();
}

/// A power of two of up to 33 bits or a neighbour of one, now and then negative.
TBytes EdgeInteger(TRandom& ARandom) {
  std::int64_t value = std::int64_t{1} << ARandom() % 33;
  value += static_cast<std::int64_t>(ARandom() % 3) - 1;
  TMemoryStream stream;
  TWriter(stream).WriteInteger(ARandom() % 8 == 0 ? -value : value);
  return stream.Bytes();
}

TBytes WithValuesChanged(TBytes AInput, TRandom& ARandom) {
  const auto positions = ValuePositions(AInput);
  if (positions.empty()) return AInput;
  const auto anyPosition = [&] { return positions[ARandom() % positions.size()]; };
  const std::size_t position = anyPosition();
  const TBytes removed = ValuesAt(AInput, position, ARandom() % 3);
  const std::size_t source = ARandom() % 2 == 0 ? position : anyPosition();
  const TBytes added = ARandom() % 2 == 0 ? EdgeInteger(ARandom) : ValuesAt(AInput, source, ARandom() % 3);

  const auto place = AInput.begin() + static_cast<std::ptrdiff_t>(position);
  AInput.insert(AInput.erase(place, place + std::ssize(removed)), added.begin(), added.end());
  return AInput;
}

}  // namespace
}  // namespace zerith::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* AData, std::size_t ASize, std::size_t AMaxSize,
                                               unsigned ASeed) {
  zerith::fuzz::TRandom random(ASeed);
  if (random() % 2 == 0) return LLVMFuzzerMutate(AData, ASize, AMaxSize);
  const zerith::TBytes changed = zerith::fuzz::WithValuesChanged({AData, AData + ASize}, random);
  const std::size_t size = std::min(changed.size(), AMaxSize);
  std::copy_n(changed.begin(), size, AData);
  return size;
}
