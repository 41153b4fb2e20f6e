#include "platform/framework/Palette.h"

#include "tests/support/Expect.h"
#include "tests/support/Models.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

// Taken before any test can register anything.
const bool kPaletteWasEmpty = PalettePages().empty();

TEST(Palette, HoldsTheNineComponentsOnlyOnceTheyAreRegistered) {
  EXPECT_TRUE(kPaletteWasEmpty);
  models::RegisterAll();
  models::RegisterAll();

  const auto pages = PalettePages();
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].Name, "Zerith");
  std::vector<std::string> names;
  for (const TComponentClass& entry : pages[0].Classes) names.push_back(entry.Create(nullptr)->ClassName());
  EXPECT_THAT(names, ElementsAre("TZRTrainingData", "TZRSelfOrganizingMap", "TZRNeuron", "TZRNeuralNetwork",
                                 "TZRNeuralNetworkBackpropTrain", "TZRNeuralNetworkRPropTrain", "TZRNaiveBayes",
                                 "TZRKNearestNeighbor", "TZRRadialBasisFunctionNetwork"));
}

template <class TModel>
void ExpectSamePredictions(TComponent& AOriginal, TComponent& ACopy, const char* AName) {
  auto& original = dynamic_cast<TModel&>(*AOriginal.FindComponent(AName));
  auto& copy = dynamic_cast<TModel&>(*ACopy.FindComponent(AName));
  EXPECT_EQ(models::Answers(copy), models::Answers(original)) << AName;
  EXPECT_THAT(models::Answers(copy).back(), testing::Not(IsEmpty())) << AName;
}

TEST(Palette, AFormOfAllNineComesBackIntoAnEmptyOwner) {
  models::RegisterAll();
  TComponent form;
  models::Populate(form);
  TComponent copy;
  LoadForm(copy, FormOf(form));

  EXPECT_EQ(FormOf(copy), FormOf(form));
  ExpectSamePredictions<TZRKNearestNeighbor>(form, copy, "Nearest");
  ExpectSamePredictions<TZRNaiveBayes>(form, copy, "Gaussian");
  ExpectSamePredictions<TZRRadialBasisFunctionNetwork>(form, copy, "Radial");
  ExpectSamePredictions<TZRNeuralNetwork>(form, copy, "Network");
  ExpectSamePredictions<TZRSelfOrganizingMap>(form, copy, "Map");
  for (const char* name : {"Backprop", "RProp"}) {
    EXPECT_EQ(dynamic_cast<TZRNeuralNetworkTrain&>(*copy.FindComponent(name)).NeuralNetwork(),
              copy.FindComponent("Network"));
  }
}

// Equal forms show nothing about a setting that neither of them holds, so this spells every one out.
TEST(Palette, AFormHoldsEverySetting) {
  TComponent form;
  models::Populate(form);
  for (Integer i = 0; i < form.ComponentCount(); ++i) {
    if (auto* model = As<TZRSimpleBasicClassifier>(form.Components(i))) model->SetSaveTraining(false);
  }

  const auto trainer = [](const char* ANormalize, const TStoredValue& ACriteria, const TStoredValue& AWeights) {
    return List("NeuralNetwork", "Network", "TerminationCriteria", ACriteria, "NormalizeTrainingWeights", ANormalize,
                "Weights", AWeights);
  };
  const auto backprop = trainer("True", List("TerminationTypes", List("ttEpsilon"), "MaxIteration", 7, "Epsilon", 0.5),
                                List("Init", "False", "Moment", 1.0, "Scale", 0.25));
  const auto rprop =
      trainer("False", List("TerminationTypes", List("ttIteration", "ttEpsilon"), "MaxIteration", 20, "Epsilon", 0.03),
              List("Initial", 0.1, "Plus", 1.5, "Minus", 0.5, "Min", 5e-324, "Max", 50.0));
  const auto network = List("HiddenLayers", List(List("CountNeurons", 2), List("NeuronType", "ntGaussian")), "Inputs",
                            List("AutoSize", "True"), "Outputs", List("AutoSize", "True", "NeuronType", "ntIdentity"));
  const auto map = List("Inputs", List("Size", 3), "Nodes", List("NodeSides", 6, "Width", 3, "Height", 2), "Training",
                        List("Epochs", 4, "LearningRate", 0.1));
  const auto radial = List("MinInfluenceField", 0.0, "MaxInfluenceField", 4000.0, "Background",
                           List("Enabled", "True", "Category", 9.0));
  const auto neuron =
      List("Synapses", List(List("Weight", 0.0), List("Weight", -2.0)), "Bias", 0.5, "NeuronType", "ntCustom");
  EXPECT_EQ(FormOf(form),
            Stored(List("TComponent", "", List(), List("TZRTrainingData", "Collector", List()),
                        List("TZRNeuralNetworkBackpropTrain", "Backprop", backprop),
                        List("TZRNeuralNetwork", "Network", network),
                        List("TZRNeuralNetworkRPropTrain", "RProp", rprop), List("TZRSelfOrganizingMap", "Map", map),
                        List("TZRNaiveBayes", "Gaussian", List()), List("TZRKNearestNeighbor", "Nearest", List("K", 3)),
                        List("TZRRadialBasisFunctionNetwork", "Radial", radial), List("TZRNeuron", "Neuron", neuron))));
}

