// The main of every benchmark program: the game's log stays quiet, since a
// bench that writes log lines measures the terminal, and runs as long as
// its output scrolls.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  engine::log::setQuiet(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
