#include <cmath>

#include "tests/support/Expect.h"
#include "tests/support/Networks.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

// An item made by anything but its collection would not be in it.
static_assert(!std::is_constructible_v<TZRHiddenNeuronLayer, TCollection&, TZRNeuralNetwork&>);
static_assert(!std::is_constructible_v<TZRNeuronSynapse, TCollection&, TZRNeuron&>);

// The rows that a reconfiguration draws: each neuron's bias, then its weights.
TTable DrawLayer(TDrawOracle& AOracle, std::size_t ANeurons, std::size_t AFanIn) {
  TTable layer(ANeurons, TReals(AFanIn + 1));
  for (TReals& row : layer) std::ranges::generate(row, [&] { return AOracle.Next(); });
  return layer;
}

class NetworkTest : public testing::Test {
 protected:
  NetworkTest() {
    FNetwork.Inputs().SetSize(2);
    FNetwork.Outputs().SetSize(3);
  }

  TZRNeuralNetwork FNetwork;
};

TEST_F(NetworkTest, ComputesTheAxonFunctions) {
  const struct {
    TZRNeuronType Type;
    Real Sum, Value, Derivative;
  } cases[] = {{ntSigmoid, 0, 0, 0.5},   {ntSigmoid, 2, 0.761594, 0.209987}, {ntGaussian, 1, 0.367879, -0.735759},
               {ntGaussian, -400, 0, 0}, {ntIdentity, -400, -400, 1},        {ntCustom, -400, -400, 1}};
  TZRNeuralNetworkLayer& layer = FNetwork.Layers().Items(0);
  EXPECT_EQ(layer.AxonFunction(-1000), -1.0);
  EXPECT_DOUBLE_EQ(layer.AxonDerivative(-1000), 2 * std::exp(-300.0));
  for (const auto& test : cases) {
    FNetwork.Outputs().SetNeuronType(test.Type);
    EXPECT_NEAR(layer.AxonFunction(test.Sum), test.Value, 1e-6);
    EXPECT_NEAR(layer.AxonDerivative(test.Sum), test.Derivative, 1e-6);
  }
}

TEST_F(NetworkTest, PredictsThroughScalesAndLayers) {
  auto& hidden = FNetwork.HiddenLayers().Add();
  hidden.SetCountNeurons(2);
  hidden.SetNeuronType(ntCustom);
  hidden.SetOnAxonFunction([&](TObject& ASender, Real& AValue) {
    EXPECT_EQ(&ASender, &FNetwork.Layers().Items(0));
    EXPECT_EQ(FNetwork.Layers().Items(0).Items(1).Axon().Value(), 0) << "still that of the pass before";
    AValue *= AValue;
  });
  FNetwork.Outputs().SetNeuronType(ntIdentity);
  SetWeights(FNetwork, {{{1, 1, 0}, {0, 1, -1}}, {{0, 1, 0}, {2, 0, 3}, {7, 0, 0}}});
  for (const Integer i : {0, 1}) FNetwork.Inputs().Scales().SetSlope(i, 2);
  FNetwork.Inputs().Scales().SetOffset(1, -3);
  for (const Integer i : {0, 1, 2}) FNetwork.Outputs().Scales().SetSlope(i, i + 1);
  FNetwork.Outputs().Scales().SetOffset(2, 7);
  const TRealRecorder classes(FNetwork.ClassOutputPin());

  // Inputs (2, 0), hidden axons (9, 4), output axons (9, 14, 7).
  EXPECT_THAT(OutputsFor(FNetwork, {1, 1.5}), ElementsAre(9, 28, 28));
  EXPECT_THAT(classes.Values, ElementsAre(1));
  EXPECT_EQ(FNetwork.Layers().Items(0).Items(1).Axon().Value(), 4);
  EXPECT_EQ(FNetwork.Layers().Items(1).Items(1).Axon().Value(), 28);
}

TEST(Network, PredictsOnceItIsConfiguredAndTheSizesFit) {
  TZRNeuralNetwork network;
  EXPECT_THROW(network.Predict(Buffer(TReals(10))), EListError);
  network.Inputs().SetSize(4);
  EXPECT_THROW_WITH(network.Predict(Buffer({1, 2, 3})), EArgumentException,
                    "TZRNeuralNetwork: got 3 features, the input layer has 4");
  EXPECT_EQ(OutputsFor(network, {1, 2, 3, 4}), TReals(10));
  network.Outputs().SetAutoSize(true);
  EXPECT_THROW(network.Predict(Buffer({1, 2, 3, 4})), EInvalidOperation);
}

