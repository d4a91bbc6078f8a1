#pragma once
// The benchmarks that measure a piece of work against the physical floor: the same folders
// listed and the same files read with plain open/read, in the same run. Everything runs
// seven times (file system timings vary with whatever else the machine does) and the
// comparisons use the medians.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvelle::bench {

using BenchmarkWork = std::function<void(benchmark::State&)>;

// What the work reads: the folders it lists and the files it reads whole.
struct FilesRead {
  std::vector<std::string> listedFolders;
  std::vector<std::string> files;
};

// The floor itself: each folder listed, each file opened, read whole and closed with the
// system's plain calls. The bytes read.
std::size_t ReadAsPlainlyAsPossible(const FilesRead& read);

// Registers work in real milliseconds, seven repetitions.
void RegisterRepeated(const std::string& name, BenchmarkWork work);
// Registers the floor of read under name, like RegisterRepeated.
void RegisterRawRead(const std::string& name, const FilesRead& read);

// Runs the registered benchmarks with the usual console output; the median real times in
// milliseconds, by benchmark name.
std::map<std::string, double> RunKeepingMedians();

// Registers "BM_RawRead" (the floor of read) and workName, runs them and prints
// "<label> X ms, raw read Y ms (medians): Z times the raw read (target: ...)".
void CompareWithRawRead(const FilesRead& read, const char* workName, BenchmarkWork work, const char* label,
                        const char* target);

// The work done once, in a benchmark's iteration (it may set the state's counters).
using WorkOnce = std::function<void(benchmark::State&)>;

// As CompareWithRawRead with the work done once an iteration, and then the floor and the work again
// ("BM_RawRead_Cold", workName + "_Cold") from a cold cache: every file of read evicted from the
// system's cache before each iteration, untimed. A second line compares those:
// "<label> from a cold cache X ms, raw read Y ms (medians): Z times the raw read (target: ...)".
// With CatToo::Yes, and where the system has cat, the files read by cat as well ("BM_Cat", warm),
// and a third line: "<label> X ms, cat of the same files Y ms (medians): Z times cat".
enum class CatToo { No, Yes };
void CompareWithRawReadWarmAndCold(const FilesRead& read, const std::string& workName, WorkOnce once, const char* label,
                                   const char* target, CatToo catToo = CatToo::No);

}  // namespace orvelle::bench
