#pragma once
// The benchmarks that measure a piece of work against merely reading the same files: both run
// seven times (file system timings vary with whatever else the machine does) and the last
// line compares their medians.
#include <benchmark/benchmark.h>

namespace orvelle::bench {

using BenchmarkFunction = void (*)(benchmark::State&);

// Registers "BM_RawRead" and workName in real milliseconds, runs them with the usual console
// output, and prints "<label> X ms, raw read Y ms (medians): Z times the raw read (target: ...)".
void CompareWithRawRead(BenchmarkFunction rawRead, const char* workName, BenchmarkFunction work, const char* label,
                        const char* target);

}  // namespace orvelle::bench
