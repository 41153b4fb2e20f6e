#pragma once

#include "classifiers/Export.h"
#include "platform/dravenor/Buffer.h"
#include "platform/tethra/Operation.h"

namespace zerith {

// Samples are not guarded: several threads may share them only for reading. An index outside an array throws
// EListError, and an empty reference throws EArgumentException.

/// One training sample: a feature vector and its response, a class label or a target.
class ZERITH_EXPORT IZRTrainingDataItem : public IDRData {
 public:
  static constexpr TGUID GUID{"{EDD1BDF1-E4F9-4DFF-8A44-0AEF115B6801}"};

  /// The sample's buffer itself.
  virtual Ref<IDRRealBuffer> GetFeatures() const = 0;

  /// Keeps the given buffer itself.
  virtual void SetFeatures(Ref<IDRRealBuffer> AFeatures) = 0;

  virtual Real GetRespose() const = 0;
  virtual void SetRespose(Real AResponse) = 0;
};

class ZERITH_EXPORT TZRTrainingDataItem : public TObject, public IZRTrainingDataItem {
 public:
  /// The sample holds a copy of the features, however it is made.
  TZRTrainingDataItem(const Ref<IDRRealBuffer>& AFeatures, Real AResponse);
  static Ref<TZRTrainingDataItem> CreateData(const Ref<IDRRealBuffer>& AFeatures, Real AResponse);
  static Ref<TZRTrainingDataItem> CreateCopy(const Ref<IZRTrainingDataItem>& AData);

  TObject& GetInstance() override { return *this; }
  Ref<IDRData> MakeCopy() const override { return CreateData(FFeatures, FRespose); }
  Ref<IDRRealBuffer> GetFeatures() const override { return FFeatures; }
  void SetFeatures(Ref<IDRRealBuffer> AFeatures) override;
  Real GetRespose() const override { return FRespose; }
  void SetRespose(Real AResponse) override { FRespose = AResponse; }

 protected:
  Ref<IDRRealBuffer> FFeatures;
  Real FRespose;
};

/// An ordered list of samples, whose feature vectors may differ in size.
class ZERITH_EXPORT IZRTrainingDataArray : public IDRData {
 public:
  static constexpr TGUID GUID{"{D32DF05E-D35A-4ADC-855A-C163E904A7A3}"};

  virtual Integer GetCount() const = 0;

  /// The sample itself.
  virtual Ref<IZRTrainingDataItem> GetItem(Integer AIndex) const = 0;

  /// Keeps the given sample itself.
  virtual void SetItem(Integer AIndex, Ref<IZRTrainingDataItem> AItem) = 0;

  /// A new list of copies of all feature vectors.
  virtual Ref<IDRRealBufferArray> GetFeatures() const = 0;

  /// A new buffer of all responses.
  virtual Ref<IDRRealBuffer> GetResposes() const = 0;

  /// Appends the given sample itself.
  virtual void Add(Ref<IZRTrainingDataItem> AItem) = 0;

  /// Appends a new sample with a copy of the features.
  virtual void Add(const Ref<IDRRealBuffer>& AFeatures, Real AResponse) = 0;

  Integer Count() const { return GetCount(); }
  Ref<IZRTrainingDataItem> Items(Integer AIndex) const { return GetItem(AIndex); }

  TIndexPosition<const IZRTrainingDataArray> begin() const { return {this, 0}; }
  TIndexPosition<const IZRTrainingDataArray> end() const { return {this, GetCount()}; }
};

class ZERITH_EXPORT TZRTrainingDataArray : public TObject, public IZRTrainingDataArray {
 public:
  static Ref<TZRTrainingDataArray> Create();

  /// Shares no sample and no buffer with AData.
  static Ref<TZRTrainingDataArray> CreateCopy(const Ref<IZRTrainingDataArray>& AData);

  TObject& GetInstance() override { return *this; }
  Ref<IDRData> MakeCopy() const override;
  Integer GetCount() const override { return static_cast<Integer>(FList.size()); }
  Ref<IZRTrainingDataItem> GetItem(Integer AIndex) const override;
  void SetItem(Integer AIndex, Ref<IZRTrainingDataItem> AItem) override;
  Ref<IDRRealBufferArray> GetFeatures() const override;
  Ref<IDRRealBuffer> GetResposes() const override;
  void Add(Ref<IZRTrainingDataItem> AItem) override;
  void Add(const Ref<IDRRealBuffer>& AFeatures, Real AResponse) override;

 protected:
  std::vector<Ref<IZRTrainingDataItem>> FList;
};

/// The operation of the training stream.
class ZERITH_EXPORT TPFZRTrainingDataOperation : public TPFSuppliedOperation {
 public:
  TPFZRTrainingDataOperation(const Ref<IZRTrainingDataArray>& AData, bool AUpdate);
  static Ref<TPFZRTrainingDataOperation> Create(const Ref<IZRTrainingDataArray>& AData, bool AUpdate);

  /// A deep copy of the array that the operation was made from.
  Ref<IZRTrainingDataArray> Data;

  /// True for further lessons, false for a fresh start.
  bool Update;
};

}  // namespace zerith
