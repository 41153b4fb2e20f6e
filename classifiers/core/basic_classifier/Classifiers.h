#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "classifiers/core/ZRStreamTypes.h"
#include "platform/dravenor/Component.h"
#include "platform/framework/FileStream.h"
#include "platform/framework/Filer.h"

namespace zerith {

/// Where every search for a smallest value starts: what is not below it never wins.
inline constexpr Real kZRHuge = 1.7e308;

/// The root of the classifiers: it takes feature vectors from a pin, and saves and loads the trained state.
///
/// Everything runs in the caller's thread. The lock covers only storing a setting and a pin's look at its links, so
/// calls on one instance must not overlap; separate instances are independent. An empty reference given for a buffer or
/// an array throws EArgumentException. What a handler or a pin's receiver throws passes to the caller.
class ZERITH_EXPORT TZRSimpleBasicClassifier : public TKMComponent {
 public:
  /// Every vector that arrives is classified as by a call of Predict.
  TPFZRRealFeaturesSinkPin& InputPin() { return *FInputPin; }

  /// Whether a form stores the trained state along with the settings. False at first.
  bool SaveTraining() const { return FSaveTraining; }
  void SetSaveTraining(bool AValue) { FSaveTraining = AValue; }

  /// Replaces the file with the trained state, or throws (EFCreateError, EWriteError) and leaves it as it was.
  virtual void SaveToFile(const std::filesystem::path& AFileName) const;

  /// As LoadFromStream. Throws EFOpenError for a file that cannot be opened.
  virtual void LoadFromFile(const std::filesystem::path& AFileName);

  /// Writes the class name and the trained state, every real bit for bit. Settings are left to the form.
  virtual void SaveToStream(TStream& AStream) const;

  /// Replaces the trained state and leaves the stream just behind it. Throws Exception for data saved by another
  /// class and EReadError for damaged data; the component is then exactly as it was.
  virtual void LoadFromStream(TStream& AStream);

  const TPropertyTable& PublishedProperties() const override;
  void DefineProperties(TFiler& AFiler) override;

 protected:
  explicit TZRSimpleBasicClassifier(TComponent* AOwner = nullptr);

  /// Classifies a copy of a vector that arrived on InputPin.
  virtual void IntProcess(const Ref<IDRRealBuffer>& AFeatures) = 0;

  /// Reads one list, to its very end, and checks it; only then changes the component.
  virtual void ReadTrainedData(TReader& AReader) = 0;

  /// Writes one list that holds only integers, floats and further lists.
  virtual void WriteTrainedData(TWriter& AWriter) const = 0;

  virtual void ReadSaveData(TReader& AReader) { ReadTrainedData(AReader); }
  virtual void WriteSaveData(TWriter& AWriter) const { WriteTrainedData(AWriter); }

  TPFNotifyStates DispatchOperation(TPFPin& ASender, const TGUID& ADataType, const Ref<IPFNotifyOperation>& AOperation,
                                    TPFNotifyStates AState);
  static TPFNotifyStates OutputDispatchOperation(TPFPin&, const TGUID&, const Ref<IPFNotifyOperation>&,
                                                 TPFNotifyStates) {
    return {};
  }

  /// A features source pin that InputPin drives, for a classifier that has an output vector.
  std::unique_ptr<TPFZRRealFeaturesSourcePin> MakeOutputPin();

  std::unique_ptr<TPFZRRealFeaturesSinkPin> FInputPin;
  bool FSaveTraining = false;
};

/// A classifier that sends the class of each prediction on a pin.
class ZERITH_EXPORT TZRBasicClassifier : public TZRSimpleBasicClassifier {
 public:
  TPFRealSourcePin& ClassOutputPin() { return *FClassOutputPin; }

 protected:
  explicit TZRBasicClassifier(TComponent* AOwner = nullptr);

