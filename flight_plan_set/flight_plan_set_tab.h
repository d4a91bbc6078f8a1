#pragma once
// Page 2, "&Create a New FP Set": names a new flight plan set and creates its three files.
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orvelle {

class frmOrvelleEditor;
class LinkLabel;

class FlightPlanSetTab : public QWidget {
  Q_OBJECT

 public:
  explicit FlightPlanSetTab(frmOrvelleEditor& window);

  // Start-up with a saved TTools path: the TTools step is done, the set-name step is next.
  void ShowSavedTToolsPath(const std::string& path);
  void UnlockSetName();

  LinkLabel* Tab2lblHelp = nullptr;
  QGroupBox* tab2TToolsDir = nullptr;
  QLineEdit* tab2txtTToolsDir = nullptr;
  QGroupBox* tab2Frame12 = nullptr;
  QLineEdit* tab2txtFltPlan = nullptr;
  QPushButton* tab2Command2 = nullptr;
  QLineEdit* tab2txtAirport = nullptr;  // the new set's airport file, filled when page 1 hands back
  QPushButton* tab2cmdQuit = nullptr;

 private:
  frmOrvelleEditor& window_;
};

}  // namespace orvelle
