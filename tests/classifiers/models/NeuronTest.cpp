#include "classifiers/models/ZRNeuron.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

class NeuronTest : public testing::Test {
 protected:
  NeuronTest() {
    FNeuron.SetBias(0.5);
    FNeuron.SetNeuronType(ntIdentity);
    for (Real weight = 2; TPFRealSourcePin & source : FSources) {
      TZRNeuronSynapse& synapse = FNeuron.Synapses().Add();
      synapse.SetWeight(weight);
      source.Connect(synapse.InputPin());
      weight *= 10;
    }
  }

  std::array<TPFRealSourcePin, 3> FSources;
  TZRNeuron FNeuron;
  TRealRecorder FSent{FNeuron.OutputPin()};
};

TEST_F(NeuronTest, ComputesItsAxonFunctionAndDerivative) {
  const struct {
    TZRNeuronType Type;
    Real Sum, Value, Derivative;
  } cases[] = {{ntSigmoid, 2.5, 0.8482836, 0.1402074},
               {ntSigmoid, 800, 1, 0},
               {ntSigmoid, -709.5, -1, 0},
               {ntSigmoid, -800, -1, 0},
               {ntGaussian, 2.5, 0.0019305, -0.0096523},
               {ntGaussian, 1e308, 0, 0},
               {ntIdentity, 2.5, 2.5, 1},
               {ntCustom, 2.5, 2.5, 1}};
  for (const auto& test : cases) {
    FNeuron.SetNeuronType(test.Type);
    FSources[0].SubmitReal((test.Sum - 0.5) / 2);
    EXPECT_NEAR(FSent.Values.back(), test.Value, 1e-7) << test.Sum;
    EXPECT_NEAR(FNeuron.Derivative(), test.Derivative, 1e-7) << test.Sum;
  }
  FNeuron.SetOnAxonFunction([](TObject&, Real& AValue) { AValue *= AValue; });
  FNeuron.SetOnAxonDerivative([](TObject&, Real AValue, Real& ADerivative) { ADerivative *= 2 * AValue; });
  FSources[0].SubmitReal(1);
  EXPECT_EQ(FSent.Values.back(), 6.25);
  EXPECT_EQ(FNeuron.Derivative(), 5);
}

TEST_F(NeuronTest, SendsOncePerArrivalFromTheLastValueOfEveryPin) {
  FSources[2].SubmitReal(1);
  FSources[0].SubmitReal(3);
  FNeuron.SetBias(1);
  FSources[0].SubmitReal(3);
  EXPECT_THAT(FSent.Values, ElementsAre(200.5, 206.5, 207));
}

TEST_F(NeuronTest, PinsFollowTheirSynapses) {
  const auto expectOrder = [&](std::initializer_list<std::size_t> ASources) {
    ASSERT_EQ(FNeuron.InputPins().Count(), std::ssize(ASources));
    for (Integer i = 0; const std::size_t source : ASources)
      EXPECT_TRUE(FSources[source].IsConnectedTo(FNeuron.InputPins().Items(i++)));
  };
  FNeuron.Synapses().Items(0).SetIndex(2);
  expectOrder({1, 2, 0});

  // From inside the delivery to the very synapse that goes.
  TPFRealSinkPin remover([&](TPFPin&, Real) { FNeuron.Synapses().Delete(1); });
  FNeuron.OutputPin().Connect(remover);
  FSources[2].SubmitReal(1);
  FSources[2].SubmitReal(2);
  expectOrder({1, 0});
  EXPECT_THAT(FSent.Values, ElementsAre(200.5));
}

TEST_F(NeuronTest, AssigningSynapsesCopiesWeightsButNoPins) {
  TZRNeuron other;
  other.Synapses().Add().SetWeight(7);
  TZRNeuron copy;
  copy.Assign(FNeuron);
  FNeuron.SetSynapses(other.Synapses());
  for (TPFRealSourcePin& source : FSources) source.SubmitReal(1);

  EXPECT_THAT(FSent.Values, ElementsAre(7.5));
  EXPECT_EQ(copy.Synapses().Items(2).Weight(), 200);
  EXPECT_FALSE(FSources[0].IsConnectedTo(copy.InputPins().Items(0)));
}

TEST_F(NeuronTest, ASecondCollectionLeavesTheListOfPinsAlone) {
  TZRNeuronSynapses other(FNeuron);
  other.Add();
  EXPECT_EQ(FNeuron.InputPins().Count(), 3);
  other.SetCount(4);
  FNeuron.SetSynapses(other);
  for (Integer i = 0; i < 4; ++i) EXPECT_EQ(&FNeuron.InputPins().Items(i), &FNeuron.Synapses().Items(i).InputPin());
}

TEST_F(NeuronTest, AFormBringsManySynapsesBack) {
  FNeuron.Synapses().SetCount(20000);
  TZRNeuron copy;
  LoadForm(copy, FormOf(FNeuron));
  EXPECT_EQ(copy.InputPins().Count(), 20000);
}

}  // namespace
}  // namespace zerith