TEST_F(NetworkTest, DrawsOnlyForRowsThatNoLongerFit) {
  TDrawOracle oracle;
  FNetwork.HiddenLayers().Add();
  TWeights expected = {DrawLayer(oracle, 5, 2), DrawLayer(oracle, 3, 5)};
  EXPECT_EQ(WeightsOf(FNetwork), expected);

  FNetwork.HiddenLayers().Add().SetCountNeurons(4);
  expected.insert(expected.begin() + 1, DrawLayer(oracle, 5, 5));
  expected[1].pop_back();
  expected[2] = DrawLayer(oracle, 3, 4);
  FNetwork.Outputs().SetNeuronType(ntGaussian);
  EXPECT_EQ(WeightsOf(FNetwork), expected);

  FNetwork.HiddenLayers().Items(1).SetIndex(0);
  expected = {DrawLayer(oracle, 4, 2), DrawLayer(oracle, 5, 4), DrawLayer(oracle, 3, 5)};
  EXPECT_EQ(WeightsOf(FNetwork), expected);

  FNetwork.HiddenLayers().Delete(0);
  expected = {DrawLayer(oracle, 5, 2), expected[2]};
  EXPECT_EQ(WeightsOf(FNetwork), expected);

  FNetwork.Clear();
  EXPECT_EQ(WeightsOf(FNetwork), (TWeights{DrawLayer(oracle, 5, 2), DrawLayer(oracle, 3, 5)}));
  EXPECT_TRUE(oracle.InStep());
}

TEST_F(NetworkTest, AViewOutsideItsArraysThrows) {
  TZRNeuralNetworkLayer& layer = FNetwork.Layers().Items(0);
  TZRNeuralNetworkNeuron& neuron = layer.Items(2);
  TZRSynapse& synapse = layer.Items(0).Synapses().Items(1);
  FNetwork.Inputs().SetSize(1);
  FNetwork.Outputs().SetSize(2);

  EXPECT_THROW(layer.Items(2), EListError);
  EXPECT_THROW(neuron.SetBias(1), EListError);
  EXPECT_THROW(neuron.Axon().Value(), EListError);
  EXPECT_THROW(neuron.Synapses().Count(), EListError);
  EXPECT_THROW(synapse.SetWeight(1), EListError);
  EXPECT_THROW(FNetwork.Inputs().Scales().SetSlope(1, 0), EListError);
  FNetwork.Outputs().SetSize(3);
  EXPECT_EQ(&layer.Items(2), &neuron);
}

TEST_F(NetworkTest, AnAxonHandlerThatDeletesItsLayerEndsThePrediction) {
  auto& hidden = FNetwork.HiddenLayers().Add();
  hidden.SetNeuronType(ntCustom);
  hidden.SetOnAxonFunction([&](TObject&, Real&) { FNetwork.HiddenLayers().Clear(); });
  EXPECT_THROW(FNetwork.Predict(Buffer({1, 2})), EInvalidOperation);
  EXPECT_EQ(OutputsFor(FNetwork, {1, 2}), TReals(3));
}

TEST_F(NetworkTest, AnAxonHandlerIsHeardByTheNextNeuron) {
  TZRNeuralNetworkLayer& layer = FNetwork.Layers().Items(0);
  TReals sums;
  FNetwork.Outputs().SetNeuronType(ntCustom);
  FNetwork.Outputs().SetOnAxonFunction([&](TObject&, Real& AValue) {
    sums.push_back(AValue);
    layer.Items(1).SetBias(9);
  });
  SetWeights(FNetwork, {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}});
  FNetwork.Predict(Buffer({1, 2}));
  EXPECT_THAT(sums, ElementsAre(1, 9, 3));
}

TEST(NetworkStorage, ALoadMakesNoShapeLargerThanBothNetworks) {
  TZRNeuralNetwork wide;
  TZRNeuralNetwork tall;
  for (TZRNeuralNetwork* network : {&wide, &tall}) {
    SizeFromData(*network, {});
    network->SetSaveTraining(true);
    network->Inputs().SetCurrentSize(network == &wide ? 1000 : 1);
    network->Outputs().SetCurrentSize(network == &wide ? 1 : 1000);
  }
  const TBytes forms[] = {FormOf(wide), FormOf(tall)};
  for (const TBytes& form : forms) {
    LoadForm(tall, form, 0);
    EXPECT_EQ(FormOf(tall), form);
  }
}

