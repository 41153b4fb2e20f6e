// Trained data are either refused, with the model unchanged, or give a model that predicts, and whose saved bytes
// load to the same bytes again. Built once for each model.

#include <array>
#include <concepts>
#include <memory>

#include "tests/fuzz/Target.h"
#include "tests/support/Models.h"
#include "tests/support/Stored.h"

namespace zerith::fuzz {
namespace {

using TFuzzedModel = ZERITH_FUZZED_MODEL;

template <class TModel>
using TSetUp = void (*)(TModel&);

/// The settings under which a reader takes different ways.
template <class TModel>
std::vector<TSetUp<TModel>> SetUps() {
  const TSetUp<TModel> usual = [](TModel& AModel) { models::Configure(AModel); };
  if constexpr (std::same_as<TModel, TZRNeuralNetwork>) {
    const TSetUp<TModel> fixed = [](TModel& AModel) {
      AModel.Inputs().SetSize(models::kFeatures);
      AModel.HiddenLayers().Add().SetCountNeurons(2);
      AModel.Outputs().SetSize(2);
    };
    return {usual, fixed, [](TModel& AModel) { SizeFromData(AModel, {}); }, [](TModel&) {}};
  } else if constexpr (std::same_as<TModel, TZRSelfOrganizingMap>) {
    const TSetUp<TModel> sizedFromData = [](TModel& AModel) {
      models::Configure(AModel);
      AModel.Inputs().SetAutoSize(true);
    };
    return {usual, sizedFromData};
  } else {
    return {usual};
  }
}

template <class TModel>
bool FitsTheSamples(TModel& AModel) {
  if constexpr (requires { AModel.Inputs(); }) {
    return AModel.Inputs().AutoSize() || AModel.Inputs().Size() == models::kFeatures;
  }
  return true;
}

/// The counts with which the trained data begin.
template <std::size_t kCount>
std::array<std::uint64_t, kCount> LeadingCounts(const TBytes& ABytes) {
  TMemoryStream stream(ABytes);
  TReader reader(stream);
  reader.ReadSignature();
  reader.ReadIdent();
  reader.ReadListBegin();
  std::array<std::uint64_t, kCount> counts{};
  for (std::uint64_t& count : counts) count = reader.ReadCount();
  return counts;
}

/// A map's grid without weights may have a million nodes, which takes seconds under the sanitizers.
bool IsLawfulButSlow(const TBytes& AInput) {
  std::array<std::uint64_t, 3> counts{};
  if (Refuses<EReadError>([&] { counts = LeadingCounts<3>(AInput); })) return false;
  const auto [inputs, width, height] = counts;
  const std::uint64_t nodes = std::max<std::uint64_t>(width, 1) * std::max<std::uint64_t>(height, 1);
  return inputs == 0 && nodes > 1024 && nodes <= 1 << 20;
}

/// Predicts from as many features as the model has, unless it is a network without outputs.
template <class TModel>
void Predict(TModel& AModel) {
  std::size_t features = models::kFeatures;
  if constexpr (requires { AModel.Inputs(); }) features = static_cast<std::size_t>(AModel.Inputs().Count());
  if constexpr (std::same_as<TModel, TZRNaiveBayes>) features = LeadingCounts<2>(Saved(AModel)).back();
  if constexpr (std::same_as<TModel, TZRNeuralNetwork>) {
    if (AModel.Layers().Count() == 0 || AModel.Outputs().Count() == 0) return;
  }
  AModel.Predict(Buffer(TReals(features, 0.25)));
}

/// A model under one set-up, which every input finds in the same state.
class TSubject {
 public:
  explicit TSubject(TSetUp<TFuzzedModel> ASetUp) : FSetUp(ASetUp), FModel(Fresh()), FUntrained(Saved(*FModel)) {
    if (FitsTheSamples(*FModel)) models::Learn(*FModel, 1);
    FTrained = Saved(*FModel);
  }

  const TBytes& Untrained() const { return FUntrained; }
  const TBytes& Trained() const { return FTrained; }

  void Try(const TBytes& AInput) {
    if (Refuses<Exception>([&] { Load(*FModel, AInput); })) {
      Verify(Saved(*FModel) == FTrained, "refused data leave the model unchanged");
      return;
    }
    const TBytes saved = Saved(*FModel);
    Predict(*FModel);
    FModel = Fresh();
    Load(*FModel, saved);
    Verify(Saved(*FModel) == saved, "saved data load to the same bytes");
    Load(*FModel, FTrained);
  }

 private:
  std::unique_ptr<TFuzzedModel> Fresh() const {
    auto model = std::make_unique<TFuzzedModel>();
    FSetUp(*model);
    return model;
  }

  TSetUp<TFuzzedModel> FSetUp;
  std::unique_ptr<TFuzzedModel> FModel;
  TBytes FUntrained;
  TBytes FTrained;
};

std::vector<TSubject>& Subjects() {
  static const auto setUps = SetUps<TFuzzedModel>();
  static std::vector<TSubject> subjects(setUps.begin(), setUps.end());
  return subjects;
}

}  // namespace

std::vector<TBytes> Seeds() {
  std::vector<TBytes> seeds;
  for (const TSubject& subject : Subjects()) seeds.insert(seeds.end(), {subject.Untrained(), subject.Trained()});
  return seeds;
}

void TryInput(const TBytes& AInput) {
  if (std::same_as<TFuzzedModel, TZRSelfOrganizingMap> && IsLawfulButSlow(AInput)) return;
  for (TSubject& subject : Subjects()) subject.Try(AInput);
}

}  // namespace zerith::fuzz
