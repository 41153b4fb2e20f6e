#pragma once

#include <string>
#include <vector>

#include "platform/framework/Component.h"
#include "platform/framework/Event.h"
#include "platform/framework/List.h"
#include "platform/tethra/Lock.h"
#include "platform/tethra/Operation.h"

namespace zerith {

/// A connection that cannot be made, or wiring that leads round in a loop.
class TETHRA_EXPORT EPFPinError : public Exception {
  using Exception::Exception;
};

/// What every pin has: an owner, a lock and the stream types that it carries.
class TETHRA_EXPORT TPFBasicPin : public TObject {
 public:
  /// The component that the pin belongs to; null for a pin that an application holds by itself.
  TComponent* Owner() const { return FOwner; }

  /// Makes the pin carry a stream type, whose operations go to AHandler. Add the types before connecting.
  void AddType(const TGUID& AType, TPFNotifyHandler AHandler = {});

  bool Supports(const TGUID& AType) const { return Find(AType) != nullptr; }

 protected:
  struct TCarriedType {
    TGUID Type;
    TEventField<TPFNotifyHandler> Handler;
  };

  /// Without AOwnerLock the pin makes a lock of its own.
  TPFBasicPin(TComponent* AOwner, Ref<IPFLock> AOwnerLock);

  const TCarriedType* Find(const TGUID& AType) const;

  /// The class and the stream types, for an error message.
  std::string Description() const;

  TComponent* FOwner;
  Ref<IPFLock> FLock;
  std::vector<TCarriedType> FTypes;
};

/// One end of any number of connections, each between a source pin and a sink pin.
///
/// Operations are delivered at once, in the sender's thread, with no lock held; what a handler throws passes to the
/// sender. A handler may connect, disconnect or destroy any pin, its own included. Other threads may send while one
/// rewires, but a pin must not be destroyed while another thread uses it or a pin connected to it, nor while a send
/// that began before its disconnection is still under way.
class TETHRA_EXPORT TPFPin : public TPFBasicPin {
 public:
  ~TPFPin() override;

  /// Connects a source and a sink, whichever of them this is, through a registered converter if they share no stream
  /// type. Sends nothing, and does nothing if they are connected already. Throws EPFPinError, naming both pins'
  /// types, when they do not fit.
  void Connect(TPFPin& AOther);

  /// Drops every connection. A delivery under way in this thread does not reach a pin that has been disconnected, but
  /// one in another thread still may: Disconnect does not wait for it. So destroy a sink in the thread that sends to
  /// it, or disconnect it and then wait until every send that had begun has returned.
  void Disconnect();

  /// Drops the connection to AOther, which may be the sender that a handler was given.
  void Disconnect(TPFPin& AOther);

  bool IsConnectedTo(const TPFPin& AOther) const;

  /// Delivers the operation to every connected pin, in the order of connection, and returns all their states.
  /// Throws EPFPinError when more than 128 deliveries are nested in this thread, as a wiring loop makes them.
  TPFNotifyStates Notify(Ref<IPFNotifyOperation> AOperation);

 protected:
  using TPFBasicPin::TPFBasicPin;

 private:
  struct TConnection;
  struct TLink;
  using TLinks = std::vector<TLink>;

  static void Join(TPFPin& ASource, TPFPin& ASink);
  static void Link(const Ref<TConnection>& AConnection, TPFPin& AUpstream, TPFPin& ADownstream);
  static void Close(TConnection& AConnection);

  const TGUID* TypeSharedWith(const TPFPin& AOther) const;
  Ref<TConnection> ConnectionTo(const TPFPin& AOther) const;
  Ref<const TLinks> Links() const;
  template <class TEdit>
  void EditLinks(TEdit AEdit);

  // Replaced, never changed, so that a delivery can go on with the list that it started with.
  Ref<const TLinks> FLinks;
};

class TETHRA_EXPORT TPFSinkPin : public TPFPin {
 protected:
  using TPFPin::TPFPin;
};

/// The sink pins of the same component whose data drive a source pin.
class TPFFunctionSinkPinList : public TReferenceList<TPFSinkPin> {
 public:
  void Add(TPFSinkPin& APin) { FItems.push_back(&APin); }
};

class TETHRA_EXPORT TPFSourcePin : public TPFPin {
 public:
  TPFFunctionSinkPinList& FunctionSinks() { return FFunctionSinks; }

 protected:
  /// AInputOwnerLock stands in for AOwnerLock when that is empty.
  TPFSourcePin(TComponent* AOwner, const Ref<IPFLock>& AOwnerLock, const Ref<IPFLock>& AInputOwnerLock)
      : TPFPin(AOwner, AOwnerLock ? AOwnerLock : AInputOwnerLock) {}

 private:
  TPFFunctionSinkPinList FFunctionSinks;
};

}  // namespace zerith
