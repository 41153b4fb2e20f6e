#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/framework/Filer.h"
#include "platform/framework/Form.h"

namespace zerith {

/// A filer value spelled out in a test: an int, a double, an identifier, or a List of further values.
class TStoredValue {
 public:
  TStoredValue(int AValue) : Write([=](TWriter& AWriter) { AWriter.WriteInteger(AValue); }) {}
  TStoredValue(double AValue) : Write([=](TWriter& AWriter) { AWriter.WriteFloat(AValue); }) {}
  TStoredValue(const char* AIdent) : Write([=](TWriter& AWriter) { AWriter.WriteIdent(AIdent); }) {}
  explicit TStoredValue(std::vector<TStoredValue> AItems)
      : Write([items = std::move(AItems)](TWriter& AWriter) {
          AWriter.WriteListBegin();
          for (const TStoredValue& item : items) item.Write(AWriter);
          AWriter.WriteListEnd();
        }) {}

  std::function<void(TWriter&)> Write;
};

template <class... TItems>
TStoredValue List(const TItems&... AItems) {
  std::vector<TStoredValue> items;
  (items.emplace_back(AItems), ...);
  return TStoredValue(std::move(items));
}

/// The bytes of a stream that holds the signature and these values.
template <class... TValues>
TBytes Stored(const TValues&... AValues) {
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteSignature();
  (TStoredValue(AValues).Write(writer), ...);
  return stream.Bytes();
}

template <class TModel>
TBytes Saved(const TModel& AModel) {
  TMemoryStream stream;
  AModel.SaveToStream(stream);
  return stream.Bytes();
}

template <class TModel>
void Load(TModel& AModel, TBytes ABytes) {
  TMemoryStream stream(std::move(ABytes));
  AModel.LoadFromStream(stream);
}

inline TBytes FormOf(TComponent& ARoot) {
  TMemoryStream stream;
  WriteForm(stream, ARoot);
  return stream.Bytes();
}

inline void LoadForm(TComponent& ARoot, TBytes ABytes, std::uint64_t AAllowance = kDefaultFormAllowance) {
  TMemoryStream stream(std::move(ABytes));
  ReadForm(stream, ARoot, AAllowance);
}

inline TBytes Truncated(const TBytes& ABytes, std::size_t ASize) { return {ABytes.data(), ABytes.data() + ASize}; }

}  // namespace zerith
