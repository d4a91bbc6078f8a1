#include "config_editor_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ansi_text.h"
#include "control_style.h"
#include "drive_text.h"
#include "link_label.h"
#include "main_window.h"
#include "text_file.h"

namespace orvelle {

using platform::FromAnsi;

ConfigEditorTab::ConfigEditorTab(frmOrvelleEditor& window) : window_(window) {
  Tab3Label6 = Named<QLabel>("Tab3Label6");
  Tab3Drive1 = Named<QComboBox>("Tab3Drive1");
  for (const std::string& drive : window_.services().system.Drives()) Tab3Drive1->addItem(FromAnsi(drive));
  Tab3List3 = Named<QListWidget>("Tab3List3");
  Tab3List3->setSortingEnabled(true);
  Tab3List3->setToolTip(" Select Aircraft to Edit from this List ");
  Tab3chkDumpList = Named<QCheckBox>("Tab3chkDumpList", "To File");
  Tab3chkDumpList->setToolTip(" Save the Aircraft List to a Text file ");
  Tab3chkDumpList->setEnabled(false);
  Tab3cmdEnd = Named<QPushButton>("Tab3cmdEnd", "Quit");
  tab3DovetrimHelp = new LinkLabel("Help", " Dovetrim Help ");
  tab3DovetrimHelp->setObjectName("tab3DovetrimHelp");

  auto* layout = new QGridLayout(this);
  layout->addWidget(tab3DovetrimHelp, 0, 1, Qt::AlignRight);
  layout->addWidget(Tab3Drive1, 1, 0);
  layout->addWidget(Tab3List3, 1, 1, 2, 1);
  layout->addWidget(Tab3Label6, 3, 0);
  layout->addWidget(Tab3chkDumpList, 3, 1);
  layout->addWidget(Tab3cmdEnd, 4, 1, Qt::AlignRight);
  layout->setColumnStretch(1, 1);

  connect(Tab3cmdEnd, &QPushButton::clicked, this, [this] { window_.QuitFromPage(3); });
}

void ConfigEditorTab::SetDrive(const std::string& drive) {
  for (int i = 0; i < Tab3Drive1->count(); ++i) {
    if (SameDrive(platform::ToAnsi(Tab3Drive1->itemText(i)), drive)) {
      Tab3Drive1->setCurrentIndex(i);
      return;
    }
  }
  Raise(err::kDeviceUnavailable);
}

std::string ConfigEditorTab::DriveText() const { return platform::ToAnsi(Tab3Drive1->currentText()); }

void ConfigEditorTab::SelectFirstAircraft() {
  if (Tab3List3->count() > 0) Tab3List3->setCurrentRow(0);
}

void ConfigEditorTab::SetDriveOfPath(const std::string& path) {
  int best = -1;
  std::size_t bestLength = 0;
  for (int i = 0; i < Tab3Drive1->count(); ++i) {
    const std::string drive = DrivePart(platform::ToAnsi(Tab3Drive1->itemText(i)));
    if (drive.size() > bestLength && ToLower(path).rfind(drive, 0) == 0) {
      best = i;
      bestLength = drive.size();
    }
  }
  if (best < 0) Raise(err::kDeviceUnavailable);
  Tab3Drive1->setCurrentIndex(best);
}

void ConfigEditorTab::SetAircraftFolder(const std::string& folder) {
  if (!IsDirectory(folder)) Raise(err::kPathNotFound);
  window_.state().AirCraftDir = folder;
}

}  // namespace orvelle
