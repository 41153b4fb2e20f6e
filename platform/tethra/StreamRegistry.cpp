#include "platform/tethra/StreamRegistry.h"

#include <mutex>
#include <optional>
#include <utility>

#include "platform/framework/NeverDestroyed.h"

namespace zerith {
namespace {

template <class TKey, class TValue>
class TRegistry {
 public:
  void Add(const TKey& AKey, TValue AValue) {
    const std::scoped_lock guard(FMutex);
    FEntries.Value.emplace_back(AKey, std::move(AValue));
  }

  std::optional<TValue> Find(const TKey& AKey) {
    const std::scoped_lock guard(FMutex);
    const auto place = std::ranges::find(FEntries.Value, AKey, &std::pair<TKey, TValue>::first);
    return place == FEntries.Value.end() ? std::nullopt : std::optional(place->second);
  }

 private:
  std::mutex FMutex;
  TNeverDestroyed<std::vector<std::pair<TKey, TValue>>> FEntries;
};

constinit TRegistry<TGUID, std::string> GNames;
constinit TRegistry<std::pair<TGUID, TGUID>, TPFFormatConverterClass> GConverters;

}  // namespace

void PFRegisterStream(const TGUID& AType, std::string_view AName) { GNames.Add(AType, std::string(AName)); }

std::string PFStreamName(const TGUID& AType) { return GNames.Find(AType).value_or(AType.ToString()); }

void PFRegisterTypeConverter(const TGUID& AFrom, const TGUID& ATo, TPFFormatConverterClass AClass) {
  GConverters.Add({AFrom, ATo}, AClass);
}

std::unique_ptr<TPFFormatConverter> PFCreateConverter(const TGUID& AFrom, const TGUID& ATo) {
  const TPFFormatConverterClass create = GConverters.Find({AFrom, ATo}).value_or(nullptr);
  if (!create) return nullptr;
  auto converter = create();
  if (!converter->InputPin().Supports(AFrom) || !converter->OutputPin().Supports(ATo)) {
    Fail<EPFPinError>(*converter, "its pins do not carry ", PFStreamName(AFrom), " and ", PFStreamName(ATo));
  }
  return converter;
}

}  // namespace zerith
