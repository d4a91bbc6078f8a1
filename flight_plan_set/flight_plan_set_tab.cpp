#include "flight_plan_set_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ansi_text.h"
#include "control_style.h"
#include "link_label.h"
#include "main_window.h"
#include "settings_file.h"

namespace orvelle {

FlightPlanSetTab::FlightPlanSetTab(frmOrvelleEditor& window) : window_(window) {
  tab2TToolsDir = Named<QGroupBox>("tab2TToolsDir", "Select yourTTools Directory");
  tab2txtTToolsDir = Named<QLineEdit>("tab2txtTToolsDir");
  tab2txtTToolsDir->setToolTip(" TTools Directory Path ");
  tab2txtTToolsDir->setReadOnly(true);
  (new QVBoxLayout(tab2TToolsDir))->addWidget(tab2txtTToolsDir);
  SetHighlighted(tab2TToolsDir, true);

  tab2Frame12 = Named<QGroupBox>("tab2Frame12", " Name the new Flightplan Set ");
  tab2txtFltPlan = Named<QLineEdit>("tab2txtFltPlan");
  tab2Command2 = Named<QPushButton>("tab2Command2", "OK");
  tab2Command2->setToolTip(" Click to verify the new FlightPlan Name ");
  auto* nameRow = new QGridLayout(tab2Frame12);
  nameRow->addWidget(tab2txtFltPlan, 0, 0);
  nameRow->addWidget(tab2Command2, 0, 1);
  tab2Frame12->setEnabled(false);
  tab2txtFltPlan->setEnabled(false);
  tab2Command2->setEnabled(false);

  tab2txtAirport = Named<QLineEdit>("tab2txtAirport");
  tab2txtAirport->setToolTip(" ");
  tab2txtAirport->setEnabled(false);

  tab2cmdQuit = Named<QPushButton>("tab2cmdQuit", "Quit");
  Tab2lblHelp = new LinkLabel("Help", " FlightPlan Help ");
  Tab2lblHelp->setObjectName("Tab2lblHelp");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Tab2lblHelp, 0, 1, Qt::AlignRight);
  layout->addWidget(tab2TToolsDir, 1, 0, 1, 2);
  layout->addWidget(tab2Frame12, 2, 0, 1, 2);
  layout->addWidget(tab2txtAirport, 3, 0, 1, 2);
  layout->setRowStretch(4, 1);
  layout->addWidget(tab2cmdQuit, 5, 1);
  layout->setColumnStretch(0, 1);

  connect(tab2cmdQuit, &QPushButton::clicked, this, [this] { window_.QuitFromPage(2); });
}

void FlightPlanSetTab::ShowSavedTToolsPath(const std::string& path) {
  tab2txtTToolsDir->setText(platform::FromAnsi(ShortenedPath(path, 50)));
  tab2TToolsDir->setTitle("TTools Directory");
  SetNormalLook(tab2TToolsDir);
}

void FlightPlanSetTab::UnlockSetName() {
  if (tab2txtTToolsDir->text().isEmpty()) return;
  SetNormalLook(tab2TToolsDir);
  tab2Frame12->setEnabled(true);
  SetHighlighted(tab2Frame12, true);
  tab2Command2->setEnabled(true);
  tab2txtFltPlan->setEnabled(true);
}

}  // namespace orvelle
