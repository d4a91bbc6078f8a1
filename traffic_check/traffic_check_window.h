#pragma once
// "Check Traffic Set": the sets of the TTools folder, the findings of the chosen one as a
// sortable table with a count per kind, and the report and the two mends, each asked first.
// It reaches the state and the services through the pages' door, as a page does.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "finding.h"
#include "traffic_check.h"
#include "traffic_sets.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace orvelle {

class PageDoor;

class TrafficCheckWindow : public QDialog {
  Q_OBJECT

 public:
  // Lists the sets of the TTools folder (strTToolsDir) and checks the first of them.
  TrafficCheckWindow(PageDoor& door, QWidget* parent);

  // Checks the chosen set again and shows what it finds.
  void CheckChosenSet();

  void cmdSaveReportClick();
  void cmdAddAirportsClick();
  void cmdRestoreSpeedsClick();

  // What the last check compared with: the install and the master list, when there.
  const CheckSources& sources() const { return sources_; }
  const std::vector<Finding>& findings() const { return findings_; }

  QLabel* lblSets = nullptr;
  QListWidget* lstSets = nullptr;
  QLabel* lblSources = nullptr;
  QLabel* lblFindings = nullptr;
  QTableWidget* tblFindings = nullptr;
  QLabel* lblCounts = nullptr;
  QProgressBar* prgCheck = nullptr;
  QPushButton* cmdSaveReport = nullptr;
  QPushButton* cmdAddAirports = nullptr;
  QPushButton* cmdRestoreSpeeds = nullptr;
  QPushButton* cmdClose = nullptr;

 private:
  void BuildControls();
  void BuildLayout();
  void ListSets();
  void ChooseSources();
  void ShowFindings();
  const TrafficSet* ChosenSet() const;
  // Asks the question (No the default); on Yes runs the mend, says how many lines it changed
  // and checks again. An error is reported under the title.
  void RunConfirmed(const std::string& question, const std::string& title,
                    const std::function<std::string()>& mend);

  PageDoor& door_;
  std::vector<TrafficSet> sets_;
  CheckSources sources_;
  std::vector<Finding> findings_;
};

}  // namespace orvelle
