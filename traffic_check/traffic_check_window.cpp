// The "Check Traffic Set" window: the check of the chosen set, its table, and the actions.
#include "traffic_check/traffic_check_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QSignalBlocker>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "traffic_check/core/add_missing_airports.h"
#include "shell/platform/ansi_text.h"
#include "traffic_check/core/check_report.h"
#include "widgets/control_style.h"
#include "shell/core/date_stamp.h"
#include "shell/platform/display_path.h"
#include "traffic_check/core/editor_at_line.h"
#include "widgets/remembered_size.h"
#include "traffic_files/master_list.h"
#include "page_door/page_door.h"
#include "traffic_check/core/restore_cruise_speeds.h"
#include "shell/core/pending_file.h"
#include "shell/core/text_file.h"

namespace orvelle {

using platform::FromAnsi;
using platform::MessageIcon;
using platform::PathForDisplay;

namespace {

enum Column {
  kKindColumn,
  kFileColumn,
  kLineColumn,
  kWhatColumn,
  kDetailsColumn,
  kSeverityColumn,
  kCodeColumn,
  kColumns
};
const char* const kHeadings[kColumns] = {"Kind", "File", "Line", "What", "Details", "Severity", "Code"};
// The least severity each entry of the severity box shows.
const Severity kLeastShown[] = {Severity::Note, Severity::Warning, Severity::Error};
// How often a running check's step is looked at: the bar always shows the latest one.
constexpr std::chrono::milliseconds kProgressTick{50};

std::uint64_t PackedStep(int done, int total) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(total)) << 32) | static_cast<std::uint32_t>(done);
}

std::string CountText(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}
std::string LinesText(std::size_t count) {
  return CountText(count, "line", "lines");
}

// A line number sorts as a number; a finding of no line shows none.
QTableWidgetItem* LineItem(std::size_t line) {
  auto* item = new QTableWidgetItem;
  if (line > 0) item->setData(Qt::DisplayRole, static_cast<qulonglong>(line));
  return item;
}

}  // namespace

// What a check hands back to the window's thread.
struct TrafficCheckWindow::CheckRun {
  explicit CheckRun(std::size_t mostHeld) : found(mostHeld) {}
  HeldFindings found;
  std::optional<AppError> error;
  std::string errMsg;  // the step the error came in
};

