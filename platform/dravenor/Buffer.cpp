#include "platform/dravenor/Buffer.h"

namespace zerith {

Ref<IDRRealBuffer> TDRRealBuffer::Create(Cardinal ASize) { return Create(0.0, ASize); }

Ref<IDRRealBuffer> TDRRealBuffer::Create(Real AValue, Cardinal ASize) {
  return std::make_shared<TDRRealBuffer>(std::vector<Real>(ASize, AValue));
}

Ref<IDRRealBuffer> TDRRealBuffer::Create(std::initializer_list<Real> AValues) { return Create(std::span(AValues)); }

Ref<IDRRealBuffer> TDRRealBuffer::Create(std::span<const Real> AValues) {
  return std::make_shared<TDRRealBuffer>(std::vector<Real>(AValues.data(), AValues.data() + AValues.size()));
}

Ref<IDRRealBuffer> TDRRealBuffer::Create(const Ref<IDRData>& AData) {
  const auto* buffer = As<TDRRealBuffer>(Require("TDRRealBuffer", AData, "the data to copy"));
  return Create(buffer ? buffer->Values() : Query<const IDRRealBuffer>(AData)->Values());
}

void TDRRealBuffer::SetSize(Cardinal ASize, bool AKeepValues) {
  if (AKeepValues) {
    FValues.resize(ASize);
  } else {
    FValues = std::vector<Real>(ASize);
  }
}

Ref<TDRRealBufferList> TDRRealBufferList::Create(std::span<const Ref<IDRRealBuffer>> ABuffers) {
  auto list = std::make_shared<TDRRealBufferList>();
  for (const auto& buffer : ABuffers) list->Append(buffer);
  return list;
}

Ref<TDRRealBufferList> TDRRealBufferList::Create(std::initializer_list<Ref<IDRRealBuffer>> ABuffers) {
  return Create(std::span(ABuffers));
}

Ref<TDRRealBufferList> TDRRealBufferList::CreateCopy(std::span<const Ref<IDRRealBuffer>> ABuffers) {
  auto list = Create(ABuffers);
  for (auto& buffer : list->FBuffers) buffer = TDRRealBuffer::Create(buffer);
  return list;
}

void TDRRealBufferList::Append(Ref<IDRRealBuffer> ABuffer) {
  Require(*this, ABuffer, "a buffer");
  FBuffers.push_back(std::move(ABuffer));
}

}  // namespace zerith
