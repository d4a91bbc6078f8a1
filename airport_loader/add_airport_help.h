#pragma once
// frmAddAirportHelp: how airports are chosen by drag and drop, with a box to stop showing it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvelle {

class frmAddAirportHelp : public QDialog {
  Q_OBJECT

 public:
  explicit frmAddAirportHelp(QWidget* parent);

  QLabel* Label1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
};

// Shows the help window modally and waits for it to close, while ShowAddAirportHelp is true.
void ShowAddAirportHelpIfWanted(QWidget* parent);

}  // namespace orvelle
