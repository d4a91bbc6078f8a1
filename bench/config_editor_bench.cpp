// The editor page's scan (Tab3LoadList's core work: every aircraft.cfg read whole into the
// display names, panel values and dump lines, then the two sorted lists ordered) against
// merely reading the bytes of the same files, on a generated install of 2,000 aircraft
// folders of 5 variations each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "against_raw_read.h"
#include "installed_aircraft_scan.h"
#include "sorted_list_order.h"
#include "text_file.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kVariations = 5;

// A Flight Simulator X style aircraft.cfg: quoted ui values, a panel value on some
// variations, and the long tail of sections the editor reads through to the end.
std::string AircraftCfg(int folder) {
  static const char* const makers[] = {"Kestrel", "Tarnby", "Holmwood", "Aldercrest", "Vantor", "Brightwing"};
  const std::string maker = makers[folder % 6];
  const std::string type = "K-" + std::to_string(100 + folder);
  std::string text;
  for (int v = 0; v < kVariations; ++v) {
    const std::string livery = "Livery " + std::to_string(v);
    text += "[fltsim." + std::to_string(v) + "]\r\ntitle=" + maker + " " + type + " " + livery + "\r\nsim=" + type +
            "\r\nmodel=\r\npanel=" + (v == 4 ? "VC" : "") + "\r\nsound=\r\ntexture=" + std::to_string(v) +
            "\r\nkb_checklists=\r\natc_id=N" + std::to_string(folder) + "\r\nui_manufacturer=\"" + maker +
            "\"\r\nui_type=\"" + type + "\"\r\nui_variation=\"" + livery + "\"\r\nui_createdby=\"Demo\"\r\n" +
            "description=\"A regional jet in the colours of an airline that does not exist.\"\r\n\r\n";
  }
  text += "[General]\r\natc_type=KESTREL\r\natc_model=K310\r\neditable=1\r\nperformance=\r\n\r\n";
  text += "[WEIGHT_AND_BALANCE]\r\n";
  for (int i = 0; i < 12; ++i) text += "station_load." + std::to_string(i) + "=1000.0, 10.0, 0.0, 0.0\r\n";
  text += "\r\n[Reference Speeds]\r\nflaps_up_stall_speed = 142.0\r\ncruise_speed = 447\r\n\r\n";
  text += "[GeneralEngineData]\r\nengine_type = 1\r\n";
  for (int i = 0; i < 30; ++i) text += "// tuning note " + std::to_string(i) + " kept from the original panel file\r\n";
  return text;
}

struct Install {
  std::string aircraftFolder;
  std::vector<std::string> cfgFiles;
};

Install MakeInstall(const fs::path& root) {
  Install install;
  const fs::path aircraft = root / "Aircraft";
  install.aircraftFolder = aircraft.string();
  for (int f = 0; f < kFolders; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "k%04d", f);
    const fs::path folder = aircraft / name;
    for (const char* sub : {"model", "panel", "panel.vc", "sound", "texture.0"}) fs::create_directories(folder / sub);
    const std::string bytes = AircraftCfg(f);
    std::ofstream(folder / "aircraft.cfg", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    install.cfgFiles.push_back((folder / "aircraft.cfg").string());
  }
  return install;
}

const Install* install = nullptr;

void BM_RawRead(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& cfg : install->cfgFiles) bytes += ReadFileBytes(cfg).size();
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_Tab3LoadListCore(benchmark::State& state) {
  std::size_t listed = 0;
  for (auto _ : state) {
    std::string errMsg;
    std::vector<InstalledVariation> found;
    ScanInstalledAircraft(install->aircraftFolder, found, errMsg, {});
    std::vector<std::string> names, dumpLines;
    names.reserve(found.size());
    dumpLines.reserve(found.size());
    for (const InstalledVariation& variation : found) {
      names.push_back(variation.name);
      dumpLines.push_back(variation.dumpLine);
    }
    SortAsListed(names);
    SortAsListed(dumpLines);
    listed = found.size();
    benchmark::DoNotOptimize(names);
    benchmark::DoNotOptimize(dumpLines);
  }
  state.counters["variations"] = static_cast<double>(listed);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const fs::path root = fs::temp_directory_path() / "orvelle_config_editor_bench";
  fs::remove_all(root);
  const Install generated = MakeInstall(root);
  install = &generated;

  bench::CompareWithRawRead(BM_RawRead, "BM_Tab3LoadListCore", BM_Tab3LoadListCore, "Tab3LoadList core",
                            "at most 2, under 500 ms");
  fs::remove_all(root);
  return 0;
}