TrafficCheckWindow::TrafficCheckWindow(PageDoor& door, QWidget* parent, std::size_t mostShown)
    : QDialog(parent), door_(door), found_(mostShown) {
  setObjectName("frmTrafficCheck");
  setWindowTitle("Check Traffic Set");
  setModal(false);
  setSizeGripEnabled(true);
  BuildControls();
  BuildLayout();
  connect(lstSets, &QListWidget::currentRowChanged, this, [this] { CheckChosenSet(); });
  connect(cmdRecheck, &QPushButton::clicked, this, [this] { Recheck(); });
  connect(cboSeverity, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  connect(cmdAllKinds, &QPushButton::clicked, this, [this] { ShowOnlyKind(std::nullopt); });
  for (std::size_t kind = 0; kind < cmdKinds.size(); ++kind) {
    connect(cmdKinds[kind], &QPushButton::clicked, this, [this, kind] {
      const auto chosen = static_cast<FindingKind>(kind);
      ShowOnlyKind(kindShown_ == chosen ? std::nullopt : std::optional(chosen));
    });
  }
  connect(tblFindings, &QTableWidget::itemDoubleClicked, this, [this] { OpenCurrentFinding(); });
  connect(tblFindings, &QTableWidget::currentCellChanged, this, [this] { ShowCurrentLine(); });
  auto* recheck = new QAction(this);
  recheck->setShortcut(QKeySequence(Qt::Key_F5));
  recheck->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(recheck, &QAction::triggered, this, [this] { Recheck(); });
  addAction(recheck);
  auto* copy = new QAction(tblFindings);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { CopySelectedRows(); });
  tblFindings->addAction(copy);
  auto* open = new QAction(tblFindings);
  open->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  open->setShortcutContext(Qt::WidgetShortcut);
  connect(open, &QAction::triggered, this, [this] { OpenCurrentFinding(); });
  tblFindings->addAction(open);
  connect(cmdSaveReport, &QPushButton::clicked, this, [this] { cmdSaveReportClick(); });
  connect(cmdAddAirports, &QPushButton::clicked, this, [this] { cmdAddAirportsClick(); });
  connect(cmdRestoreSpeeds, &QPushButton::clicked, this, [this] { cmdRestoreSpeedsClick(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  checkRun_ = new QFutureWatcher<CheckRun>(this);
  connect(checkRun_, &QFutureWatcher<CheckRun>::finished, this, [this] { CheckEnded(); });
  progressTick_ = new QTimer(this);
  progressTick_->setInterval(kProgressTick);
  connect(progressTick_, &QTimer::timeout, this, [this] { ShowProgress(); });
  // The first check waits for the event loop, the caller having shown the window: what is asked
  // for meanwhile is that check.
  MarkChecking();
  QTimer::singleShot(0, this, [this] {
    checking_ = false;
    checkAgain_ = false;
    CheckChosenSet();
  });
  ListSets();
}

void TrafficCheckWindow::BuildControls() {
  lblSets = Named<QLabel>("lblSets");
  lstSets = Named<QListWidget>("lstSets");
  lstSets->setAccessibleName("Traffic sets");
  lblSets->setBuddy(lstSets);
  lblSources = Named<QLabel>("lblSources");
  lblSources->setWordWrap(true);
  lblFindings = Named<QLabel>("lblFindings", "&Findings");
  tblFindings = Named<QTableWidget>("tblFindings", 0, kColumns);
  tblFindings->setAccessibleName("Findings");
  lblFindings->setBuddy(tblFindings);
  for (int column = 0; column < kColumns; ++column) {
    tblFindings->setHorizontalHeaderItem(column, new QTableWidgetItem(kHeadings[column]));
  }
  tblFindings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblFindings->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblFindings->verticalHeader()->setVisible(false);
  tblFindings->horizontalHeader()->setStretchLastSection(true);
  tblFindings->setWordWrap(false);
  tblFindings->setSortingEnabled(true);
  tblFindings->setToolTip("Double-click or Enter opens the file at the line; Ctrl+C copies the selected rows");
  lblCounts = Named<QLabel>("lblCounts");
  cboSeverity = Named<QComboBox>("cboSeverity");
  cboSeverity->addItems({"All severities", "Warnings and errors", "Errors"});
  cboSeverity->setAccessibleName("Least severity shown");
  cboSeverity->setToolTip("Errors: TTools or the simulator will not take it. Warnings: it flies, but not as meant.");
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    auto* button = Named<QPushButton>(("cmdKind" + std::to_string(kind)).c_str());
    button->setCheckable(true);
    button->setToolTip("Show only these findings; again shows every kind");
    cmdKinds.push_back(button);
  }
  cmdAllKinds = Named<QPushButton>("cmdAllKinds", "All kinds");
  lblLine = Named<QLabel>("lblLine", "The finding's &line");
  txtLine = Named<QPlainTextEdit>("txtLine");
  txtLine->setReadOnly(true);
  txtLine->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtLine->setAccessibleName("The finding's line");
  txtLine->setMaximumHeight(txtLine->fontMetrics().lineSpacing() * 3);
  lblLine->setBuddy(txtLine);
  cmdRecheck = Named<QPushButton>("cmdRecheck", "&Recheck");
  cmdRecheck->setToolTip("Check the set again after editing its files (F5)");
  prgCheck = Named<QProgressBar>("prgCheck");
  prgCheck->setAccessibleName("Check progress");
  QSizePolicy keepsItsPlace = prgCheck->sizePolicy();
  keepsItsPlace.setRetainSizeWhenHidden(true);  // the table does not jump as the bar comes and goes
  prgCheck->setSizePolicy(keepsItsPlace);
  prgCheck->hide();
  cmdSaveReport = Named<QPushButton>("cmdSaveReport", "Save Report");
  cmdAddAirports = Named<QPushButton>("cmdAddAirports", "Add Missing Airports");
  cmdRestoreSpeeds = Named<QPushButton>("cmdRestoreSpeeds", "Restore Cruise Speeds");
  cmdClose = Named<QPushButton>("cmdClose", "Close");
}

void TrafficCheckWindow::BuildLayout() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* setsColumn = new QVBoxLayout;
  setsColumn->addWidget(lblSets);
  setsColumn->addWidget(lstSets);
  top->addLayout(setsColumn, 1);
  auto* countsColumn = new QVBoxLayout;
  countsColumn->addWidget(lblSources);
  countsColumn->addWidget(lblCounts);
  countsColumn->addStretch(1);
  top->addLayout(countsColumn, 1);
  column->addLayout(top, 1);
  auto* filters = new QHBoxLayout;
  filters->addWidget(lblFindings);
  filters->addWidget(cboSeverity);
  filters->addWidget(cmdAllKinds);
  for (QPushButton* button : cmdKinds) filters->addWidget(button);
  filters->addStretch(1);
  column->addLayout(filters);
  column->addWidget(tblFindings, 4);
  column->addWidget(lblLine);
  column->addWidget(txtLine);
  column->addWidget(prgCheck);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdRecheck, cmdSaveReport, cmdAddAirports, cmdRestoreSpeeds}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  column->addLayout(buttons);
  KeepSizeIn(this, "CheckTrafficSet", QSize(960, 640), door_.services().system.UserProgramDataFolder());
}

