#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "classifiers/resources/Bitmap.h"
#include "platform/framework/Resources.h"

namespace zerith {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using TBytes = std::span<const std::uint8_t>;

constexpr std::array kClasses = {"TZRTRAININGDATA",  "TZRSELFORGANIZINGMAP",          "TZRNEURON",
                                 "TZRNEURALNETWORK", "TZRNEURALNETWORKBACKPROPTRAIN", "TZRNEURALNETWORKRPROPTRAIN",
                                 "TZRNAIVEBAYES",    "TZRKNEARESTNEIGHBOR",           "TZRRADIALBASISFUNCTIONNETWORK"};

struct TSize {
  const char* Suffix;
  std::uint32_t Side;
  std::uint32_t Bytes;
};
constexpr std::array<TSize, 3> kSizes = {{{"16", 16, 232}, {"", 24, 392}, {"32", 32, 616}}};

/// The bytes as little-endian 32-bit words.
std::vector<std::uint32_t> Words(TBytes ABytes) {
  std::vector<std::uint32_t> words(ABytes.size() / 4);
  for (std::size_t i = 0; i < ABytes.size(); ++i) words[i / 4] |= std::uint32_t{ABytes[i]} << (i % 4 * 8);
  return words;
}

void ExpectFormat(const TResource& AResource, const TSize& ASize) {
  constexpr std::uint32_t kOnePlaneOfFourBits = 0x0004'0001;
  EXPECT_EQ(AResource.Language, 0x0409);
  ASSERT_EQ(AResource.Bytes.size(), ASize.Bytes);
  EXPECT_THAT(Words(AResource.Bytes.first(40)),
              ElementsAre(40, ASize.Side, ASize.Side, kOnePlaneOfFourBits, 0, ASize.Bytes - 104, 0, 0, 16, 0));
  EXPECT_THAT(Words(AResource.Bytes.subspan(40, 64)),
              ElementsAre(0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080, 0xC0C0C0,
                          0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF));
}

TEST(PaletteBitmaps, EveryComponentHasThreeOfItsOwnInTheDesignersFormat) {
  std::set<std::string> pictures;
  for (const std::string className : kClasses) {
    for (const TSize& size : kSizes) {
      const std::string name = className + size.Suffix;
      SCOPED_TRACE(name);
      const auto resource = LookUpResource(name);
      ASSERT_TRUE(resource);
      ExpectFormat(*resource, size);
      EXPECT_TRUE(pictures.emplace(resource->Bytes.begin(), resource->Bytes.end()).second) << "repeats a picture";
    }
  }
}

TEST(PaletteBitmaps, OtherNamesAreNotFound) {
  for (const char* name : {"", "TZRNEURAL", "TZRNEURON24"}) EXPECT_FALSE(LookUpResource(name)) << name;
}

TEST(PaletteBitmaps, RowsArePaddedAndStoredBottomUpWithTheLeftPixelInTheHighNibble) {
  constexpr auto kBitmap = bitmap::Encode<3>(R"(
    r g y
    . + -
    R C #
)");
  EXPECT_THAT(std::vector(kBitmap.begin() + 104, kBitmap.end()),
              ElementsAreArray({0x9E, 0xF0, 0, 0, 0x47, 0x80, 0, 0, 0x12, 0x30, 0, 0}));
}

TEST(Resources, AreKnownOnlyWhileTheirRegistrationLives) {
  constexpr std::array<std::uint8_t, 2> kBytes = {1, 2};
  const std::array<TResource, 2> table = {{{"GUEST", kBytes}, {"TZRNEURON", kBytes}}};
  {
    const TResourceRegistration registration(table);
    EXPECT_EQ(LookUpResource("GUEST").value().Bytes.data(), kBytes.data());
    EXPECT_EQ(LookUpResource("TZRNEURON").value().Bytes.size(), 392U) << "the earlier namesake wins";
  }
  EXPECT_FALSE(LookUpResource("GUEST"));
  EXPECT_TRUE(LookUpResource("TZRNEURON"));
}

}  // namespace
}  // namespace zerith
