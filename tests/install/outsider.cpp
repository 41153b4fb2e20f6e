// Training the Gaussian classifier needs every package and Gatrix2.dll.

#include <cstdlib>
#include <iostream>

#include "classifiers/models/ZRKNearestNeighbor.h"
#include "classifiers/models/ZRNaiveBayes.h"

int main() {
  using namespace zerith;
  const auto samples = TZRTrainingDataArray::Create();
  for (const Real value : {1.0, 2.0, 8.0, 9.0}) samples->Add(TDRRealBuffer::Create({value}), value < 5 ? 10 : 20);

  TZRNaiveBayes classifier;
  classifier.Train(samples, false);
  classifier.Predict(TDRRealBuffer::Create({7.0}));
  std::cout << "The outside program got class " << classifier.ClassOutputPin().Value() << '\n';

  // Fast arithmetic in the libraries would let a NaN through.
  TZRKNearestNeighbor nearest;
  nearest.Train(samples, false);
  nearest.Predict(TDRRealBuffer::Create({std::strtod("NaN", nullptr)}));
  std::cout << "For NaN the class pin holds " << nearest.ClassOutputPin().Value() << '\n';
  return classifier.ClassOutputPin().Value() == 20 && nearest.ClassOutputPin().Value() == 0 ? 0 : 1;
}
