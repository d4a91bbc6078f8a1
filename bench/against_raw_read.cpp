#include "bench/against_raw_read.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "bench/evict_from_cache.h"
#include "bench/outside_read.h"
#include "bench/plain_read.h"

namespace orvelle::bench {
namespace {

constexpr int kRepetitions = 7;

// Console output that also keeps each benchmark's median real time.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& medians() const { return medians_; }

 private:
  std::map<std::string, double> medians_;
};

// "<label> X ms, raw read Y ms (medians): Z times the raw read (target: ...)" when both ran.
void PrintComparison(const std::map<std::string, double>& medians, const std::string& rawName,
                     const std::string& workName, const std::string& label, const char* target) {
  const auto raw = medians.find(rawName);
  const auto measured = medians.find(workName);
  if (raw != medians.end() && measured != medians.end() && raw->second > 0) {
    std::printf("%s %.1f ms, raw read %.1f ms (medians): %.2f times the raw read (target: %s)\n", label.c_str(),
                measured->second, raw->second, measured->second / raw->second, target);
  }
}

// Each iteration of work from a cold cache: every file of read evicted first, untimed.
BenchmarkWork FromColdCache(const FilesRead& read, WorkOnce once) {
  return [&read, once = std::move(once)](benchmark::State& state) {
    for (auto _ : state) {
      state.PauseTiming();
      for (const std::string& file : read.files) EvictFromCache(file);
      state.ResumeTiming();
      once(state);
    }
  };
}

}  // namespace

std::size_t ReadAsPlainlyAsPossible(const FilesRead& read) {
  std::vector<char> buffer(1 << 16);
  std::size_t bytes = 0;
  for (const std::string& folder : read.listedFolders) {
    std::error_code error;
    // The names alone, as the system lists them: no entry is asked about.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    }
  }
  for (const std::string& file : read.files) bytes += ReadFilePlainly(file, buffer);
  return bytes;
}

void RegisterRepeated(const std::string& name, BenchmarkWork work) {
  benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) { work(state); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(kRepetitions);
}

void RegisterRawRead(const std::string& name, const FilesRead& read) {
  RegisterRepeated(name, [&read](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAsPlainlyAsPossible(read));
  });
}

std::map<std::string, double> RunKeepingMedians() {
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.medians();
}

void CompareWithRawRead(const FilesRead& read, const char* workName, BenchmarkWork work, const char* label,
                        const char* target) {
  RegisterRawRead("BM_RawRead", read);
  RegisterRepeated(workName, std::move(work));
  PrintComparison(RunKeepingMedians(), "BM_RawRead", workName, label, target);
}

void CompareWithRawReadWarmAndCold(const FilesRead& read, const std::string& workName, WorkOnce once, const char* label,
                                   const char* target, CatToo catToo) {
  RegisterRawRead("BM_RawRead", read);
  const bool withCat = catToo == CatToo::Yes && CatFiles(read.files);
  if (withCat) {
    RegisterRepeated("BM_Cat", [&read](benchmark::State& state) {
      for (auto _ : state) {
        if (!CatFiles(read.files)) state.SkipWithError("cat failed");
      }
    });
  }
  RegisterRepeated(workName, [once](benchmark::State& state) {
    for (auto _ : state) once(state);
  });
  const std::string coldName = workName + "_Cold";
  RegisterRepeated("BM_RawRead_Cold", FromColdCache(read, [&read](benchmark::State&) {
                     benchmark::DoNotOptimize(ReadAsPlainlyAsPossible(read));
                   }));
  RegisterRepeated(coldName, FromColdCache(read, once));
  const std::map<std::string, double> medians = RunKeepingMedians();
  PrintComparison(medians, "BM_RawRead", workName, label, target);
  PrintComparison(medians, "BM_RawRead_Cold", coldName, std::string(label) + " from a cold cache", target);
  const auto cat = medians.find("BM_Cat");
  const auto warm = medians.find(workName);
  if (cat != medians.end() && warm != medians.end() && cat->second > 0) {
    std::printf("%s %.1f ms, cat of the same files %.1f ms (medians): %.2f times cat\n", label, warm->second,
                cat->second, warm->second / cat->second);
  }
}

}  // namespace orvelle::bench
