#include "bench/Table.h"

#include <cstdio>

namespace zerith::bench {
namespace {

constexpr const char* kMeasured = "measured";
constexpr const char* kLeast = "at least";
constexpr const char* kMost = "at most";

void PrintRow(const benchmark::BenchmarkReporter::Run& ARun) {
  const bool isFloor = ARun.counters.contains(kLeast);
  const double figure = ARun.counters.at(kMeasured);
  const double aim = ARun.counters.at(isFloor ? kLeast : kMost);
  const bool met = isFloor ? figure >= aim : figure <= aim;
  std::printf("%-28s %9.2f  %s %-5g %-6s  %s\n", ARun.run_name.function_name.c_str(), figure,
              isFloor ? ">=" : "<=", aim, met ? "" : "MISSED", ARun.report_label.c_str());
  std::fflush(stdout);
}

}  // namespace

void Report(benchmark::State& AState, double AFigure, TBound ABound, double AAim, const std::string& AUnit) {
  AState.counters[kMeasured] = AFigure;
  AState.counters[ABound == kAtLeast ? kLeast : kMost] = AAim;
  AState.SetLabel(AUnit);
}

bool TTable::ReportContext(const Context&) {
  std::printf("%-28s %9s  %-15s  %s\n", "operation", kMeasured, "aim", "unit");
  return true;
}

void TTable::ReportRuns(const std::vector<Run>& ARuns) {
  for (const Run& run : ARuns) {
    if (run.run_type == Run::RT_Iteration) PrintRow(run);
  }
}

}  // namespace zerith::bench
