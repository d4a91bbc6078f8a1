#include "airport_loader_tab.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "control_style.h"
#include "main_window.h"

namespace orvelle {

AirportLoaderTab::AirportLoaderTab(frmOrvelleEditor& window) : window_(window) {
  Tab1lblAirportTextFileName = Named<QLabel>("Tab1lblAirportTextFileName");
  Tab1lblDragnDrop = Named<QLabel>("Tab1lblDragnDrop");
  Tab1Command2 = Named<QPushButton>("Tab1Command2", "Quit");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Tab1lblAirportTextFileName, 0, 0);
  layout->addWidget(Tab1lblDragnDrop, 1, 0);
  layout->setRowStretch(2, 1);
  layout->addWidget(Tab1Command2, 3, 1);
  layout->setColumnStretch(0, 1);

  connect(Tab1Command2, &QPushButton::clicked, this, [this] {
    if (!window_.ReturnToNewSetIfAddingAirports()) window_.QuitFromPage(1);
  });
}

}  // namespace orvelle
