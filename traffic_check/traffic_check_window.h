#pragma once
// "Check Traffic Set": the sets of the TTools folder, the findings of the chosen one as a
// sortable table with a count per kind, and the report and the two mends, each asked first.
// Not modal: the user edits a file, then presses Recheck (F5). It reaches the state and the
// services through the pages' door, as a page does. A check runs on a thread of its own, so the
// window keeps answering and paints its progress while a large set is read from a cold disk.
#include <QDialog>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/file_line_index.h"
#include "traffic_check/core/finding.h"
#include "traffic_check/core/held_findings.h"
#include "traffic_check/core/traffic_check.h"
#include "traffic_files/traffic_sets.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
template <typename T>
class QFutureWatcher;

namespace orvelle {

class PageDoor;

// The table holds at most this many findings, in report order; the counts and the report take them
// all, and the window keeps no more than the table's.
inline constexpr std::size_t kMostFindingsShown = 100'000;

class TrafficCheckWindow : public QDialog {
  Q_OBJECT

 public:
  // Lists the sets of the TTools folder (strTToolsDir) and checks the first of them once the
  // event loop runs (the caller shows the window first); the table shows at most mostShown findings.
  TrafficCheckWindow(PageDoor& door, QWidget* parent, std::size_t mostShown = kMostFindingsShown);

  // Checks the chosen set again and shows what it finds when the check ends. Asked while a check
  // runs, it checks again once that one has ended (whose findings are then dropped).
  void CheckChosenSet();
  bool IsChecking() const { return checking_; }
  // A check that lasts longer than delay shows its progress bar (200 ms unless told).
  void ShowProgressAfter(std::chrono::milliseconds delay) { progressAfter_ = delay; }
  // Told each step of every later check on the check's thread, once the bar can show it: a test
  // holds the check there.
  void WatchCheckSteps(CheckProgress watch) { watchSteps_ = std::move(watch); }
  // "Recheck" (F5): finds the folder's sets again (a file may have come or gone), keeps the
  // chosen set when it is still there, and checks it.
  void Recheck();

  void cmdSaveReportClick();
  void cmdAddAirportsClick();
  void cmdRestoreSpeedsClick();

  // Opens the file of the table's current row (double-click or Enter) in the editor the user
  // chose, at its line when the editor takes one; else with the file's default program.
  void OpenCurrentFinding();
  // The selected rows as the text report writes them, one a line, on the clipboard (Ctrl+C).
  void CopySelectedRows();
  // Shows only the findings of a kind (none: every kind) of at least the severity chosen.
  void ShowOnlyKind(std::optional<FindingKind> kind);

  // What the last check compared with: the install and the master list, when there.
  const CheckSources& sources() const { return sources_; }
  // The findings the table holds: the first of the last check's, at most mostShown.
  const std::vector<Finding>& findings() const { return found_.held(); }
  // Every finding of the last check, held or not.
  std::size_t findingsCounted() const { return found_.counted(); }

  QLabel* lblSets = nullptr;
  QListWidget* lstSets = nullptr;
  QLabel* lblSources = nullptr;
  QLabel* lblFindings = nullptr;
  QTableWidget* tblFindings = nullptr;
  QLabel* lblCounts = nullptr;
  QComboBox* cboSeverity = nullptr;    // "All severities", "Warnings and errors", "Errors"
  std::vector<QPushButton*> cmdKinds;  // one per kind, "Missing aircraft: 1", filters to it
  QPushButton* cmdAllKinds = nullptr;
  QLabel* lblLine = nullptr;
  QPlainTextEdit* txtLine = nullptr;  // the text of the current finding's line
  QPushButton* cmdRecheck = nullptr;
  QProgressBar* prgCheck = nullptr;
  QPushButton* cmdSaveReport = nullptr;
  QPushButton* cmdAddAirports = nullptr;
  QPushButton* cmdRestoreSpeeds = nullptr;
  QPushButton* cmdClose = nullptr;

 private:
  struct CheckRun;

  void BuildControls();
  void BuildLayout();
  void MarkChecking();
  void StartCheck(const TrafficSet& set);
  void ShowProgress();
  void CheckEnded();
  void ListSets();
  void ChooseSources();
  void ShowFindings();
  const TrafficSet* ChosenSet() const;
  const Finding* CurrentFinding() const;
  // Shows a check's progress in the bar.
  CheckProgress ProgressInBar();
  std::string PathOf(const Finding& finding) const;
  void ShowCurrentLine();
  void ApplyFilter();
  // Asks the question (No the default); on Yes runs the mend, says how many lines it changed
  // and checks again. An error is reported under the title.
  void RunConfirmed(const std::string& question, const std::string& title, const std::function<std::string()>& mend);

  PageDoor& door_;
  std::vector<TrafficSet> sets_;
  CheckSources sources_;
  HeldFindings found_;
  std::optional<FindingKind> kindShown_;
  bool sortedOnce_ = false;
  // Where the lines of each file the line pane showed start, until the next check; none for a
  // file that could not be read.
  std::map<std::string, std::optional<FileLineIndex>> lineIndexes_;
  QFutureWatcher<CheckRun>* checkRun_ = nullptr;
  // The step the running check is at, done and total packed so the two are read together.
  std::shared_ptr<std::atomic<std::uint64_t>> checkStep_;
  QElapsedTimer checkClock_;
  QTimer* progressTick_ = nullptr;
  std::chrono::milliseconds progressAfter_{200};
  CheckProgress watchSteps_;
  bool checking_ = false;
  bool checkAgain_ = false;  // asked for while a check ran
};

}  // namespace orvelle
