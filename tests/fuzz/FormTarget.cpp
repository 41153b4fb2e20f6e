// A form is either refused, with its owner unchanged, or read; then it can be written and read again.

#include <memory>

#include "tests/fuzz/Target.h"
#include "tests/support/Models.h"
#include "tests/support/Stored.h"

namespace zerith::fuzz {
namespace {

// Room for a few maps of the default size, and little enough to keep every input quick.
constexpr std::uint64_t kAllowance = 1 << 16;

std::unique_ptr<TComponent> PopulatedOwner() {
  static const TBytes form = [] {
    models::RegisterAll();
    TComponent owner;
    models::Populate(owner);
    return FormOf(owner);
  }();
  auto owner = std::make_unique<TComponent>();
  LoadForm(*owner, form);
  return owner;
}

TBytes FormOfOnly(Integer AKept) {
  const auto owner = PopulatedOwner();
  for (Integer i = owner->ComponentCount() - 1; i >= 0; --i) {
    if (i != AKept) std::unique_ptr<TComponent>(&owner->Components(i)).reset();
  }
  return FormOf(*owner);
}

TBytes NestedForm() {
  TComponent owner;
  auto& network = owner.CreateComponent<TZRNeuralNetwork>("Network");
  network.SetSaveTraining(true);
  network.CreateComponent<TZRNeuralNetworkRPropTrain>("Inner").SetNeuralNetwork(&network);
  owner.CreateComponent<TZRTrainingData>("Collector").CreateComponent<TZRNeuron>();
  return FormOf(owner);
}

/// Whether the form was read.
bool TryOn(TComponent& AOwner, const TBytes& AInput) {
  const TBytes before = FormOf(AOwner);
  if (Refuses<EReadError>([&] { LoadForm(AOwner, AInput, kAllowance); })) {
    Verify(FormOf(AOwner) == before, "a refused form changes nothing");
    return false;
  }
  // With the default allowance: the written form may take a dearer way to the same settings.
  const TBytes written = FormOf(AOwner);
  TComponent copy;
  LoadForm(copy, written);
  // The bytes may differ: a trainer raises a negative Moment to 0.0, and 0.0 to 1e-7.
  Verify(FormOf(copy).size() == written.size(), "a written form is read back whole");
  return true;
}

}  // namespace

std::vector<TBytes> Seeds() {
  const auto owner = PopulatedOwner();
  std::vector<TBytes> seeds{FormOf(*owner), NestedForm()};
  for (Integer i = 0; i < owner->ComponentCount(); ++i) seeds.push_back(FormOfOnly(i));
  return seeds;
}

void TryInput(const TBytes& AInput) {
  // Most inputs are refused, so the owner is made anew only after one that was read.
  static auto populated = PopulatedOwner();
  if (TryOn(*populated, AInput)) populated = PopulatedOwner();
  TComponent empty;
  TryOn(empty, AInput);
}

}  // namespace zerith::fuzz