  /// Makes a prediction known: raises the event, then, if there is a class, sends it and after it the output vector.
  /// It stops where a receiver has destroyed the component, so a caller must do nothing after it.
  template <class TEvent, class TResult>
  void Announce(const TEventField<TEvent>& AOnResult, const Ref<IDRRealBuffer>& AFeatures, TResult& AResult,
                std::optional<Real> AClass, TPFZRRealFeaturesSourcePin* AOutputPin = nullptr,
                Ref<IDRRealBuffer> AOutputs = nullptr) {
    const TLifetime lifetime = Lifetime();
    AOnResult(*this, Ref<IDRRealBuffer>(AFeatures), AResult);  // the handler may drop the caller's reference
    if (!AClass || lifetime.expired()) return;
    FClassOutputPin->SubmitReal(*AClass);
    if (AOutputPin && !lifetime.expired()) AOutputPin->SubmitBuffer(std::move(AOutputs));
  }

  std::unique_ptr<TPFRealSourcePin> FClassOutputPin;
};

/// A view of one labelled sample.
struct TZRSample {
  std::span<const Real> Features;
  Real Response;
};

/// A classifier that learns from labelled samples. With AUpdate it adds them to what it has learnt; without, it
/// starts afresh from them alone.
class ZERITH_EXPORT TZRTrainableBasicClassifier : public TZRBasicClassifier {
 public:
  /// Trains on a copy of every sample array that arrives.
  TPFZRRealTrainingSinkPin& TrainingInputPin() { return *FTrainingInputPin; }

  /// These two copy their data and call the third.
  virtual void Train(const Ref<IZRTrainingDataArray>& AData, bool AUpdate);
  virtual void Train(std::span<const Ref<IDRRealBuffer>> ATraingFeatures, std::span<const Real> AResposes,
                     bool AUpdate);

  /// Sample i is feature vector i with response i. Does nothing in this class.
  virtual void Train(const Ref<IDRRealBufferArray>& ATraingFeatures, const Ref<IDRRealBuffer>& AResposes, bool AUpdate);

 protected:
  explicit TZRTrainableBasicClassifier(TComponent* AOwner = nullptr);

  /// Pairs features and responses by index, as far as both go.
  std::vector<TZRSample> PairSamples(const Ref<IDRRealBufferArray>& ATraingFeatures,
                                     const Ref<IDRRealBuffer>& AResposes) const;

  TPFNotifyStates TrainingInputDispatchOperation(TPFPin& ASender, const TGUID& ADataType,
                                                 const Ref<IPFNotifyOperation>& AOperation, TPFNotifyStates AState);

  std::unique_ptr<TPFZRRealTrainingSinkPin> FTrainingInputPin;
};

/// What the neural network and the map make of one vector. Valid only during the event; Results may be kept.
class ZERITH_EXPORT TZRClassifierResult : public TObject {
 public:
  TZRClassifierResult(Integer AResultClass, Ref<IDRRealBuffer> AResults)
      : FResultClass(AResultClass), FResults(std::move(AResults)) {}

  /// The index of the winning output or node.
  Integer ResultClass() const { return FResultClass; }
  Integer GetQH_ResultClass() const { return ResultClass(); }

  /// One value per output or node.
  const Ref<IDRRealBuffer>& Results() const { return FResults; }
  const Ref<IDRRealBuffer>& GetQH_Results() const { return Results(); }

 protected:
  Integer FResultClass;
  Ref<IDRRealBuffer> FResults;
};

using TZRClassifierResultEvent =
    std::function<void(TObject& ASender, const Ref<IDRRealBuffer>& AFeatures, TZRClassifierResult& AResult)>;

/// A classifier whose result is an index and a vector.
class ZERITH_EXPORT TZRBasicEventClassifier : public TZRBasicClassifier {
 public:
  /// Raised once per prediction, before anything is sent.
  TZRClassifierResultEvent OnResult() const { return FOnResult.Get(); }
  void SetOnResult(TZRClassifierResultEvent AValue) { FLock->SetEvent(FOnResult, std::move(AValue)); }

  const TPropertyTable& PublishedProperties() const override;

 protected:
  using TZRBasicClassifier::TZRBasicClassifier;

  TEventField<TZRClassifierResultEvent> FOnResult;
};

}  // namespace zerith
