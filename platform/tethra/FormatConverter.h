#pragma once

#include "platform/tethra/Pin.h"

namespace zerith {

/// Stands between two pins of different stream types. The connection that needs it makes and owns it.
class TETHRA_EXPORT TPFFormatConverter : public TComponent {
 public:
  TPFSinkPin& InputPin() { return *FInputPin; }
  TPFSourcePin& OutputPin() { return *FOutputPin; }

 protected:
  /// Takes both pins over. A derived constructor calls it once, with pins that it made for this owner.
  void AdoptPins(std::unique_ptr<TPFSinkPin> AInputPin, std::unique_ptr<TPFSourcePin> AOutputPin) {
    FOutputPin = std::move(AOutputPin);
    FInputPin = std::move(AInputPin);
  }

  /// The output pin's handler: passes what comes from downstream on to the source, unchanged.
  TPFNotifyStates SourceOperationEvent(TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>& AOperation,
                                       TPFNotifyStates) {
    return FInputPin->Notify(AOperation);
  }

 private:
  std::unique_ptr<TPFSourcePin> FOutputPin;
  std::unique_ptr<TPFSinkPin> FInputPin;
};

}  // namespace zerith
