// "Check Traffic Set" on a large set: 20,000 flight plan lines of 5 legs, 5,000 aircraft
// entries and 2,000 airports, against a 2,000-folder install and the master list, compared
// with listing the aircraft folder and reading the same files with plain open/read in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "against_raw_read.h"
#include "traffic_check.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kVariations = 5;
constexpr int kAircraftEntries = 5000;
constexpr int kAirports = 2000;
constexpr int kFlightPlans = 20000;
constexpr int kLegs = 5;

struct Generated {
  TrafficSet set;
  CheckSources sources;
  bench::FilesRead read;  // the folder the check lists and every file it reads
};

std::string Title(int folder, int variation) {
  return "Kestrel K-" + std::to_string(100 + folder) + " Livery " + std::to_string(variation);
}

// Airport codes A000 to B999: letters and digits as the files write them.
std::string Code(int airport) {
  char code[8];
  std::snprintf(code, sizeof code, "%c%03d", 'A' + airport / 1000, airport % 1000);
  return code;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Generated Generate(const fs::path& root) {
  Generated made;
  const fs::path aircraft = root / "Aircraft";
  for (int f = 0; f < kFolders; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "K%04d", f);
    fs::create_directories(aircraft / name);
    std::string cfg;
    for (int v = 0; v < kVariations; ++v) {
      cfg += "[fltsim." + std::to_string(v) + "]\r\ntitle=" + Title(f, v) +
             "\r\nsim=K\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" + std::to_string(v) +
             "\r\nui_manufacturer=Kestrel\r\nui_type=K\r\nui_variation=Livery\r\n\r\n";
    }
    cfg += "[General]\r\natc_type=KESTREL\r\n\r\n[Reference Speeds]\r\ncruise_speed=" + std::to_string(300 + f % 200) +
           "\r\nmax_indicated_speed=340\r\n";
    for (int i = 0; i < 30; ++i) cfg += "// tuning note " + std::to_string(i) + "\r\n";
    WriteFile(aircraft / name / "aircraft.cfg", cfg);
    made.read.files.push_back((aircraft / name / "aircraft.cfg").string());
  }

  const fs::path ttools = root / "TTools";
  fs::create_directories(ttools);
  std::string aircraftFile = "//AI aircraft of the generated set\r\n";
  for (int n = 1; n <= kAircraftEntries; ++n) {
    const int folder = (n * 7) % kFolders;
    aircraftFile += "AC#" + std::to_string(n) + "," + std::to_string(300 + folder % 200) + ",\"" +
                    Title(folder, n % kVariations) + "\"\r\n";
  }
  std::string airports;
  for (int a = 0; a < kAirports; ++a) airports += Code(a) + ",N1* 0.00',W1* 0.00',100\r\n";
  std::string plans = "// Flight plans of the generated set\r\n";
  for (int p = 0; p < kFlightPlans; ++p) {
    plans += "AC#" + std::to_string(p % kAircraftEntries + 1) + ",N" + std::to_string(p) + ",100%,WEEK,IFR";
    for (int leg = 0; leg < kLegs; ++leg) {
      plans += "," + std::to_string(leg) + "/0" + std::to_string(leg) + ":15:00,@" + std::to_string(leg) + "/0" +
               std::to_string(leg + 1) + ":40:00,330,F," + std::to_string(1000 + leg) + "," +
               Code((p * kLegs + leg) % kAirports);
    }
    plans += "\r\n";
  }
  made.set = {"Bench", (ttools / "FlightPlans_Bench.txt").string(), (ttools / "Airports_Bench.txt").string(),
              (ttools / "Aircraft_Bench.txt").string()};
  WriteFile(made.set.flightPlans, plans);
  WriteFile(made.set.airports, airports);
  WriteFile(made.set.aircraft, aircraftFile);
  made.sources = {aircraft.string(), ORVELLE_MASTER_LIST};
  made.read.listedFolders = {aircraft.string()};
  for (const std::string& file : {made.set.flightPlans, made.set.airports, made.set.aircraft, made.sources.masterList}) {
    made.read.files.push_back(file);
  }
  return made;
}

const Generated* generated = nullptr;

void BM_CheckTrafficSet(benchmark::State& state) {
  std::size_t found = 0;
  for (auto _ : state) {
    std::string errMsg;
    found = CheckTrafficSet(generated->set, generated->sources, {}, errMsg).size();
    benchmark::DoNotOptimize(found);
  }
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

  bench::CompareWithRawRead(made.read, "BM_CheckTrafficSet", BM_CheckTrafficSet, "Check", "at most 2");
  fs::remove_all(root);
  return 0;
}