TEST(Palette, AFormCannotAskForAnEnormousModel) {
  models::RegisterAll();
  const auto huge = List("Size", 2000000000);
  for (const auto& component :
       {List("TZRSelfOrganizingMap", "", List("Nodes", List("Width", 100000000))),
        List("TZRSelfOrganizingMap", "", List("Inputs", huge)), List("TZRNeuralNetwork", "", List("Inputs", huge)),
        List("TZRNeuralNetwork", "", List("HiddenLayers", List(List("CountNeurons", 2000000000))))}) {
    TComponent owner;
    EXPECT_THROW_WITH(LoadForm(owner, Stored(List("TComponent", "", List(), component))), EReadError, "allowance");
    EXPECT_EQ(owner.ComponentCount(), 0);
  }
}

TEST(Palette, ACollectorsBufferCountsAgainstTheAllowance) {
  models::RegisterAll();
  TComponent owner;
  const TBytes form = Stored(List("TComponent", "", List(), List("TZRTrainingData", "", List())));
  EXPECT_THROW_WITH(LoadForm(owner, form, 500), EReadError, "allowance");
}

TEST(Palette, TryingAFormOutDrawsNoRandomWeights) {
  TZRSelfOrganizingMap map;
  const TBytes form = FormOf(map);
  TDrawOracle oracle;
  LoadForm(map, form);
  EXPECT_TRUE(oracle.InStep());
}

TEST(Palette, AFormThatDoesNotSuitTheComponentsAsTheyAreChangesNothing) {
  TComponent form;
  models::Populate(form);
  auto& wide = form.CreateComponent<TZRNeuralNetwork>("Wide");
  SizeFromData(wide, {1});
  wide.Inputs().SetCurrentSize(1000);
  form.CreateComponent<TKMComponent>("Plain");
  const TBytes before = FormOf(form);

  // A new map, or a network that has not taken its size yet, would accept what these two must refuse.
  const auto fourInputs = List("TrainedData", List(4, 1, 1, 4, List(1.0, 1.0, 1.0, 1.0)));
  const auto moreNeurons = List("HiddenLayers", List(List("CountNeurons", 100)));
  const std::pair<TStoredValue, const char*> cases[] = {
      {List("TZRSelfOrganizingMap", "Map", fourInputs), "its Size is 3"},
      {List("TZRNeuralNetwork", "Wide", moreNeurons), "allowance"},
      {List("TKMComponent", "Plain", List("Colour", 1)), "unexpected property"},
      {List("TZRTrainingData", "Collector", List("Colour", 1)), "unexpected property"}};
  for (const auto& refused : cases) {
    const auto soundChange = List("TZRKNearestNeighbor", "Nearest", List("K", 7));
    const TBytes bytes = Stored(List("TComponent", "", List(), soundChange, refused.first));
    EXPECT_THROW_WITH(LoadForm(form, bytes, 50000), EReadError, refused.second);
    ASSERT_EQ(FormOf(form), before) << refused.second;
  }
}

}  // namespace
}  // namespace zerith
