#pragma once
// The real window on the offscreen platform, started from a program folder whose settings name a
// generated install, and painted as the user would see it: what the benchmarks of the whole
// window share.
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "shell/platform/fake/fake_platform.h"
#include "bench/generated_install.h"

namespace orvelle {
class frmOrvelleEditor;
}

namespace orvelle::bench {

// The offscreen platform warns at every window shown that it cannot pass size hints on.
void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message);

// A program folder the window starts in, with or without an install named by its settings.
struct Program {
  platform::fake::FakePlatform fake;
  GeneratedInstall install;
};

// folder is made the program's folder, without settings (an empty start).
void MakeProgramFolder(Program& program, const std::filesystem::path& folder);
// An install of folders aircraft folders and textLines text file lines generated in folder, with
// the program folder beside it, whose settings name the install and show page 0.
void MakeInstalledProgram(Program& program, const std::filesystem::path& folder, int folders, int textLines);

// The events waiting handled (the lists' delayed layout among them), then the window painted into an image.
void PaintShownPage(frmOrvelleEditor& window);
// The window built, Load() run and the page it shows painted.
std::unique_ptr<frmOrvelleEditor> StartAndPaint(Program& program);

// The start-up benchmarks' installs: an empty program folder (no settings) and, for each size,
// that many aircraft folders with a text file of kStartupTextLines lines. The sizes are 2,000
// and 20,000 unless ORVELLE_STARTUP_FOLDERS names others ("2000", comma-separated).
inline constexpr int kStartupTextLines = 5000;
struct StartupInstalls {
  Program empty;
  std::vector<int> sizes;
  std::vector<std::unique_ptr<Program>> installed;
};
void MakeStartupInstalls(StartupInstalls& installs, const std::filesystem::path& root);

// A start as the user sees it: the window up with page 0, then page 3 chosen and painted.
std::unique_ptr<frmOrvelleEditor> StartAndPaintBothPages(Program& program);
// Whether the start filled page 0's two lists and page 3's list from the program's install.
bool ListsFilled(frmOrvelleEditor& window, const Program& program);
// Times starts of program (the window made, shown on both pages and closed); stopped with an
// error when a start left the lists empty. settle, when given, runs after each start (timed) and
// after each close (not timed), and stops the benchmark with an error when it returns false.
void TimeStarts(benchmark::State& state, Program& program, const std::function<bool()>& settle = {});

}  // namespace orvelle::bench
