#pragma once
// The real window on the offscreen platform, started from a program folder whose settings name a
// generated install, and painted as the user would see it: what the benchmarks of the whole
// window share.
#include <QtGlobal>
#include <filesystem>
#include <memory>

#include "fake_platform.h"
#include "generated_install.h"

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

}  // namespace orvelle::bench
