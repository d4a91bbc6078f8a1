// Page 0's actions in the real window on the offscreen platform, each followed by both lists laid
// out and painted, against the physical floor of what the action reads (plain open/read, same run).
// The install: 2,000 aircraft folders of 5 variations and an AI aircraft text file of 5,000 lines,
// every other variation in use, so the available list holds 5,000 entries.
// - Select All, each time after a Clear All. It reads nothing: its floor is that of the files
//   its list was made from, the reload's.
// - A reload: "Edit AIrcraft.txt", the fake editor closed at once, Yes to the question.
// - "Add Aircraft" of every tenth available entry, with the reload that follows it: the add reads
//   the text file twice more under its lock (numbering, then the bytes of the new file and the new
//   first backup) and the first backup once (the new second backup).
#include <benchmark/benchmark.h>

#include <QListView>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "aircraft_loader/aircraft_loader_tab.h"
#include "bench/against_raw_read.h"
#include "app/main_window.h"
#include "bench/started_window.h"
#include "shell/core/text_file.h"
#include "traffic_files/text_file_backup.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kFolders = 2000;
constexpr int kTextLines = 5000;
constexpr int kTickEvery = 10;

struct Page {
  bench::Program program;
  std::unique_ptr<frmOrvelleEditor> window;
  std::string textFileBytes;  // as generated: put back before each add
  AircraftLoaderTab& tab() const { return window->page0(); }
};
Page* page = nullptr;

int Rows(const QAbstractItemView* list) {
  return list->model()->rowCount();
}

bool ListsFilled() {
  const int variations = page->program.install.variations;
  return Rows(page->tab().Tab0List3) == kTextLines && Rows(page->tab().Tab0List2) == variations - kTextLines;
}

void Paint() {
  bench::PaintShownPage(*page->window);
}

void TickEveryTenth() {
  QAbstractItemModel* available = page->tab().Tab0List2->model();
  for (int row = 0; row < available->rowCount(); row += kTickEvery) {
    available->setData(available->index(row, 0), Qt::Checked, Qt::CheckStateRole);
  }
}

void BM_SelectAll(benchmark::State& state) {
  AircraftLoaderTab& tab = page->tab();
  for (auto _ : state) {
    state.PauseTiming();
    tab.optClear->click();
    Paint();
    state.ResumeTiming();
    tab.optAll->click();
    Paint();
  }
  if (static_cast<int>(tab.TickedEntries().size()) != Rows(tab.Tab0List2))
    state.SkipWithError("not every entry ticked");
}

void BM_Reload(benchmark::State& state) {
  for (auto _ : state) {
    page->program.fake.dialogs.answers = {platform::Answer::Yes};
    page->tab().cmdEdit->click();
    Paint();
  }
  if (!ListsFilled()) state.SkipWithError("the lists were not filled");
}

void BM_AddAircraftAndReload(benchmark::State& state) {
  const std::string& textFile = page->program.install.textFile;
  for (auto _ : state) {
    state.PauseTiming();
    bench::WriteFile(textFile, page->textFileBytes);
    page->tab().LoadList();
    TickEveryTenth();
    Paint();
    state.ResumeTiming();
    page->tab().cmdAddAI->click();
    Paint();
  }
  // The header the add writes is a comment, which the existing list leaves out.
  const int added = (page->program.install.variations - kTextLines + kTickEvery - 1) / kTickEvery;
  if (Rows(page->tab().Tab0List3) != kTextLines + added) state.SkipWithError("the entries were not added");
}

void PrintAgainstFloor(const std::map<std::string, double>& medians, const char* label, const std::string& work,
                       const std::string& floor) {
  const auto measured = medians.find(work);
  const auto raw = medians.find(floor);
  if (measured == medians.end() || raw == medians.end() || raw->second <= 0) return;
  std::printf("%s %.1f ms, floor %.1f ms (medians): %.2f times the floor (target: at most 3)\n", label,
              measured->second, raw->second, measured->second / raw->second);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(bench::QuietOffscreenWarnings);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const fs::path root = fs::temp_directory_path() / "orvelle_aircraft_loader_page_bench";
  fs::remove_all(root);
  auto made = std::make_unique<Page>();
  bench::MakeInstalledProgram(made->program, root, kFolders, kTextLines);
  const std::string& textFile = made->program.install.textFile;
  made->textFileBytes = ReadFileBytes(textFile);
  // A first backup already there, as after any add: each add then moves both generations.
  bench::WriteFile(BackupPath(textFile, 1), made->textFileBytes);
  made->window = bench::StartAndPaint(made->program);
  page = made.get();
  if (!ListsFilled()) {
    std::fprintf(stderr, "page 0 did not load the generated install\n");
    return 1;
  }

  const bench::FilesRead& reloadRead = made->program.install.read;
  bench::FilesRead addRead = reloadRead;
  for (const std::string& file : {BackupPath(textFile, 1), textFile, textFile}) addRead.files.push_back(file);
  bench::RegisterRawRead("BM_RawRead_Reload", reloadRead);
  bench::RegisterRepeated("BM_SelectAll", BM_SelectAll);
  bench::RegisterRepeated("BM_Reload", BM_Reload);
  bench::RegisterRawRead("BM_RawRead_AddAircraftAndReload", addRead);
  bench::RegisterRepeated("BM_AddAircraftAndReload", BM_AddAircraftAndReload);
  const std::map<std::string, double> medians = bench::RunKeepingMedians();

  PrintAgainstFloor(medians, "Select All (against the floor of the files its list was made from)", "BM_SelectAll",
                    "BM_RawRead_Reload");
  PrintAgainstFloor(medians, "Reload (Edit, then Yes)", "BM_Reload", "BM_RawRead_Reload");
  PrintAgainstFloor(medians, "Add Aircraft of every tenth entry and its reload", "BM_AddAircraftAndReload",
                    "BM_RawRead_AddAircraftAndReload");
  page = nullptr;
  made.reset();
  fs::remove_all(root);
  return 0;
}
