#include <iostream>

#include "classifiers/models/ZRKNearestNeighbor.h"
using namespace zerith;

int main() {
  const auto samples = TZRTrainingDataArray::Create();
  samples->Add(TDRRealBuffer::Create({1.4, 0.2}), 0);  // features, then their label
  samples->Add(TDRRealBuffer::Create({1.5, 0.3}), 0);
  samples->Add(TDRRealBuffer::Create({4.7, 1.4}), 1);
  samples->Add(TDRRealBuffer::Create({4.5, 1.5}), 1);

  TZRKNearestNeighbor knn;
  knn.SetK(3);
  knn.Train(samples, false);

  knn.SetOnResult([](TObject&, const Ref<IDRRealBuffer>&, TZRKNearestNeighborResult& AResult) {
    std::cout << "class " << AResult.ResultClass() << ", " << AResult.MajorityCount() << " votes\n";
  });
  knn.Predict(TDRRealBuffer::Create({4.2, 1.3}));  // class 1, 2 votes
}
