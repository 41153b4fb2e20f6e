#include "platform/framework/Filer.h"

#include <bit>
#include <random>

#include "platform/framework/Extended.h"
#include "tests/support/Expect.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

TBytes BytesOf(const TStoredValue& AValue) {
  TMemoryStream stream;
  TWriter writer(stream);
  AValue.Write(writer);
  return stream.Bytes();
}

template <class TRead>
auto ReadFrom(const TBytes& ABytes, TRead ARead) {
  TMemoryStream stream(ABytes);
  TReader reader(stream);
  return std::invoke(ARead, reader);
}

TEST(Filer, IntegersTakeTheSmallestForm) {
  const std::pair<int, TBytes> cases[] = {{5, {2, 5}},
                                          {-1, {2, 0xFF}},
                                          {127, {2, 0x7F}},
                                          {-128, {2, 0x80}},
                                          {128, {3, 0x80, 0}},
                                          {-129, {3, 0x7F, 0xFF}},
                                          {32767, {3, 0xFF, 0x7F}},
                                          {32768, {4, 0, 0x80, 0, 0}},
                                          {std::numeric_limits<int>::min(), {4, 0, 0, 0, 0x80}}};
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(BytesOf(value), bytes);
    EXPECT_EQ(ReadFrom(bytes, &TReader::ReadInteger), value);
  }

  TMemoryStream stream;
  TWriter(stream).WriteInteger(std::int64_t{1} << 31);
  EXPECT_THAT(stream.Bytes(), ElementsAre(0x13, 0, 0, 0, 0x80, 0, 0, 0, 0));
  EXPECT_THROW(ReadFrom(stream.Bytes(), &TReader::ReadInteger), EReadError);
}

TEST(Filer, FloatsAreWrittenInTheExtendedForm) {
  const std::pair<Real, TBytes> cases[] = {{1.0, {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
                                           {-2.0, {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
                                           {0.1, {5, 0, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
                                           {5e-324, {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B}},
                                           {-0.0, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
                                           {kInfinity, {5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}}};
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(BytesOf(value), bytes) << value;
    EXPECT_EQ(ReadFrom(bytes, &TReader::ReadFloat), value);
  }
}

TEST(Filer, EveryKindOfBitPatternComesBack) {
  std::mt19937_64 random(1);
  std::vector<std::uint64_t> patterns;
  for (std::uint64_t signAndExponent = 0; signAndExponent < 4096; ++signAndExponent) {
    for (int bit = 0; bit <= 52; bit += signAndExponent % 2048 == 0 ? 1 : 13) {
      patterns.push_back(signAndExponent << 52 | (random() >> 12 | std::uint64_t{1} << 51) >> bit);
    }
  }
  std::vector<Real> values;
  for (const std::uint64_t bits : patterns) values.push_back(std::bit_cast<Real>(bits));

  TMemoryStream stream;
  TWriter(stream).WriteFloatList(values);
  stream.SetPosition(0);
  values = TReader(stream).ReadFloatList(values.size());

  for (std::size_t i = 0; i < patterns.size(); ++i) ASSERT_EQ(std::bit_cast<std::uint64_t>(values[i]), patterns[i]);
}

TEST(Filer, NarrowingRoundsToNearestEven) {
  constexpr std::uint64_t kOne = std::uint64_t{1} << 63;
  const std::pair<TExtended, Real> cases[] = {
      {{0x3FFF, kOne + 0x400}, 1.0},             // a tie, down to even
      {{0x3FFF, kOne + 0x401}, 1 + 0x1p-52},     // just above it
      {{0x3FFF, kOne + 0xC00}, 1 + 0x1p-51},     // a tie, up to even
      {{0x3FFF, ~std::uint64_t{0}}, 2.0},        // a carry into the exponent
      {{0x43FE, ~std::uint64_t{0}}, kInfinity},  // and out of the range
      {{0xFFFE, kOne}, -kInfinity},
      {{0x3BCC, kOne}, 0.0},  // half of the smallest real
      {{0x3BCC, kOne + 1}, 5e-324},
      {{0x0000, 1}, 0.0},
      {{0x4000, kOne >> 1}, 1.0},  // not normalised
  };
  for (const auto& [wide, narrow] : cases) EXPECT_EQ(wide.Narrow(), narrow) << wide.Significand();
  EXPECT_THAT(TExtended(0x7FFF, kOne + 1).Narrow(), testing::IsNan());
}

TEST(Filer, RefusesWhatWasNotWritten) {
  EXPECT_THROW_WITH(ReadFrom(BytesOf(1), &TReader::ReadFloat), EReadError, "expected a float, found an integer");
  EXPECT_THROW(ReadFrom(BytesOf(1.0), &TReader::ReadInteger), EReadError);
  EXPECT_THROW(ReadFrom(BytesOf(-1), &TReader::ReadCount), EReadError);
  EXPECT_THROW(ReadFrom({'T', 'P', 'F', '1'}, &TReader::ReadSignature), EReadError);
  EXPECT_THROW(ReadFrom({7, 2, 'a', '\n'}, &TReader::ReadIdent), EReadError);
  EXPECT_THROW(ReadFrom({}, &TReader::EndOfList), EReadError);
  // A count that the data do not bear out must fail by reading, not by allocating.
  EXPECT_THROW(ReadFrom(BytesOf(1.0), [](TReader& AReader) { AReader.ReadFloats(std::uint64_t{1} << 62); }),
               EReadError);
  EXPECT_THROW(BytesOf("no name"), EWriteError);
}

}  // namespace
}  // namespace zerith
