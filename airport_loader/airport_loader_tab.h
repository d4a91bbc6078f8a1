#pragma once
// Page 1, " Load AI Airports": appends airports of the master list to an airport text file.
#include <QWidget>

class QLabel;
class QPushButton;

namespace orvelle {

class frmOrvelleEditor;

class AirportLoaderTab : public QWidget {
  Q_OBJECT

 public:
  explicit AirportLoaderTab(frmOrvelleEditor& window);

  QLabel* Tab1lblAirportTextFileName = nullptr;
  QLabel* Tab1lblDragnDrop = nullptr;
  QPushButton* Tab1Command2 = nullptr;  // Quit

 private:
  frmOrvelleEditor& window_;
};

}  // namespace orvelle
