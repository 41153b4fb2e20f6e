#pragma once

#include <functional>

#include "platform/framework/Interface.h"
#include "platform/framework/Set.h"
#include "platform/tethra/Export.h"

namespace zerith {

class TPFPin;

/// What a receiver may tell the sender of an operation. The library's own receivers tell nothing.
enum TPFNotifyState : std::uint8_t { nsAccepted, nsRejected };
using TPFNotifyStates = TSet<TPFNotifyState>;

/// What travels between pins. Every receiver gets the same object and must not change it.
class TETHRA_EXPORT IPFNotifyOperation : public IInterface {
 public:
  static constexpr TGUID GUID{"{C41A7F09-3E52-4B8D-A6F1-7D20B95C4E63}"};

  /// The implementing object, by whose class a receiver recognises the operation.
  virtual TObject& GetInstance() = 0;
};

class TETHRA_EXPORT TPFNotifyOperation : public TObject, public IPFNotifyOperation {
 public:
  /// An operation that carries nothing.
  static Ref<TPFNotifyOperation> Create() { return std::make_shared<TPFNotifyOperation>(); }

  TObject& GetInstance() override { return *this; }
};

/// The base of the operations that carry data.
class TETHRA_EXPORT TPFSuppliedOperation : public TPFNotifyOperation {};

/// Receives an operation. ADataType is the stream type of the link that it came over, and AState what the receivers
/// before this one have answered.
using TPFNotifyHandler = std::function<TPFNotifyStates(
    TPFPin& ASender, const TGUID& ADataType, const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState)>;

/// The base of the stream types. A stream type is its GUID; a pin class that carries it may also implement it.
class TETHRA_EXPORT IPFBasicStream : public IInterface {
 public:
  static constexpr TGUID GUID{"{2E98D3B4-61A0-47C5-8B3E-F5C1047A9D26}"};

  /// Delivers an operation to the pin, with the parameters of TPFNotifyHandler.
  virtual TPFNotifyStates DispatchData(TPFPin& ASender, const TGUID& ADataType,
                                       const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState) = 0;
};

}  // namespace zerith
