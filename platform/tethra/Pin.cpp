#include "platform/tethra/Pin.h"

#include <atomic>

#include "platform/tethra/FormatConverter.h"
#include "platform/tethra/StreamRegistry.h"

namespace zerith {
namespace {

// A turn through a model takes up to about 2 KiB of stack, and a loop must end well within a thread's 512 KiB.
constexpr int kMaxNestedDeliveries = 128;

thread_local int GNestedDeliveries = 0;

class TDeliveryScope {
 public:
  explicit TDeliveryScope(const TPFPin& ASender) {
    if (GNestedDeliveries == kMaxNestedDeliveries) {
      Fail<EPFPinError>(ASender, kMaxNestedDeliveries, " deliveries are nested; the pins seem to be wired in a loop");
    }
    ++GNestedDeliveries;
  }
  TDeliveryScope(const TDeliveryScope&) = delete;
  TDeliveryScope& operator=(const TDeliveryScope&) = delete;
  ~TDeliveryScope() { --GNestedDeliveries; }
};

}  // namespace

/// What Connect made. With a converter it consists of two links, one to either side of it.
struct TPFPin::TConnection {
  TPFPin* Source = nullptr;
  TPFPin* Sink = nullptr;
  std::unique_ptr<TPFFormatConverter> Converter;
  std::atomic<bool> Open = true;

  bool Joins(const TPFPin& APin) const { return Source == &APin || Sink == &APin; }
};

/// The way from a pin to one neighbour. It keeps the connection's converter alive for a delivery under way.
struct TPFPin::TLink {
  Ref<TConnection> Connection;
  TPFPin* Receiver;
  TGUID Type;
};

TPFBasicPin::TPFBasicPin(TComponent* AOwner, Ref<IPFLock> AOwnerLock)
    : FOwner(AOwner), FLock(AOwnerLock ? std::move(AOwnerLock) : std::make_shared<TPFLock<IPFLock>>()) {}

void TPFBasicPin::AddType(const TGUID& AType, TPFNotifyHandler AHandler) {
  FTypes.push_back({AType, TEventField(std::move(AHandler))});
}

const TPFBasicPin::TCarriedType* TPFBasicPin::Find(const TGUID& AType) const {
  const auto place = std::ranges::find(FTypes, AType, &TCarriedType::Type);
  return place == FTypes.end() ? nullptr : &*place;
}

std::string TPFBasicPin::Description() const {
  std::string types;
  for (const TCarriedType& carried : FTypes) types += Text(types.empty() ? "" : ", ", PFStreamName(carried.Type));
  return Text(ClassName(), " (", types, ")");
}

TPFPin::~TPFPin() { Disconnect(); }

Ref<const TPFPin::TLinks> TPFPin::Links() const {
  const auto guard = FLock->Guard();
  return FLinks;
}

template <class TEdit>
void TPFPin::EditLinks(TEdit AEdit) {
  const auto guard = FLock->Guard();
  TLinks links = FLinks ? *FLinks : TLinks();
  AEdit(links);
  FLinks = links.empty() ? nullptr : std::make_shared<const TLinks>(std::move(links));
}

const TGUID* TPFPin::TypeSharedWith(const TPFPin& AOther) const {
  for (const TCarriedType& carried : FTypes) {
    if (AOther.Supports(carried.Type)) return &carried.Type;
  }
  return nullptr;
}

void TPFPin::Connect(TPFPin& AOther) {
  const bool isSource = As<TPFSourcePin>(*this) != nullptr;
  if (isSource == (As<TPFSourcePin>(AOther) != nullptr)) {
    throw EPFPinError(Text("Cannot connect ", Description(), " to ", AOther.Description(), ": both are ",
                           isSource ? "sources" : "sinks"));
  }
  if (!IsConnectedTo(AOther)) Join(isSource ? *this : AOther, isSource ? AOther : *this);
}

void TPFPin::Join(TPFPin& ASource, TPFPin& ASink) {
  const auto connection = std::make_shared<TConnection>();
  connection->Source = &ASource;
  connection->Sink = &ASink;
  if (ASource.TypeSharedWith(ASink)) return Link(connection, ASource, ASink);

  for (const TCarriedType& from : ASource.FTypes) {
    for (const TCarriedType& to : ASink.FTypes) {
      connection->Converter = PFCreateConverter(from.Type, to.Type);
      if (!connection->Converter) continue;
      Link(connection, connection->Converter->OutputPin(), ASink);
      return Link(connection, ASource, connection->Converter->InputPin());
    }
  }
  throw EPFPinError(Text("Cannot connect ", ASource.Description(), " to ", ASink.Description(),
                         ": they share no stream type, and no converter is registered"));
}

void TPFPin::Link(const Ref<TConnection>& AConnection, TPFPin& AUpstream, TPFPin& ADownstream) {
  const TGUID type = *AUpstream.TypeSharedWith(ADownstream);
  ADownstream.EditLinks([&](TLinks& ALinks) { ALinks.push_back({AConnection, &AUpstream, type}); });
  AUpstream.EditLinks([&](TLinks& ALinks) { ALinks.push_back({AConnection, &ADownstream, type}); });
}

void TPFPin::Close(TConnection& AConnection) {
  if (!AConnection.Open.exchange(false)) return;
  const auto unlink = [&](TLinks& ALinks) {
    std::erase_if(ALinks, [&](const TLink& ALink) { return ALink.Connection.get() == &AConnection; });
  };
  AConnection.Source->EditLinks(unlink);
  AConnection.Sink->EditLinks(unlink);
  if (!AConnection.Converter) return;
  AConnection.Converter->InputPin().EditLinks(unlink);
  AConnection.Converter->OutputPin().EditLinks(unlink);
}

void TPFPin::Disconnect() {
  const auto links = Links();
  if (!links) return;
  for (const TLink& link : *links) Close(*link.Connection);
}

void TPFPin::Disconnect(TPFPin& AOther) {
  if (const auto connection = ConnectionTo(AOther)) Close(*connection);
}

bool TPFPin::IsConnectedTo(const TPFPin& AOther) const { return ConnectionTo(AOther) != nullptr; }

Ref<TPFPin::TConnection> TPFPin::ConnectionTo(const TPFPin& AOther) const {
  const auto links = Links();
  if (!links || &AOther == this) return nullptr;
  // Behind a converter, the sender that a handler is given is the converter's pin.
  const auto place = std::ranges::find_if(
      *links, [&](const TLink& ALink) { return ALink.Receiver == &AOther || ALink.Connection->Joins(AOther); });
  return place == links->end() ? nullptr : place->Connection;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may drop the caller's reference
TPFNotifyStates TPFPin::Notify(Ref<IPFNotifyOperation> AOperation) {
  Require(*this, AOperation, "the operation");
  const auto links = Links();
  if (!links) return {};

  const TDeliveryScope scope(*this);
  TPFNotifyStates states;
  // A handler that destroys this pin closes every connection, so no later step touches the pin.
  for (const TLink& link : *links) {
    if (link.Connection->Open) {
      states.Include(link.Receiver->Find(link.Type)->Handler(*this, link.Type, AOperation, states));
    }
  }
  return states;
}

}  // namespace zerith
