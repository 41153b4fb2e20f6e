#include "bench/Decomposition.h"
#include "bench/Measure.h"
#include "bench/PlainSums.h"

namespace zerith::bench {
namespace {

/// A classifier that only keeps the copy of the features that its pin has made.
class TKeeper final : public TZRSimpleBasicClassifier {
 public:
  Ref<IDRRealBuffer> Last;

 private:
  void IntProcess(const Ref<IDRRealBuffer>& AFeatures) override { Last = AFeatures; }
  void ReadTrainedData(TReader&) override {}
  void WriteTrainedData(TWriter&) const override {}
};

void PinHop(benchmark::State& AState) {
  constexpr int kHops = 1000;
  TKeeper keeper;
  TDRPFSourcePin source;
  source.AddType(IPFDRRealBufferStream::GUID);
  source.Connect(keeper.InputPin());
  const auto buffer = TDRRealBuffer::Create(RandomReals(kFeatures, 1));
  const auto send = [&] {
    for (int hop = 0; hop < kHops; ++hop) source.SubmitBuffer(buffer);
  };
  const double seconds = BestSeconds(AState, {send})[0] / kHops;
  Report(AState, seconds * 1e9, kAtMost, 150, Text("ns for ", kFeatures, " values, through the converter"));
  RequireSame(keeper.Last->Values(), buffer->Values());
}

void SingularValues(benchmark::State& AState) {
  constexpr std::size_t kSize = 128;
  constexpr std::size_t kLength = 2 * kSize;
  const TReals rows = RandomReals(kSize * kLength, 1);
  TDecomposition products(kSize);
  for (std::size_t i = 0; i < kSize; ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      products.SetSymmetric(i, j, AddProducts(0.0, &rows[i * kLength], &rows[j * kLength], kLength));
    }
  }
  const double seconds = BestSeconds(AState, {[&] { products.Run(); }})[0];
  Report(AState, seconds * 1e3, kAtMost, 10, Text("ms for ", kSize, " x ", kSize));
}

BENCHMARK(PinHop)->Name("pin hop");
BENCHMARK(SingularValues)->Name("cvSVD");

}  // namespace
}  // namespace zerith::bench