TEST(NetworkStorage, FollowsTheLayoutAndRefusesAnotherShapeUnchanged) {
  const auto record = [](int AInputs, const TStoredValue& AScales, const TStoredValue& ALayers) {
    return Stored("TZRNeuralNetwork", List(AInputs, AScales, 1, List(100.0, 10.0), ALayers));
  };
  const auto scales = List(1.0, 2.0, 0.0, 3.0);
  const auto layer = List(0.5, List(1.0, -1.0));
  TZRNeuralNetwork network;
  SizeFromData(network, {});
  network.Outputs().SetNeuronType(ntIdentity);
  Load(network, record(2, scales, List(layer)));
  EXPECT_THAT(OutputsFor(network, {2, 1}), ElementsAre((0.5 + 5 - 3) * 10 + 100));

  for (const TBytes& bad : {record(1, List(0.0, 1.0), List(layer)), record(-1, List(), List(layer)),
                            record(2000000000, scales, List(layer)), record(2, scales, List(layer, layer)),
                            record(2, scales, List(List())), record(2, scales, List()), Saved(TZRNeuralNetwork())}) {
    EXPECT_THROW(Load(network, bad), EReadError);
    EXPECT_EQ(Saved(network), record(2, scales, List(layer)));
  }
  network.Inputs().SetSize(1);
  network.Inputs().SetAutoSize(false);
  EXPECT_THROW_WITH(Load(network, record(2, scales, List(layer))), EReadError, "layer of 2 values, its Size is 1");
}

TEST(NetworkStorage, EveryStateLoadsIntoEveryNetworkWithTheSameSettings) {
  using THistory = std::function<void(TZRNeuralNetwork&)>;
  const auto train = [](TZRNeuralNetwork& ANetwork, std::size_t AInputs) {
    TZRNeuralNetworkRPropTrain trainer;
    trainer.SetNeuralNetwork(&ANetwork);
    trainer.Train(Buffers(RandomTable(4, AInputs, 1)), Buffers(RandomTable(4, 3, 2)));
  };
  const auto fixSizes = [](TZRNeuralNetwork& ANetwork) {
    ANetwork.Inputs().SetAutoSize(false);
    ANetwork.Outputs().SetAutoSize(false);
  };
  // Each ends at the first settings.
  const THistory histories[] = {
      [](auto&) {},
      [](auto& ANetwork) { ANetwork.Clear(); },
      [](auto& ANetwork) { ANetwork.Clear(), ANetwork.Outputs().Scales().SetOffset(9, 1.5); },
      [](auto& ANetwork) { ANetwork.Outputs().SetSize(3), ANetwork.Outputs().SetSize(10); },
      [&](auto& ANetwork) { train(ANetwork, 10); },
      [&](auto& ANetwork) { SizeFromData(ANetwork, {}), train(ANetwork, 12), fixSizes(ANetwork); },
      [&](auto& ANetwork) { SizeFromData(ANetwork, {}), train(ANetwork, 4), fixSizes(ANetwork); }};

  for (const THistory& writersHistory : histories) {
    for (const THistory& readersHistory : histories) {
      SCOPED_TRACE(Text(&writersHistory - histories, " into ", &readersHistory - histories));
      TZRNeuralNetwork writer;
      TZRNeuralNetwork reader;
      TZRNeuralNetwork formReader;
      writer.SetSaveTraining(true);
      writersHistory(writer);
      readersHistory(reader);
      readersHistory(formReader);
      Load(reader, Saved(writer));
      LoadForm(formReader, FormOf(writer));

      EXPECT_EQ(Saved(formReader), Saved(writer));
      EXPECT_EQ(WeightsOf(reader), WeightsOf(writer));
      if (writer.Layers().Count() == 0) continue;
      EXPECT_EQ(ScalesOf(reader.Inputs()), ScalesOf(writer.Inputs()));
      EXPECT_EQ(ScalesOf(reader.Outputs()), ScalesOf(writer.Outputs()));
    }
  }
}

}  // namespace
}  // namespace zerith
