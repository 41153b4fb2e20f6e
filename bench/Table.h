#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zerith::bench {

enum TBound : bool { kAtLeast, kAtMost };

/// Makes the figure the running benchmark's row of the table. AUnit may go on to say what was measured.
void Report(benchmark::State& AState, double AFigure, TBound ABound, double AAim, const std::string& AUnit);

/// Prints each benchmark's figure beside its aim.
class TTable final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& AContext) override;
  void ReportRuns(const std::vector<Run>& ARuns) override;
};

}  // namespace zerith::bench
