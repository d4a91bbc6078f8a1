// LoadList's core work (read the AI aircraft text file, scan the aircraft
// folder, FindAvailableAI) against merely reading the bytes of the same files,
// on a generated install of 2,000 aircraft folders of 5 variations each and a
// text file of 5,000 entry lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "against_raw_read.h"
#include "aircraft_scan.h"
#include "aircraft_text_file.h"
#include "find_available_ai.h"
#include "text_file.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kVariations = 5;

struct Install {
  std::string aircraftFolder;
  std::string textFile;
  std::vector<std::string> cfgFiles;
};

std::string Title(int folder, int variation) {
  static const char* const makers[] = {"Kestrel", "Tarnby", "Holmwood", "Aldercrest", "Vantor", "Brightwing"};
  return std::string(makers[folder % 6]) + " K-" + std::to_string(100 + folder) + " Livery " +
         std::to_string(variation) + (variation % 2 ? " Freighter" : "");
}

// An aircraft.cfg of realistic length: the variations, then the other sections,
// with the cruise speed in the middle.
std::string CfgText(int folder) {
  std::string text;
  for (int v = 0; v < kVariations; ++v) {
    text += "[fltsim." + std::to_string(v) + "]\r\ntitle=" + Title(folder, v) +
            "\r\nsim=K" + std::to_string(folder) + "\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" + std::to_string(v) +
            "\r\natc_airline=LINE" + std::to_string(v) + "\r\natc_id=N" + std::to_string(folder) +
            "\r\nui_manufacturer=Maker\r\nui_type=Type\r\nui_variation=Livery " + std::to_string(v) +
            "\r\ndescription=A regional jet in the colours of an airline that does not exist.\r\n\r\n";
  }
  text += "[General]\r\natc_type=KESTREL\r\natc_model=K310\r\neditable=1\r\n\r\n";
  text += "[WEIGHT_AND_BALANCE]\r\n";
  for (int i = 0; i < 12; ++i) text += "station_load." + std::to_string(i) + "=1000.0, 10.0, 0.0, 0.0\r\n";
  text += "\r\n[Reference Speeds]\r\nflaps_up_stall_speed = 142.0\r\nCruise_Speed = " +
          std::to_string(300 + folder % 200) + ".5   //Knots True (KTAS)\r\nmax_indicated_speed = 340\r\n\r\n";
  text += "[GeneralEngineData]\r\nengine_type = 1\r\n";
  for (int i = 0; i < 30; ++i) text += "// tuning note " + std::to_string(i) + " kept from the original panel file\r\n";
  return text;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Install MakeInstall(const fs::path& root) {
  Install install;
  const fs::path aircraft = root / "Aircraft";
  install.aircraftFolder = aircraft.string();
  std::string textFile = ";AI aircraft of the generated install\r\n";
  int number = 0;
  for (int f = 0; f < kFolders; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "K%04d", f);
    const fs::path folder = aircraft / name;
    for (const char* sub : {"model", "panel", "sound", "texture.0", "texture.1"}) fs::create_directories(folder / sub);
    WriteFile(folder / "aircraft.cfg", CfgText(f));
    install.cfgFiles.push_back((folder / "aircraft.cfg").string());
    // Every other variation is in use already.
    for (int v = f % 2; v < kVariations; v += 2) {
      if (number == kFolders * kVariations / 2) break;
      textFile += "AC#" + std::to_string(++number) + ",450,\"" + Title(f, v) + "\"\r\n";
    }
  }
  install.textFile = (root / "aircraft_generated.txt").string();
  WriteFile(install.textFile, textFile);
  return install;
}

const Install* install = nullptr;

void BM_RawRead(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = ReadFileBytes(install->textFile).size();
    for (const std::string& cfg : install->cfgFiles) bytes += ReadFileBytes(cfg).size();
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_LoadListCore(benchmark::State& state) {
  std::size_t left = 0;
  for (auto _ : state) {
    std::string errMsg;
    const ExistingAircraft existing = ReadAircraftTextFile(install->textFile, errMsg);
    std::vector<std::string> available = ScanAircraftFolder(install->aircraftFolder, errMsg, {});
    FindAvailableAI(available, existing.lines);
    left = available.size();
    benchmark::DoNotOptimize(available);
  }
  state.counters["existing"] = static_cast<double>(kFolders * kVariations / 2);
  state.counters["available"] = static_cast<double>(left);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const fs::path root = fs::temp_directory_path() / "orvelle_load_list_bench";
  fs::remove_all(root);
  const Install generated = MakeInstall(root);
  install = &generated;

  bench::CompareWithRawRead(BM_RawRead, "BM_LoadListCore", BM_LoadListCore, "LoadList core",
                            "at most 2, under 500 ms");
  fs::remove_all(root);
  return 0;
}
