// "Check Traffic Set" on a large set: 20,000 flight plan lines of 5 legs, 5,000 aircraft
// entries and 2,000 airports, against a 2,000-folder install and the master list, compared
// with listing the aircraft folder and reading the same files with plain open/read in the same run,
// from the system's cache and from a cold cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/against_raw_read.h"
#include "bench/generated_install.h"
#include "traffic_check/core/traffic_check.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kAircraftEntries = 5000;
constexpr int kAirports = 2000;
constexpr int kFlightPlans = 20000;
constexpr int kLegs = 5;

struct Generated {
  TrafficSet set;
  CheckSources sources;
  bench::FilesRead read;  // the folder the check lists and every file it reads
};

// Airport codes A000 to B999: letters and digits as the files write them.
Generated Generate(const fs::path& root) {
  Generated made;
  // The install the loader benchmarks use; the set's aircraft file names its variations.
  const bench::GeneratedInstall install = bench::GenerateInstall(root, kFolders, 0);
  made.read = install.read;
  const fs::path ttools = root / "TTools";
  fs::create_directories(ttools);
  std::string aircraftFile = "//AI aircraft of the generated set\r\n";
  for (int n = 1; n <= kAircraftEntries; ++n) {
    const int folder = (n * 7) % kFolders;
    aircraftFile += "AC#" + std::to_string(n) + "," + std::to_string(bench::CruiseSpeed(folder)) + ",\"" +
                    bench::Title(folder, n % bench::kVariationsPerFolder) + "\"\r\n";
  }
  // A hundredth of a degree apart, so each plan's hops are short and its times fit them.
  std::string airports;
  for (int a = 0; a < kAirports; ++a) {
    airports += bench::AirportCode(a) + ",N" + std::to_string(a / 100) + "* " +
                std::to_string(a % 100 * 0.6).substr(0, 4) + "',W1* 0.00',100\r\n";
  }
  std::string plans = "// Flight plans of the generated set\r\n";
  for (int p = 0; p < kFlightPlans; ++p) {
    plans += "AC#" + std::to_string(p % kAircraftEntries + 1) + ",N" + std::to_string(p) + ",100%,WEEK,IFR";
    for (int leg = 0; leg < kLegs; ++leg) {
      // Appended piece by piece: GCC 12 at -O3 takes "," + a temporary for an overlapping copy (a false
      // -Wrestrict).
      for (const std::string& piece :
           {std::string(","), std::to_string(leg), std::string("/0"), std::to_string(leg), std::string(":15:00,"),
            std::to_string(leg), std::string("/0"), std::to_string(leg + 1), std::string(":40:00,330,F,"),
            std::to_string(1000 + leg), std::string(","), bench::AirportCode((p * kLegs + leg) % kAirports)}) {
        plans += piece;
      }
    }
    plans += "\r\n";
  }
  made.set = {"Bench", (ttools / "FlightPlans_Bench.txt").string(), (ttools / "Airports_Bench.txt").string(),
              (ttools / "Aircraft_Bench.txt").string()};
  bench::WriteFile(made.set.flightPlans, plans);
  bench::WriteFile(made.set.airports, airports);
  bench::WriteFile(made.set.aircraft, aircraftFile);
  made.sources = {install.aircraftFolder, ORVELLE_MASTER_LIST};
  for (const std::string& file :
       {made.set.flightPlans, made.set.airports, made.set.aircraft, made.sources.masterList}) {
    made.read.files.push_back(file);
  }
  return made;
}

const Generated* generated = nullptr;

void CheckOnce(benchmark::State& state) {
  std::string errMsg;
  const std::size_t found = CheckTrafficSet(generated->set, generated->sources, {}, errMsg).size();
  benchmark::DoNotOptimize(found);
  state.counters["findings"] = static_cast<double>(found);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const fs::path root = fs::temp_directory_path() / "orvelle_traffic_check_bench";
  fs::remove_all(root);
  const Generated made = Generate(root);
  generated = &made;

  bench::CompareWithRawReadWarmAndCold(made.read, "BM_CheckTrafficSet", CheckOnce, "Check", "at most 1",
                                       bench::CatToo::Yes);
  fs::remove_all(root);
  return 0;
}