void TrafficCheckWindow::ListSets() {
  lblSets->setText(PathForDisplay("&Traffic sets in " + door_.state().strTToolsDir));
  Recheck();
}

void TrafficCheckWindow::Recheck() {
  const TrafficSet* chosen = ChosenSet();
  const std::string suffix = chosen ? ToLower(chosen->suffix) : "";
  WindowState& state = door_.state();
  std::vector<TrafficSet> found;
  try {
    state.ErrMsg = "Listing " + state.strTToolsDir;
    found = FindTrafficSets(state.strTToolsDir);
  } catch (const AppError& error) {
    door_.ReportError(error, "Check Traffic Set Error");
  }
  int row = found.empty() ? -1 : 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (ToLower(found[i].suffix) == suffix) row = static_cast<int>(i);
  }
  {
    const QSignalBlocker quiet(lstSets);
    lstSets->clear();
    sets_ = std::move(found);
    for (const TrafficSet& set : sets_) lstSets->addItem(PathForDisplay(SetName(set)));
    lstSets->setCurrentRow(row);
  }
  if (sets_.empty()) lblCounts->setText("No set of FlightPlans, Airports and Aircraft files in this folder.");
  CheckChosenSet();
}

const TrafficSet* TrafficCheckWindow::ChosenSet() const {
  const int row = lstSets->currentRow();
  return row >= 0 && row < static_cast<int>(sets_.size()) ? &sets_[static_cast<std::size_t>(row)] : nullptr;
}

// Page 0's aircraft folder and the master list the airport page reads, each when it is there:
// without them the set's files are still compared with each other.
void TrafficCheckWindow::ChooseSources() {
  const WindowState& state = door_.state();
  platform::System& system = door_.services().system;
  const std::string master = MasterListPathOn(system);
  sources_.aircraftFolder = IsDirectory(state.AirCraftDir) ? state.AirCraftDir : "";
  sources_.masterList = IsFile(master) ? master : "";
  lblSources->setText(PathForDisplay(
      "Installed aircraft: " +
      (sources_.aircraftFolder.empty() ? "not compared, no aircraft folder chosen" : sources_.aircraftFolder) +
      "\nMaster airport list: " +
      (sources_.masterList.empty() ? "not found, no airport marked addable" : sources_.masterList)));
}

CheckProgress TrafficCheckWindow::ProgressInBar() {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // Save Report's second check keeps the window's thread: a long one paints its bar itself.
  return [this, clock](int done, int total) {
    if (clock->elapsed() < progressAfter_.count()) return;
    prgCheck->setRange(0, total);
    prgCheck->setValue(done);
    prgCheck->show();
    prgCheck->repaint();
  };
}

void TrafficCheckWindow::CheckChosenSet() {
  if (checking_) {
    checkAgain_ = true;
    return;
  }
  const TrafficSet* set = ChosenSet();
  if (!set) {
    found_.Clear();
    lineIndexes_.clear();
    ShowFindings();
    return;
  }
  StartCheck(*set);
}

// Each action acts on the findings of a check that has ended.
void TrafficCheckWindow::MarkChecking() {
  checking_ = true;
  for (QPushButton* action : {cmdSaveReport, cmdAddAirports, cmdRestoreSpeeds}) action->setEnabled(false);
}

