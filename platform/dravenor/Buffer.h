#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/dravenor/Export.h"
#include "platform/framework/Interface.h"
#include "platform/framework/List.h"

namespace zerith {

// Data are not guarded: several threads may share them only for reading. An index outside them throws EListError,
// and an empty reference given for them throws EArgumentException.

/// Anything that a signal pin can carry.
class DRAVENOR_EXPORT IDRData : public IInterface {
 public:
  static constexpr TGUID GUID{"{4F72A9C6-D815-4E0B-97A3-B06E28D5F14C}"};

  /// The implementing object.
  virtual TObject& GetInstance() = 0;

  /// A new object with the same content that shares nothing with this one.
  virtual Ref<IDRData> MakeCopy() const = 0;
};

/// A vector of reals.
class DRAVENOR_EXPORT IDRRealBuffer : public IDRData {
 public:
  static constexpr TGUID GUID{"{032C61EC-364E-4739-A2FE-E7DA0BA64939}"};

  /// The raw data, valid until the size changes.
  virtual std::span<Real> Values() = 0;
  virtual std::span<const Real> Values() const = 0;

  /// Values that are new, or not kept, are 0.0.
  virtual void SetSize(Cardinal ASize, bool AKeepValues = true) = 0;

  Cardinal Size() const { return static_cast<Cardinal>(Values().size()); }
  Cardinal GetSize() const { return Size(); }

  Real Items(std::int64_t AIndex) const { return Values()[CheckedIndex(AIndex, Size())]; }
  Real GetItem(std::int64_t AIndex) const { return Items(AIndex); }
  void SetItem(std::int64_t AIndex, Real AValue) { Values()[CheckedIndex(AIndex, Size())] = AValue; }
};

/// Every Create makes a new buffer with values of its own.
class DRAVENOR_EXPORT TDRRealBuffer : public TObject, public IDRRealBuffer {
 public:
  explicit TDRRealBuffer(std::vector<Real> AValues) : FValues(std::move(AValues)) {}

  /// ASize zeros.
  static Ref<IDRRealBuffer> Create(Cardinal ASize);
  static Ref<IDRRealBuffer> Create(Real AValue, Cardinal ASize);
  static Ref<IDRRealBuffer> Create(std::initializer_list<Real> AValues);
  static Ref<IDRRealBuffer> Create(std::span<const Real> AValues);

  /// A template only so that Create(0, 3) means three zeros.
  template <std::same_as<Real> T>
  static Ref<IDRRealBuffer> Create(const T* AValues, Cardinal ACount) {
    return Create(std::span(AValues, ACount));
  }

  /// A copy of a real buffer. Throws EIntfCastError for other data.
  static Ref<IDRRealBuffer> Create(const Ref<IDRData>& AData);

  TObject& GetInstance() override { return *this; }
  Ref<IDRData> MakeCopy() const override { return Create(Values()); }
  std::span<Real> Values() override { return FValues; }
  std::span<const Real> Values() const override { return FValues; }
  void SetSize(Cardinal ASize, bool AKeepValues = true) override;

 private:
  std::vector<Real> FValues;
};

/// An ordered list of real buffers.
class DRAVENOR_EXPORT IDRRealBufferArray : public IDRData {
 public:
  static constexpr TGUID GUID{"{7917F92D-A6A1-4209-9491-F36F589B1006}"};

  /// The buffers themselves, none of them an empty reference; valid until the next Append.
  virtual std::span<const Ref<IDRRealBuffer>> Buffers() const = 0;

  /// Keeps the buffer itself, not a copy.
  virtual void Append(Ref<IDRRealBuffer> ABuffer) = 0;

  Integer Count() const { return static_cast<Integer>(Buffers().size()); }
  Integer GetCount() const { return Count(); }
  Ref<IDRRealBuffer> Items(Integer AIndex) const { return Buffers()[CheckedIndex(AIndex, Buffers().size())]; }
  Ref<IDRRealBuffer> GetItem(Integer AIndex) const { return Items(AIndex); }

  auto begin() const { return Buffers().begin(); }
  auto end() const { return Buffers().end(); }
};

class DRAVENOR_EXPORT TDRRealBufferList : public TObject, public IDRRealBufferArray {
 public:
  /// A list of the given buffers themselves.
  static Ref<TDRRealBufferList> Create(std::span<const Ref<IDRRealBuffer>> ABuffers = {});
  static Ref<TDRRealBufferList> Create(std::initializer_list<Ref<IDRRealBuffer>> ABuffers);

  /// A list of copies of the given buffers.
  static Ref<TDRRealBufferList> CreateCopy(std::span<const Ref<IDRRealBuffer>> ABuffers);

  TObject& GetInstance() override { return *this; }
  Ref<IDRData> MakeCopy() const override { return CreateCopy(FBuffers); }
  std::span<const Ref<IDRRealBuffer>> Buffers() const override { return FBuffers; }
  void Append(Ref<IDRRealBuffer> ABuffer) override;

 private:
  std::vector<Ref<IDRRealBuffer>> FBuffers;
};

}  // namespace zerith
