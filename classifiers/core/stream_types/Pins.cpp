#include "classifiers/core/stream_types/Pins.h"

#include "platform/tethra/StreamRegistry.h"

namespace zerith {
namespace {

/// Lets a source of real buffers feed a features sink.
class TDRPFRealToRealFeaturesFormatConverter final : public TPFFormatConverter {
 public:
  TDRPFRealToRealFeaturesFormatConverter() {
    using TSelf = TDRPFRealToRealFeaturesFormatConverter;
    auto output = TPFZRRealFeaturesSourcePin::CreateLock(this, nullptr, nullptr,
                                                         std::bind_front(&TSelf::SourceOperationEvent, this));
    auto input =
        std::make_unique<TDRPFRealSinkPin>(this, nullptr, std::bind_front(&TSelf::InputDispatchOperation, this));
    AdoptPins(std::move(input), std::move(output));
  }

 private:
  TPFNotifyStates InputDispatchOperation(TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>& AOperation,
                                         TPFNotifyStates) {
    auto copy = CopySuppliedBuffer(*AOperation);
    return OutputPin().Notify(copy ? TPFSuppliedBufferOperation::Create(std::move(copy)) : AOperation);
  }
};

[[maybe_unused]] const bool GRegistered = [] {
  PFRegisterStream(IPFZRRealFeaturesStream::GUID, "Real features");
  PFRegisterTypeConverter(IPFDRRealBufferStream::GUID, IPFZRRealFeaturesStream::GUID,
                          []() -> std::unique_ptr<TPFFormatConverter> {
                            return std::make_unique<TDRPFRealToRealFeaturesFormatConverter>();
                          });
  return true;
}();

}  // namespace

// Defined here so that a program with no more than a features pin still links the package, and gets the registrations.
TPFZRRealFeaturesSourcePin::~TPFZRRealFeaturesSourcePin() = default;
TPFZRRealFeaturesSinkPin::~TPFZRRealFeaturesSinkPin() = default;

}  // namespace zerith