// The check gets copies of what it reads, so the window may close while it runs; its findings
// then go nowhere.
void TrafficCheckWindow::StartCheck(const TrafficSet& set) {
  WindowState& state = door_.state();
  ChooseSources();
  AddOtherSets(sources_, sets_, set);
  state.TraceMsg = "Checking " + SetName(set);
  door_.WriteToLog();
  MarkChecking();
  checkStep_ = std::make_shared<std::atomic<std::uint64_t>>(PackedStep(0, 0));
  checkClock_.start();
  progressTick_->start();
  auto promise = std::make_shared<QPromise<CheckRun>>();
  checkRun_->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start(
      [promise, step = checkStep_, set, sources = sources_, watch = watchSteps_, mostHeld = found_.most()] {
        CheckRun run(mostHeld);
        try {
          CheckTrafficSet(
              set, sources,
              [&](int done, int total) {
                step->store(PackedStep(done, total));
                if (watch) watch(done, total);
              },
              run.found, run.errMsg);
        } catch (const AppError& error) {
          run.error = error;
        }
        promise->addResult(std::move(run));
        promise->finish();
      });
}

// Once the check has lasted, the bar shows its latest step (busy until the first is told).
void TrafficCheckWindow::ShowProgress() {
  if (checkClock_.elapsed() < progressAfter_.count()) return;
  const std::uint64_t step = checkStep_->load();
  prgCheck->setRange(0, static_cast<int>(step >> 32));
  prgCheck->setValue(static_cast<int>(step & 0xffff'ffffU));
  prgCheck->show();
}

void TrafficCheckWindow::CheckEnded() {
  CheckRun run = checkRun_->future().takeResult();
  checking_ = false;
  progressTick_->stop();
  prgCheck->hide();
  if (checkAgain_) {
    checkAgain_ = false;
    CheckChosenSet();
    return;
  }
  if (run.error) {
    door_.state().ErrMsg = run.errMsg;
    door_.ReportError(*run.error, "Check Traffic Set Error");
  }
  found_ = std::move(run.found);
  lineIndexes_.clear();
  ShowFindings();
}

void TrafficCheckWindow::ShowFindings() {
  tblFindings->setSortingEnabled(false);
  const std::vector<Finding>& held = found_.held();
  const std::size_t shown = held.size();
  tblFindings->setRowCount(static_cast<int>(shown));
  for (std::size_t i = 0; i < shown; ++i) {
    const Finding& finding = held[i];
    const int row = static_cast<int>(i);
    auto* kind = new QTableWidgetItem(QString::fromUtf8(KindName(finding.kind)));
    kind->setData(Qt::UserRole, static_cast<qulonglong>(i));  // the finding the row shows, in any order
    tblFindings->setItem(row, kKindColumn, kind);
    tblFindings->setItem(row, kFileColumn, new QTableWidgetItem(PathForDisplay(std::string(finding.file))));
    tblFindings->setItem(row, kLineColumn, LineItem(finding.line));
    tblFindings->setItem(row, kWhatColumn, new QTableWidgetItem(FromAnsi(std::string(finding.what))));
    tblFindings->setItem(row, kDetailsColumn, new QTableWidgetItem(FromAnsi(finding.details)));
    tblFindings->setItem(row, kSeverityColumn,
                         new QTableWidgetItem(QString::fromUtf8(SeverityName(SeverityOf(finding)))));
    tblFindings->setItem(row, kCodeColumn, new QTableWidgetItem(QString::fromUtf8(CodeOf(finding))));
  }
  tblFindings->setSortingEnabled(true);
  // By file and line at first (the sort is stable); later checks keep the order the user chose.
  if (!sortedOnce_ && !held.empty()) {
    tblFindings->sortItems(kLineColumn, Qt::AscendingOrder);
    tblFindings->sortItems(kFileColumn, Qt::AscendingOrder);
    sortedOnce_ = true;
  }
  tblFindings->resizeColumnsToContents();
  tblFindings->resizeRowsToContents();

  const bool checked = ChosenSet() != nullptr;
  const KindCounts& counts = found_.perKind();
  const std::vector<std::string> countTexts = CountsPerKindText(counts);
  for (std::size_t kind = 0; kind < cmdKinds.size(); ++kind) {
    cmdKinds[kind]->setText(FromAnsi(countTexts[kind]));
    cmdKinds[kind]->setVisible(counts[kind] > 0);
  }
  if (checked) {
    std::string text;
    for (const std::string& line : countTexts) text += (text.empty() ? "" : "\n") + line;
    if (!found_.HoldsAll()) {
      text += "\nThe table shows the first " + std::to_string(shown) + " of " + std::to_string(found_.counted()) +
              " findings; \"Save Report\" writes them all.";
    }
    lblCounts->setText(FromAnsi(text));
  }
  ApplyFilter();
  ShowCurrentLine();
  cmdSaveReport->setEnabled(checked);
  cmdAddAirports->setEnabled(!found_.addableAirports().empty());
  cmdRestoreSpeeds->setEnabled(counts[static_cast<std::size_t>(FindingKind::CruiseSpeed)] > 0 &&
                               !sources_.aircraftFolder.empty());
}

const Finding* TrafficCheckWindow::CurrentFinding() const {
  const int row = tblFindings->currentRow();
  const QTableWidgetItem* item = row < 0 ? nullptr : tblFindings->item(row, kKindColumn);
  if (!item || tblFindings->isRowHidden(row)) return nullptr;
  const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
  return index < found_.held().size() ? &found_.held()[index] : nullptr;
}

// A set file's name is in the TTools folder; the master list's is its own; an aircraft.cfg is
// below the aircraft folder.
std::string TrafficCheckWindow::PathOf(const Finding& finding) const {
  const TrafficSet* set = ChosenSet();
  if (set) {
    for (const std::string* path : {&set->flightPlans, &set->airports, &set->aircraft}) {
      if (!path->empty() && FileNameOf(*path) == finding.file) return *path;
    }
    for (const std::string& other : sources_.otherFlightPlans) {
      if (FileNameOf(other) == finding.file) return other;
    }
  }
  if (!sources_.masterList.empty() && FileNameOf(sources_.masterList) == finding.file) return sources_.masterList;
  if (!sources_.aircraftFolder.empty() && finding.line == 0 && finding.kind == FindingKind::MalformedLine) {
    return JoinPath(sources_.aircraftFolder, std::string(finding.file));
  }
  return JoinPath(door_.state().strTToolsDir.empty() ? "." : door_.state().strTToolsDir, std::string(finding.file));
}

void TrafficCheckWindow::ShowCurrentLine() {
  const Finding* finding = CurrentFinding();
  if (!finding || finding->line == 0) {
    txtLine->clear();
    return;
  }
  const std::string path = PathOf(*finding);
  auto index = lineIndexes_.find(path);
  if (index == lineIndexes_.end()) {
    index = lineIndexes_.emplace(path, std::nullopt).first;
    try {
      index->second.emplace(path);
    } catch (const AppError&) {
      // Gone or locked since the check: the pane says nothing rather than stop the browsing.
    }
  }
  const std::optional<std::string> line = index->second ? index->second->Line(finding->line) : std::nullopt;
  txtLine->setPlainText(line ? FromAnsi(*line) : QString());
}

void TrafficCheckWindow::OpenCurrentFinding() {
  const Finding* finding = CurrentFinding();
  if (!finding) return;
  const std::string path = PathOf(*finding);
  platform::Platform& services = door_.services();
  // The editor chosen in the window (File -> "Text Editor..."), asked now: it may have changed.
  const std::string editor = services.processes.Editor().chosen.program;
  if (editor.empty()) {
    services.shell.OpenDocument(path);
    return;
  }
  if (!services.processes.StartDetached(EditorAtLine(editor, path, finding->line),
                                        platform::WindowStyle::NormalFocus)) {
    services.dialogs.ShowMessage(
        platform::Notice(services.processes.StartFailure(), "Check Traffic Set", MessageIcon::Exclamation));
  }
}

void TrafficCheckWindow::CopySelectedRows() {
  std::set<int> rows;
  for (const QTableWidgetItem* item : tblFindings->selectedItems()) {
    if (!tblFindings->isRowHidden(item->row())) rows.insert(item->row());
  }
  QString text;
  for (const int row : rows) {
    const auto index = static_cast<std::size_t>(tblFindings->item(row, kKindColumn)->data(Qt::UserRole).toULongLong());
    text += FromAnsi(FindingLine(found_.held()[index])) + "\n";
  }
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TrafficCheckWindow::ShowOnlyKind(std::optional<FindingKind> kind) {
  kindShown_ = kind;
  ApplyFilter();
}

void TrafficCheckWindow::ApplyFilter() {
  const Severity least = kLeastShown[std::max(0, cboSeverity->currentIndex())];
  for (int row = 0; row < tblFindings->rowCount(); ++row) {
    const auto index = static_cast<std::size_t>(tblFindings->item(row, kKindColumn)->data(Qt::UserRole).toULongLong());
    const Finding& finding = found_.held()[index];
    const bool shown = SeverityOf(finding) >= least && (!kindShown_ || finding.kind == *kindShown_);
    tblFindings->setRowHidden(row, !shown);
  }
  for (std::size_t kind = 0; kind < cmdKinds.size(); ++kind) {
    cmdKinds[kind]->setChecked(kindShown_ == static_cast<FindingKind>(kind));
  }
  ShowCurrentLine();
}

void TrafficCheckWindow::RunConfirmed(const std::string& question, const std::string& title,
                                      const std::function<std::string()>& mend) {
  platform::Dialogs& dialogs = door_.services().dialogs;
  if (dialogs.ShowMessage(platform::Question(question, title, MessageIcon::Question)) != platform::Answer::Yes) {
    return;
  }
  WindowState& state = door_.state();
  std::string done;
  try {
    done = mend();
  } catch (const AppError& error) {
    door_.ReportError(error, title + " Error");
    CheckChosenSet();
    return;
  }
  state.TraceMsg = done;
  door_.WriteToLog();
  dialogs.ShowMessage(platform::Notice(done, title, MessageIcon::Information));
  CheckChosenSet();
}

void TrafficCheckWindow::cmdSaveReportClick() {
  const TrafficSet* set = ChosenSet();
  if (!set) return;
  const std::string path = ReportPath(*set);
  RunConfirmed("Save the report of " + SetName(*set) + " as " + path + "?", "Save Report", [&] {
    std::string& errMsg = door_.state().ErrMsg;
    errMsg = "Writing " + path;
    PendingFile report(path);
    // Written in blocks as the lines come: a report can run to millions of lines.
    constexpr std::size_t kBlock = 1 << 16;
    std::string block;
    TextReportWriter writer(SetName(*set), {}, [&](std::string_view line) {
      block.append(line).append("\r\n");
      if (block.size() < kBlock) return;
      report.Write(block);
      block.clear();
    });
    if (found_.HoldsAll()) {
      HandOn(found_.held(), writer);
    } else {
      // The table holds only the first findings: the set is checked again, its report written as
      // the findings come. A failed read names its step; a failed write, the report.
      const auto hideBar = qScopeGuard([this] { prgCheck->hide(); });
      CheckTrafficSet(*set, sources_, ProgressInBar(), writer, errMsg);
    }
    report.Write(block);
    report.Finish();
    report.Replace();
    return path + ": " + LinesText(writer.lines()) + " written.";
  });
}

void TrafficCheckWindow::cmdAddAirportsClick() {
  const TrafficSet* set = ChosenSet();
  if (!set || sources_.masterList.empty()) return;
  const std::string file = FileNameOf(set->airports);
  std::string codes;
  for (const std::string& code : found_.addableAirports()) codes += (codes.empty() ? "" : ", ") + code;
  RunConfirmed("Add the " + CountText(found_.addableAirports().size(), "airport", "airports") + " " + codes +
                   " that the flight plans use and the master list holds to " + file + "?",
               "Add Missing Airports", [&] {
                 const std::size_t added = AddMissingAirports(
                     *set, sources_.masterList, DateStampNow(door_.services().system), door_.state().ErrMsg);
                 return file + ": " + CountText(added, "airport", "airports") + " added.";
               });
}

void TrafficCheckWindow::cmdRestoreSpeedsClick() {
  const TrafficSet* set = ChosenSet();
  if (!set || sources_.aircraftFolder.empty()) return;
  const std::string file = FileNameOf(set->aircraft);
  RunConfirmed("Give every aircraft in " + file +
                   " the cruise speed of its installed aircraft.cfg? The file is backed up first.",
               "Restore Cruise Speeds", [&] {
                 const std::size_t changed =
                     RestoreCruiseSpeeds(set->aircraft, sources_.aircraftFolder, door_.state().ErrMsg);
                 return file + ": " + LinesText(changed) + " changed.";
               });
}

}  // namespace orvelle
