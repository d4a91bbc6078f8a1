// Page 0's LoadList in the real window (offscreen): 2,000 aircraft folders of 5 variations
// and an empty AI aircraft text file, so the available list is filled with 10,000 entries.
// Target: the whole load, filling the lists included, under half a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAbstractItemView>
#include <filesystem>
#include <fstream>
#include <memory>

#include "aircraft_loader/aircraft_loader_tab.h"
#include "fake_platform.h"
#include "folder_list_box.h"
#include "main_window.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kVariations = 5;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path MakeAircraftFolder(const fs::path& root) {
  const fs::path aircraft = root / "Aircraft";
  for (int f = 0; f < kFolders; ++f) {
    const fs::path folder = aircraft / std::to_string(1000 + f);
    fs::create_directories(folder);
    std::string cfg;
    for (int v = 0; v < kVariations; ++v) {
      cfg.append("[fltsim.").append(std::to_string(v)).append("]\r\ntitle=Kestrel K-").append(std::to_string(f));
      cfg.append(" Livery ").append(std::to_string(v)).append("\r\nsim=K\r\n\r\n");
    }
    cfg.append("[Reference Speeds]\r\ncruise_speed=").append(std::to_string(300 + f % 200)).append("\r\n");
    WriteFile(folder / "aircraft.cfg", cfg);
  }
  return aircraft;
}

struct Page {
  platform::fake::FakePlatform fake;
  std::unique_ptr<frmOrvelleEditor> window;
};
Page* page = nullptr;

void BM_LoadListPage(benchmark::State& state) {
  AircraftLoaderTab& tab = page->window->page0();
  for (auto _ : state) {
    tab.LoadList();
    if (tab.Tab0List2->model()->rowCount() != kFolders * kVariations) state.SkipWithError("the list was not filled");
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const fs::path root = fs::temp_directory_path() / "orvelle_aircraft_loader_page_bench";
  fs::remove_all(root);
  const fs::path aircraft = MakeAircraftFolder(root);
  WriteFile(root / "aircraft_empty.txt", "");

  Page made;
  made.fake.system.currentFolder = root.string();
  made.window = std::make_unique<frmOrvelleEditor>(made.fake.platform());
  made.window->state().OrvelleEDir = (root / "").string();
  made.window->state().AircraftTextDir = (root / "aircraft_empty.txt").string();
  made.window->page0().Dir1->setPath(aircraft.string());
  page = &made;

  benchmark::RegisterBenchmark("BM_LoadListPage", BM_LoadListPage)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  made.window.reset();
  fs::remove_all(root);
  return 0;
}
