#include "started_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "main_window.h"

namespace orvelle::bench {
namespace fs = std::filesystem;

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

}  // namespace orvelle::bench
