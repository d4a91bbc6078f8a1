#include "bench/started_window.h"

#include <benchmark/benchmark.h>

#include <QListView>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include "aircraft_loader/aircraft_loader_tab.h"
#include "config_editor/config_editor_tab.h"
#include "app/main_window.h"
#include "page_door/page_door.h"

namespace orvelle::bench {
namespace fs = std::filesystem;

namespace {

int Rows(const QListView* list) {
  return list->model()->rowCount();
}

}  // namespace

void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("propagateSizeHints")) return;
  qt_message_output(type, context, message);
}

void MakeProgramFolder(Program& program, const fs::path& folder) {
  fs::create_directories(folder);
  program.fake.system.currentFolder = folder.string();
  program.fake.system.systemDirectory = ORVELLE_DATA_DIR;
}

void MakeInstalledProgram(Program& program, const fs::path& folder, int folders, int textLines) {
  MakeProgramFolder(program, folder / "program");
  program.install = GenerateInstall(folder, folders, textLines);
  // Page 0 shown, page 3's drive left as it is, the adding-airports help off.
  WriteFile(folder / "program" / "OrvelleE.ini",
            "0\r\n\r\n\r\n" + program.install.aircraftFolder + "\r\n" + program.install.textFile + "\r\nfalse\r\n");
}

void PaintShownPage(frmOrvelleEditor& window) {
  QCoreApplication::processEvents();
  const QImage image = window.grab().toImage();
  benchmark::DoNotOptimize(image.constBits());
}

std::unique_ptr<frmOrvelleEditor> StartAndPaint(Program& program) {
  auto window = std::make_unique<frmOrvelleEditor>(program.fake.platform());
  window->Load();
  PaintShownPage(*window);
  return window;
}

void MakeStartupInstalls(StartupInstalls& installs, const fs::path& root) {
  MakeProgramFolder(installs.empty, root / "empty");
  const QByteArray chosen = qgetenv("ORVELLE_STARTUP_FOLDERS");
  for (const QByteArray& size : (chosen.isEmpty() ? QByteArray("2000,20000") : chosen).split(',')) {
    const int folders = size.toInt();
    installs.sizes.push_back(folders);
    MakeInstalledProgram(*installs.installed.emplace_back(std::make_unique<Program>()), root / std::to_string(folders),
                         folders, kStartupTextLines);
  }
}

std::unique_ptr<frmOrvelleEditor> StartAndPaintBothPages(Program& program) {
  std::unique_ptr<frmOrvelleEditor> window = StartAndPaint(program);
  window->SelectPage(PageDoor::kEditorPage);
  PaintShownPage(*window);
  return window;
}

bool ListsFilled(frmOrvelleEditor& window, const Program& program) {
  if (program.install.variations == 0) return true;
  return Rows(window.page0().Tab0List2) > 0 && Rows(window.page0().Tab0List3) == kStartupTextLines &&
         Rows(window.page3().Tab3List3) == program.install.variations;
}

void TimeStarts(benchmark::State& state, Program& program, const std::function<bool()>& settle) {
  for (auto _ : state) {
    std::unique_ptr<frmOrvelleEditor> window = StartAndPaintBothPages(program);
    const bool settled = !settle || settle();
    state.PauseTiming();
    const bool filled = ListsFilled(*window, program);
    window.reset();
    if (!filled) {
      state.SkipWithError("the lists were not filled");
    } else if (!settled || (settle && !settle())) {
      state.SkipWithError("the start did not settle");
    }
    state.ResumeTiming();
  }
}

}  // namespace orvelle::bench
