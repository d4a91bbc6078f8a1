#include "against_raw_read.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvelle::bench {
namespace {

// Console output that also keeps each benchmark's median real time for the closing comparison.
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
  // The median in milliseconds; negative when it did not run.
  double Median(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? -1.0 : found->second;
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

void CompareWithRawRead(BenchmarkFunction rawRead, const char* workName, BenchmarkFunction work, const char* label,
                        const char* target) {
  constexpr int kRepetitions = 7;
  for (const auto& [name, function] : {std::pair{"BM_RawRead", rawRead}, std::pair{workName, work}}) {
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions);
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double raw = reporter.Median("BM_RawRead");
  const double measured = reporter.Median(workName);
  if (raw > 0 && measured > 0) {
    std::printf("%s %.1f ms, raw read %.1f ms (medians): %.2f times the raw read (target: %s)\n", label, measured, raw,
                measured / raw, target);
  }
}

}  // namespace orvelle::bench
