#include "aircraft_loader_tab.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ansi_text.h"
#include "control_style.h"
#include "file_probes.h"
#include "main_window.h"
#include "settings_file.h"

namespace orvelle {

using platform::FromAnsi;

AircraftLoaderTab::AircraftLoaderTab(frmOrvelleEditor& window) : window_(window) {
  Label7 = Named<QLabel>("Label7", "Flight Simulator Aircraft Directory:");
  lblFSPath = Named<QLabel>("lblFSPath");
  lblFSPath->setToolTip(" Path to your Flight Simulator Aircraft directory ");
  cmdBrowseFSPath = Named<QPushButton>("cmdBrowseFSPath", "Browse");
  cmdBrowseFSPath->setToolTip(" Browse to locate the Flight Simulator directory ");
  Label8 = Named<QLabel>("Label8", "Aircraft Text File to Edit:");
  lblAircraftTextFile = Named<QLabel>("lblAircraftTextFile", "Please select an Aircraft Text File --->");
  lblAircraftTextFile->setToolTip(" Path to your AI Aircraft Text file  ");
  SetHighlighted(lblAircraftTextFile, true);
  cmdBrowseText = Named<QPushButton>("cmdBrowseText", "Browse");
  cmdBrowseText->setToolTip(" Browse to locate the Aircraft text file ");
  cmdTtools = Named<QPushButton>("cmdTtools", "Run TTools");
  cmdTtools->setToolTip(" Click to Load TTools ");
  cmdTtools->setEnabled(false);
  cmdQuit = Named<QPushButton>("cmdQuit", "Quit");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label7, 0, 0);
  layout->addWidget(lblFSPath, 0, 1);
  layout->addWidget(cmdBrowseFSPath, 0, 2);
  layout->addWidget(Label8, 1, 0);
  layout->addWidget(lblAircraftTextFile, 1, 1);
  layout->addWidget(cmdBrowseText, 1, 2);
  layout->setRowStretch(2, 1);
  layout->addWidget(cmdTtools, 3, 1, Qt::AlignRight);
  layout->addWidget(cmdQuit, 3, 2);
  layout->setColumnStretch(1, 1);

  connect(cmdQuit, &QPushButton::clicked, this, [this] { window_.QuitFromPage(0); });
}

void AircraftLoaderTab::ShowSavedAircraftFolder(const std::string& folder) {
  lblFSPath->setText(FromAnsi(folder));
}

void AircraftLoaderTab::ShowSavedTextFile(const std::string& path) {
  lblAircraftTextFile->setText(FromAnsi(ShortenedPath(path, 60)));
  window_.state().AircraftTextDir = path;
}

void AircraftLoaderTab::LoadSavedChoice() {
  if (lblAircraftTextFile->text().isEmpty() || lblFSPath->text().isEmpty()) return;
  SetNormalLook(lblAircraftTextFile);
  cmdTtools->setEnabled(CheckFileExists(window_.state().AircraftTextDir, window_.state().DestPath));
  window_.repaint();
}

}  // namespace orvelle
