// The pictures that a form designer shows for the components. They are known by name while the package is loaded.

#include "classifiers/resources/pictures/BackpropTrain.h"
#include "classifiers/resources/pictures/KNearestNeighbor.h"
#include "classifiers/resources/pictures/NaiveBayes.h"
#include "classifiers/resources/pictures/NeuralNetwork.h"
#include "classifiers/resources/pictures/Neuron.h"
#include "classifiers/resources/pictures/RPropTrain.h"
#include "classifiers/resources/pictures/RadialBasisFunctionNetwork.h"
#include "classifiers/resources/pictures/SelfOrganizingMap.h"
#include "classifiers/resources/pictures/TrainingData.h"
#include "platform/framework/Resources.h"

namespace zerith {
namespace {

// A name is the component's class name in capitals, followed by the side unless that is 24.
constexpr auto kBitmaps = std::to_array<TResource>({
    {"TZRTRAININGDATA16", pictures::kTrainingData16},
    {"TZRTRAININGDATA", pictures::kTrainingData24},
    {"TZRTRAININGDATA32", pictures::kTrainingData32},
    {"TZRSELFORGANIZINGMAP16", pictures::kSelfOrganizingMap16},
    {"TZRSELFORGANIZINGMAP", pictures::kSelfOrganizingMap24},
    {"TZRSELFORGANIZINGMAP32", pictures::kSelfOrganizingMap32},
    {"TZRNEURON16", pictures::kNeuron16},
    {"TZRNEURON", pictures::kNeuron24},
    {"TZRNEURON32", pictures::kNeuron32},
    {"TZRNEURALNETWORK16", pictures::kNeuralNetwork16},
    {"TZRNEURALNETWORK", pictures::kNeuralNetwork24},
    {"TZRNEURALNETWORK32", pictures::kNeuralNetwork32},
    {"TZRNEURALNETWORKBACKPROPTRAIN16", pictures::kBackpropTrain16},
    {"TZRNEURALNETWORKBACKPROPTRAIN", pictures::kBackpropTrain24},
    {"TZRNEURALNETWORKBACKPROPTRAIN32", pictures::kBackpropTrain32},
    {"TZRNEURALNETWORKRPROPTRAIN16", pictures::kRPropTrain16},
    {"TZRNEURALNETWORKRPROPTRAIN", pictures::kRPropTrain24},
    {"TZRNEURALNETWORKRPROPTRAIN32", pictures::kRPropTrain32},
    {"TZRNAIVEBAYES16", pictures::kNaiveBayes16},
    {"TZRNAIVEBAYES", pictures::kNaiveBayes24},
    {"TZRNAIVEBAYES32", pictures::kNaiveBayes32},
    {"TZRKNEARESTNEIGHBOR16", pictures::kKNearestNeighbor16},
    {"TZRKNEARESTNEIGHBOR", pictures::kKNearestNeighbor24},
    {"TZRKNEARESTNEIGHBOR32", pictures::kKNearestNeighbor32},
    {"TZRRADIALBASISFUNCTIONNETWORK16", pictures::kRadialBasisFunctionNetwork16},
    {"TZRRADIALBASISFUNCTIONNETWORK", pictures::kRadialBasisFunctionNetwork24},
    {"TZRRADIALBASISFUNCTIONNETWORK32", pictures::kRadialBasisFunctionNetwork32},
});

const TResourceRegistration GRegistration(kBitmaps);

}  // namespace
}  // namespace zerith
