#include <exception>
#include <iostream>

#include "bench/Table.h"

// Fails when a result is wrong. A missed aim is only marked: timings depend on the machine and on its load.
int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  zerith::bench::TTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "The benchmark after the last row failed: " << error.what() << '\n';
  return 1;
}
