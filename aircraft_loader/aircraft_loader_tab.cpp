/*
 * Runs the page on which the user picks an aircraft folder and an aircraft text file, ticks
 * available aircraft and appends them to that file. Dir1Change and cmdBrowseTextClick take the two
 * choices in either order; once both are known, LoadList reads the file, scans the folder and
 * fills the lists. AvailableListClick decides from the ticks whether the add button is on, and
 * cmdAddAIClick writes the ticked bytes and loads again. The file path and the step text in ErrMsg
 * live in the door's WindowState, not in the page.
 */
#include "aircraft_loader/aircraft_loader_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "aircraft_loader/core/add_aircraft.h"
#include "shell/core/aircraft_folder_kind.h"
#include "aircraft_loader/core/aircraft_scan.h"
#include "traffic_files/aircraft_text_file.h"
#include "shell/platform/ansi_text.h"
#include "widgets/checkable_entry_model.h"
#include "widgets/control_style.h"
#include "shell/platform/display_path.h"
#include "shell/platform/display_text.h"
#include "widgets/drive_list_box.h"
#include "shell/core/drive_text.h"
#include "shell/core/file_probes.h"
#include "aircraft_loader/core/find_available_ai.h"
#include "widgets/folder_list_box.h"
#include "widgets/horizontal_extent_delegate.h"
#include "widgets/link_label.h"
#include "widgets/list_entry_model.h"
#include "shell/core/outside_programs.h"
#include "widgets/paced_progress.h"
#include "widgets/path_label.h"
#include "page_door/page_door.h"
#include "shell/core/text_file.h"
#include "traffic_files/text_file_backup.h"
#include "shell/core/trace_log.h"

namespace orvelle {

using platform::Answer;
using platform::FromAnsi;
using platform::MessageIcon;
using platform::PathForDisplay;
using platform::PathFromDisplay;
using platform::ShortenedForDisplay;
using platform::ShortenedPathForDisplay;

namespace {
const char* const kAvailableToolTip = " This list displays all Aircraft available for use as AI Aircraft ";
const char* const kExistingToolTip = " This list displays all AI Aircraft presently in use ";
const char* const kAskForTextFile = "Please select an Aircraft Text File";
const char* const kTextFileFilter = "Aircraft Text Files (aircraft*.txt)|aircraft*.txt|";

// Handed to the program launches as their callback. The 50 ms limit bounds one pass over the
// pending events, so a steady stream of them still lets control return to the caller.
void PumpEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Each entry keeps its bytes beside the text shown: an available entry's are what its aircraft.cfg
// gave, and the add action writes those, as the text cannot give back bytes the code page leaves
// undefined or a title in UTF-8.
std::vector<ListEntry> EntriesShowing(std::vector<std::string> bytes) {
  std::vector<ListEntry> entries;
  entries.reserve(bytes.size());
  for (std::string& entry : bytes) {
    // Converted first: the next line moves the bytes out of entry.
    QString text = FromAnsi(entry);
    entries.push_back({std::move(entry), std::move(text)});
  }
  return entries;
}
}  // namespace

// The controls must exist before they are laid out, and the signals are connected last, so nothing
// set while building reaches a handler.
AircraftLoaderTab::AircraftLoaderTab(PageDoor& door) : door_(door) {
  BuildControls();
  BuildLayout();

  // Keys and focus changes arrive at the list itself, mouse buttons at its viewport, so the filter
  // has to watch both.
  Tab0List2->installEventFilter(this);
  Tab0List2->viewport()->installEventFilter(this);
  connect(availableEntries_, &CheckableEntryModel::entryCheckChanged, this, [this] { AvailableListClick(); });
  // This selection model came with the setModel call in BuildControls. Another setModel would
  // bring a new one and leave this connection on the old, which is why loads replace the entries
  // and not the model.
  connect(Tab0List2->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AvailableListClick(); });
  // clicked, unlike toggled, is not sent by setChecked, so LoadList can empty both options without
  // ticking or unticking an entry.
  connect(optAll, &QRadioButton::clicked, this, [this] { SelectAll(true); });
  connect(optClear, &QRadioButton::clicked, this, [this] { SelectAll(false); });
  connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
  connect(Tab0List3, &QListView::doubleClicked, this, [this] { cmdEditClick(); });
  connect(cmdTtools, &QPushButton::clicked, this, [this] { cmdTtoolsClick(); });
  connect(cmdAddAI, &QPushButton::clicked, this, [this] { cmdAddAIClick(); });
  connect(cmdBrowseFSPath, &QPushButton::clicked, this, [this] { cmdBrowseFSPathClick(); });
  // activated comes from the user's choice, not from a change made in code, and also when the same
  // drive is picked again.
  connect(Drive1, &QComboBox::activated, this, [this] { Drive1Change(); });
  connect(Dir1, &FolderListBox::pathChanged, this, [this] { Dir1Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(cmdBrowseText, &QPushButton::clicked, this, [this] { cmdBrowseTextClick(); });
  connect(cmdQuit, &QPushButton::clicked, this, [this] { door_.QuitFromPage(0); });
}

// Keeps listKeyboardInput_ in step with the last input. A filter sees an event before its target
// does, so the flag is already right when the list acts on a key or click and AvailableListClick
// reads it. The events are only watched: the base class lets them through.
bool AircraftLoaderTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Tab0List2 && event->type() == QEvent::KeyPress) listKeyboardInput_ = true;
  if (watched == Tab0List2 && event->type() == QEvent::FocusOut) listKeyboardInput_ = false;
  if (watched == Tab0List2->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    listKeyboardInput_ = false;
  }
  return QWidget::eventFilter(watched, event);
}

void AircraftLoaderTab::BuildControls() {
  frmLeveler = Named<QFrame>("frmLeveler");
  Frame1 = Named<QGroupBox>("Frame1", "Simulator:");
  Frame1->setToolTip(" Select Flight Simulator version ");
  opt2002 = Named<QRadioButton>("opt2002", "FS2002");
  opt2002->setToolTip("  Select Flight Simulator 2002 ");
  opt2004 = Named<QRadioButton>("opt2004", "FS9 (2004)");
  opt2004->setToolTip(" Select Flight Simulator FS9 ");
  opt2004->setChecked(true);
  auto* simulators = new QHBoxLayout(Frame1);
  simulators->addWidget(opt2002);
  simulators->addWidget(opt2004);
  Frame1->setVisible(false);

  Label7 = Named<QLabel>("Label7", "Flight Simulator Aircraft Directory:");
  lblFSPath = Named<PathLabel>("lblFSPath");
  lblFSPath->setToolTip(" Path to your Flight Simulator Aircraft directory ");
  cmdBrowseFSPath = Named<QPushButton>("cmdBrowseFSPath", "Browse");
  cmdBrowseFSPath->setToolTip(" Browse to locate the Flight Simulator directory ");
  cmdBrowseFSPath->setAccessibleName("Browse for the Flight Simulator Aircraft Directory");
  Label8 = Named<QLabel>("Label8", "Aircraft Text File to Edit:");
  lblAircraftTextFile = Named<PathLabel>("lblAircraftTextFile");
  lblAircraftTextFile->setText("Please select an Aircraft Text File --->");
  lblAircraftTextFile->setToolTip(" Path to your AI Aircraft Text file  ");
  SetHighlighted(lblAircraftTextFile, true);
  cmdBrowseText = Named<QPushButton>("cmdBrowseText", "Browse");
  cmdBrowseText->setToolTip(" Browse to locate the Aircraft text file ");
  cmdBrowseText->setAccessibleName("Browse for the Aircraft Text File to Edit");
  Tab0Help = new LinkLabel("Help", " Fenwright Help ");
  Tab0Help->setObjectName("Tab0Help");
  QPalette darkBlue = Tab0Help->palette();
  darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
  Tab0Help->setPalette(darkBlue);

  Tab0Label1 = Named<QLabel>("Tab0Label1", "Available Aircraft:");
  Tab0List2 = Named<QListView>("Tab0List2");
  // The list is the model's parent and deletes it; availableEntries_ only borrows it. The same
  // goes for existingEntries_ below.
  availableEntries_ = new CheckableEntryModel(Tab0List2);
  Tab0List2->setModel(availableEntries_);
  Tab0List2->setToolTip(kAvailableToolTip);
  Tab0List2->setAccessibleName("Available Aircraft");
  PaintListColours(Tab0List2);
  Tab0Label2 = Named<QLabel>("Tab0Label2", "Existing AI Aircraft:");
  Tab0List3 = Named<QListView>("Tab0List3");
  existingEntries_ = new ListEntryModel(Tab0List3);
  Tab0List3->setModel(existingEntries_);
  Tab0List3->setToolTip(kExistingToolTip);
  Tab0List3->setAccessibleName("Existing AI Aircraft");
  PaintListColours(Tab0List3);
  // Lists of thousands: one row is measured, and the extent follows the longest entry of each load.
  availableExtent_ = HorizontalExtentDelegate::InstallOn(Tab0List2);
  existingExtent_ = HorizontalExtentDelegate::InstallOn(Tab0List3);

  frmDriveDialog = Named<QGroupBox>("frmDriveDialog", " Aircraft Directory: ");
  Drive1 = Named<DriveListBox>("Drive1");
  Drive1->setAccessibleName("Drive");
  PaintListColours(Drive1);
  Drive1->setDrives(door_.services().system.Drives());
  Dir1 = new FolderListBox;
  Dir1->setObjectName("Dir1");
  Dir1->setToolTip(" DoubleClick to Select Directory ");
  Dir1->setAccessibleName("Aircraft Directory");
  PaintListColours(Dir1);
  Command1 = Named<QPushButton>("Command1", "Close");
  auto* dialog = new QVBoxLayout(frmDriveDialog);
  dialog->addWidget(Drive1);
  dialog->addWidget(Dir1, 1);
  dialog->addWidget(Command1, 0, Qt::AlignRight);
  frmDriveDialog->setVisible(false);

  Tab0Label9 = Named<QLabel>("Tab0Label9", "Working...");
  QFont large = Tab0Label9->font();
  large.setPointSizeF(large.pointSizeF() * 2);
  Tab0Label9->setFont(large);
  SetHighlighted(Tab0Label9, true);
  Tab0Label9->setAlignment(Qt::AlignCenter);
  Tab0Label9->setVisible(false);
  ProgressBar1 = Named<QProgressBar>("ProgressBar1");
  ProgressBar1->setVisible(false);

  Tab0Label5 = Named<QLabel>("Tab0Label5", "Fenwright");
  Tab0Label6 = Named<QLabel>("Tab0Label6", "FS2004");
  for (QLabel* title : {Tab0Label5, Tab0Label6}) {
    title->setAlignment(Qt::AlignCenter);
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    title->setPalette(blue);
  }
  QFont titleFont = Tab0Label5->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
  titleFont.setBold(true);
  Tab0Label5->setFont(titleFont);

  optFrame = Named<QGroupBox>("optFrame");
  optAll = Named<QRadioButton>("optAll", "Select All");
  optClear = Named<QRadioButton>("optClear", "Clear All");
  auto* options = new QVBoxLayout(optFrame);
  options->addWidget(optAll);
  options->addWidget(optClear);
  // LoadList turns the frame and both options on once a load has put an entry in the available
  // list.
  optFrame->setEnabled(false);
  optAll->setEnabled(false);
  optClear->setEnabled(false);

  cmdEdit = Named<QPushButton>("cmdEdit", "Edit AIrcraft.txt");
  cmdEdit->setToolTip(" Click to edit the Aircraft List with Notepad ");
  cmdAddAI = Named<QPushButton>("cmdAddAI", "Add Aircraft");
  cmdAddAI->setToolTip(" Click here to add selected Aircraft to the Aircraft text file ");
  cmdTtools = Named<QPushButton>("cmdTtools", "Run TTools");
  cmdTtools->setToolTip(" Click to Load TTools ");
  cmdQuit = Named<QPushButton>("cmdQuit", "Quit");
  // Each comes on by its own rule: Edit when a load finds existing entries, Add Aircraft through
  // AvailableListClick, Run TTools through EnableTToolsBesideTextFile.
  for (QPushButton* button : {cmdEdit, cmdAddAI, cmdTtools}) button->setEnabled(false);
}

// Adding a widget to a layout also gives it the layout's widget as parent, which then owns it.
void AircraftLoaderTab::BuildLayout() {
  auto* choice = new QGridLayout(frmLeveler);
  choice->setContentsMargins(0, 0, 0, 0);
  choice->addWidget(Label7, 0, 0);
  choice->addWidget(lblFSPath, 0, 1);
  choice->addWidget(cmdBrowseFSPath, 0, 2);
  choice->addWidget(Label8, 1, 0);
  choice->addWidget(lblAircraftTextFile, 1, 1);
  choice->addWidget(cmdBrowseText, 1, 2);
  choice->addWidget(Frame1, 0, 3, 2, 1);
  choice->setColumnStretch(1, 1);
  // A small explicit minimum overrides the one the label would derive from its text, so a long
  // path cannot force the window wider.
  lblFSPath->setMinimumWidth(10);
  lblAircraftTextFile->setMinimumWidth(10);

  auto* page = new QGridLayout(this);
  page->addWidget(Tab0Help, 0, 1, Qt::AlignRight);
  page->addWidget(frmLeveler, 1, 0, 1, 2);
  page->addWidget(Tab0Label1, 2, 0);
  page->addWidget(Tab0Label2, 2, 1);
  page->addWidget(Tab0List2, 3, 0);
  // Shares its cell with the available list. ShowFolderDialog shows one and hides the other, so
  // the dialog takes the list's place and nothing else moves.
  page->addWidget(frmDriveDialog, 3, 0);
  page->addWidget(Tab0List3, 3, 1);
  auto* working = new QVBoxLayout;
  working->addStretch(1);
  working->addWidget(Tab0Label9);
  working->addWidget(ProgressBar1);
  working->addStretch(1);
  // Lies over rows 2 and 3 in both columns, the same area as the headings and lists.
  // ShowWorkingDisplay keeps the two sets from being visible together.
  page->addLayout(working, 2, 0, 2, 2);
  // Only the row of the lists grows with the window; the two columns share the width evenly.
  page->setRowStretch(3, 1);
  page->setColumnStretch(0, 1);
  page->setColumnStretch(1, 1);

  auto* titles = new QVBoxLayout;
  titles->addWidget(Tab0Label5);
  titles->addWidget(Tab0Label6);
  auto* buttons = new QGridLayout;
  buttons->addWidget(cmdEdit, 0, 0);
  buttons->addWidget(cmdAddAI, 0, 1);
  buttons->addWidget(cmdTtools, 1, 0);
  buttons->addWidget(cmdQuit, 1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(titles);
  bottom->addStretch(1);
  bottom->addWidget(optFrame);
  bottom->addLayout(buttons);
  page->addLayout(bottom, 4, 0, 1, 2);
}

// Switching off brings back both lists but not the folder dialog: one that was open when the work
// began stays closed.
void AircraftLoaderTab::ShowWorkingDisplay(bool working) {
  for (QWidget* shown : {static_cast<QWidget*>(Tab0List2), static_cast<QWidget*>(Tab0List3),
                         static_cast<QWidget*>(Tab0Label1), static_cast<QWidget*>(Tab0Label2)}) {
    shown->setVisible(!working);
  }
  if (working) frmDriveDialog->setVisible(false);
  Tab0Label9->setVisible(working);
  ProgressBar1->setVisible(working);
}

void AircraftLoaderTab::ShowWorkingDisplayAtOnce() {
  ShowWorkingDisplay(true);
  // Painted now, as the work that follows keeps the event loop away: what changed (the lists
  // hidden, the labels and buttons set), not the whole window again.
  QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

void AircraftLoaderTab::ShowFolderDialog(bool open) {
  Tab0List2->setVisible(!open);
  frmDriveDialog->setVisible(open);
}

// LoadList swaps in tips that say what to do with loaded entries; an emptied page goes back to the
// ones that describe the lists.
void AircraftLoaderTab::ResetToolTips() {
  Tab0List2->setToolTip(kAvailableToolTip);
  Tab0List3->setToolTip(kExistingToolTip);
}

void AircraftLoaderTab::EmptyLists() {
  availableEntries_->setEntries({});
  existingEntries_->setEntries({});
}

void AircraftLoaderTab::ClearLists() {
  // Number is left as it was, unlike AircraftCount; the next ShowExistingAircraft sets both from
  // the file.
  EmptyLists();
  cmdAddAI->setEnabled(false);
  AircraftCount = 0;
  Tab0Label1->setText("Available Aircraft: ");
  Tab0Label2->setText("Existing AI Aircraft: ");
  ResetToolTips();
}

// Number is the base for the next append: with 41 here, the first aircraft added gets 42. The file
// name is taken from AircraftTextDir, so a caller must have stored the new path there before
// calling.
void AircraftLoaderTab::ShowExistingAircraft(const ExistingAircraft& existing) {
  AircraftCount = existing.AircraftCount;
  Number = existing.Number;
  AircraftFileName = AircraftFileNameOf(door_.state().AircraftTextDir);
  existingEntries_->setEntries(EntriesShowing(existing.lines));
  // Measured after the entries are set, as the extent belongs to this load's longest entry.
  existingExtent_->FitLongestEntry(*Tab0List3);
  Tab0Label2->setText(
      PathForDisplay("Existing AI Aircraft in " + AircraftFileName + ": " + std::to_string(AircraftCount)));
}

void AircraftLoaderTab::LoadList() {
  WindowState& state = door_.state();
  try {
    state.TraceMsg = StarPadded("***LoadList Function Started");
    door_.WriteToLog();
    // Filling the lists and moving their current entries sends the signals that run
    // AvailableListClick. While this is set it returns at once, so a half-filled list neither
    // switches the add button nor moves the focus.
    SearchActive = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EmptyLists();
    AircraftCount = 0;
    Tab0Label1->setText("Available Aircraft: ");
    Tab0Label2->setText("Existing AI Aircraft: ");
    ShowWorkingDisplayAtOnce();

    // ErrMsg names the step under way and is passed on to the readers, so that a failure can be
    // reported with the step it happened in.
    state.ErrMsg = "Open " + state.AircraftTextDir;
    state.TraceMsg = state.ErrMsg;
    door_.WriteToLog();
    // The file is read before the folder is scanned: FindAvailableAI needs its lines, and a
    // missing file ends the load before the longer work begins.
    const ExistingAircraft existing = ReadAircraftTextFile(state.AircraftTextDir, state.ErrMsg);
    ShowExistingAircraft(existing);

    // The progress callback holds a reference to this object, so it must outlive the scan and
    // callbacks must not be kept beyond this block.
    PacedProgress progress(ProgressBar1);
    ScanCallbacks callbacks;
    callbacks.progress = [&progress](int k, int count) { progress.Show(k, count); };
    // The error arrives as an argument and not as an exception, so reporting one cfg file does not
    // leave the load.
    callbacks.cfgFileError = [this](const AppError& error, const std::string& errMsg) {
      door_.state().ErrMsg = errMsg;
      door_.ReportError(error, "Cfg File Error");
    };
    // When the door has a read of this folder ready, it is taken over and consumed; a null pointer
    // means the folder is scanned from disk now.
    std::unique_ptr<AircraftFolderRead> readAhead = door_.TakeAircraftScan(Dir1->path());
    std::vector<std::string> available = readAhead
                                             ? ScanReadAircraftFolder(std::move(*readAhead), state.ErrMsg, callbacks)
                                             : ScanAircraftFolder(Dir1->path(), state.ErrMsg, callbacks);
    state.ErrMsg = "Find Available AI";
    // Works on available in place, against the lines just read; only what it leaves there is
    // listed.
    FindAvailableAI(available, existing.lines);
    availableEntries_->setEntries(EntriesShowing(std::move(available)));
    availableExtent_->FitLongestEntry(*Tab0List2);
    // Done while SearchActive is still set, so making the first rows current does not count as a
    // click.
    if (existingEntries_->rowCount() > 0) Tab0List3->setCurrentIndex(existingEntries_->index(0));
    if (availableEntries_->rowCount() > 0) Tab0List2->setCurrentIndex(availableEntries_->index(0));
    SearchActive = false;

    ShowWorkingDisplay(false);
    if (availableEntries_->rowCount() > 0) {
      for (QWidget* control :
           {static_cast<QWidget*>(optFrame), static_cast<QWidget*>(optAll), static_cast<QWidget*>(optClear)}) {
        control->setEnabled(true);
      }
      // Neither option stays selected: an exclusive group cannot be emptied otherwise.
      optAll->setAutoExclusive(false);
      optClear->setAutoExclusive(false);
      optAll->setChecked(false);
      optClear->setChecked(false);
      optAll->setAutoExclusive(true);
      optClear->setAutoExclusive(true);
    }
    // Undoes the single override set above. A throw skips this line, which is why the handler
    // below unwinds whatever cursor is left.
    QApplication::restoreOverrideCursor();
    Tab0Label1->setText(
        QString::fromStdString("Available Aircraft: " + SignedNumberText(availableEntries_->rowCount())));
    Tab0List2->setToolTip(" Check the Aircraft you with to add to the Aircraft text file ");
    Tab0List3->setToolTip(" Double Click to edit the Aircraft text file ");
    // Without existing entries Edit stays off, even though the file itself could be opened.
    cmdEdit->setEnabled(existingEntries_->rowCount() > 0);
    state.TraceMsg = StarPadded("***LoadList Function Completed");
    door_.WriteToLog();
  } catch (const AppError& error) {
    // Reported before the path is cleared and the label asks again, so the page is reset only
    // after the user has been told. Other errors keep the chosen path.
    door_.ReportError(error, "LoadList Error");
    if (error.number() == err::kFileNotFound) {
      // Without a file neither Notepad nor TTools has anything to start on.
      state.AircraftTextDir.clear();
      AskForTextFileAgain();
    }
    // Whatever failed, the page stays usable.
    ShowWorkingDisplay(false);
    // The throw may have skipped the line that ends the search; left set, this would make
    // AvailableListClick ignore every later tick.
    SearchActive = false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

std::vector<std::string> AircraftLoaderTab::TickedEntries() const {
  std::vector<std::string> ticked;
  for (int row = 0; row < availableEntries_->rowCount(); ++row) {
    if (availableEntries_->isChecked(row)) ticked.push_back(availableEntries_->entry(row).bytes);
  }
  return ticked;
}

// The add button needs three things at once: a current entry, one that is not kAllAvailableUsed,
// and at least one tick anywhere in the list. The current entry need not be a ticked one.
void AircraftLoaderTab::AvailableListClick() {
  if (SearchActive) return;
  const QModelIndex current = Tab0List2->currentIndex();
  // Compared by bytes, not by shown text. While this entry is current the button stays off, even
  // if the entry is ticked.
  const bool special = current.isValid() && availableEntries_->entry(current.row()).bytes == kAllAvailableUsed;
  if (current.isValid() && !special && availableEntries_->checkedCount() > 0) {
    cmdAddAI->setEnabled(true);
    // Ticks and moves made with the keyboard keep the focus in the list: a second Space must
    // untick, not add.
    if (!listKeyboardInput_) cmdAddAI->setFocus();
  } else {
    cmdAddAI->setEnabled(false);
  }
}

void AircraftLoaderTab::SelectAll(bool tick) {
  ShowWorkingDisplayAtOnce();
  const int count = availableEntries_->rowCount();
  // With 250 entries the maximum is 250 and the bar finishes at 249.
  ProgressBar1->setMaximum(count);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Every entry at once, as one change the list redraws once; the bar ends where an entry-by-entry
  // pass would leave it, at the last entry's index.
  availableEntries_->setAllChecked(tick);
  if (count > 0) ProgressBar1->setValue(count - 1);
  ShowWorkingDisplay(false);
  QApplication::restoreOverrideCursor();
  if (count > 0) {
    // Making the first entry current runs the click handling, unless it was current already.
    const bool moves = Tab0List2->currentIndex().row() != 0;
    Tab0List2->setCurrentIndex(availableEntries_->index(0));
    if (!moves) AvailableListClick();
  }
}

// Only a Yes reloads the page. After a No the lists and Number stay as last read;
// AddAircraftEntries reads the file again under its lock, so an edit left unmentioned still counts
// when aircraft are added.
void AircraftLoaderTab::cmdEditClick() {
  WindowState& state = door_.state();
  state.ErrMsg = "Command Edit Shelling Notepad";
  // Nothing opened the file: there is nothing to ask about.
  if (!Shellandwait(door_.services(), "NOTEPAD.EXE " + state.AircraftTextDir, 0, platform::WindowStyle::NormalFocus,
                    PumpEvents)) {
    return;
  }
  state.msg = "Have you made changes to the " + state.AircraftTextDir + " file? ";
  const Answer answer = door_.services().dialogs.ShowMessage(
      platform::Question(state.msg, "Edit Aircraft Text File", MessageIcon::Information));
  if (answer == Answer::Yes) LoadList();
}

// DestPath is the same value EnableTToolsBesideTextFile passes to CheckFileExists when it decides
// whether this button is on.
void AircraftLoaderTab::cmdTtoolsClick() {
  RunTTools(door_.services(), door_.state().DestPath, PumpEvents);
}

void AircraftLoaderTab::cmdAddAIClick() {
  // A reload leaves the button on without ticks: then there is nothing to back up or head.
  if (TickedEntries().empty()) return;
  WindowState& state = door_.state();
  // Failures of the append end here: the message joins the step in ErrMsg with the error, and once
  // it is closed the process exits with code 1. Backup failures take the milder way below and
  // leave the page running.
  const auto endAfterAddError = [&](const AppError& error) {
    state.msg = StepFirstMessage(state.ErrMsg, error);
    door_.services().dialogs.ShowMessage(platform::Notice(state.msg, "Add AI Error", MessageIcon::Critical));
    door_.services().system.ExitProcess(1);
  };
  // A file that cannot take the entries is found before the backups rotate.
  try {
    CheckCanAddAircraft(state.AircraftTextDir, state.ErrMsg);
  } catch (const AppError& error) {
    endAfterAddError(error);
  }
  // The backups rotate once the new content is safely written, under the append's lock.
  bool backingUp = false;
  // Called back from inside AddAircraftEntries with the file's old content. backingUp stays true
  // when DoBackupOfContent throws, which is how the handler below tells a failed backup from a
  // failed append. ErrMsg is put back afterwards, so a later failure names the append and not the
  // backup.
  const auto backUp = [&](std::string_view content) {
    const std::string appendStep = state.ErrMsg;
    backingUp = true;
    DoBackupOfContent(state.AircraftTextDir, content, state.ErrMsg);
    backingUp = false;
    state.ErrMsg = appendStep;
  };
  try {
    // Number goes in as the last one this page saw and comes back as the last one used: from 41,
    // three new aircraft give 44. If the call throws, it keeps its old value.
    Number = AddAircraftEntries(TickedEntries(), state.AircraftTextDir, Number, DateStampNow(door_.services().system),
                                state.ErrMsg, backUp);
  } catch (const AppError& error) {
    // The file is never changed without its backup.
    if (backingUp) return door_.ReportError(error, "Backup Error");
    endAfterAddError(error);
  }
  state.AircraftFileCreated = true;
  state.msg = "All Done!  AI Aircraft Added";
  door_.services().dialogs.ShowMessage(platform::Notice(state.msg, "Add AI", MessageIcon::Information));
  // Not covered by LoadList: this also turns the add button off, which a load leaves as it is.
  ClearLists();
  LoadList();
  // With AddAircraftFlag set the door takes over with the finished file; otherwise the user stays
  // here with the focus on Quit.
  if (state.AddAircraftFlag) {
    door_.ReturnNewSetAircraftFile();
  } else {
    cmdQuit->setFocus();
  }
}

void AircraftLoaderTab::ShowAircraftFolder(const std::string& folder) {
  ShowFolderPath(folder);
  // Moved after the label is set, so the label names the folder even when setPath raises.
  Dir1->setPath(folder);
}

// The label gets both forms: the shortened one and the full path.
void AircraftLoaderTab::ShowFolderPath(const std::string& folder) {
  const QString shown = PathForDisplay(folder);
  lblFSPath->showPath(ShortenedForDisplay(shown), shown);
}

void AircraftLoaderTab::cmdBrowseFSPathClick() {
  ShowFolderDialog(true);
}

// Goes to the root of the chosen drive; pathChanged then leads on to Dir1Change. Whatever AppError
// comes back, the message shown is the one for kDiskNotReady, as the caught number is not looked
// at.
void AircraftLoaderTab::Drive1Change() {
  try {
    Dir1->setPath(DriveRoot(Drive1->currentDrive()));
  } catch (const AppError&) {
    // A drive that is not ready: say so and stay where the folder list is.
    door_.services().dialogs.ShowMessage(
        platform::Notice(ErrorLine(AppError(err::kDiskNotReady, ErrorDescription(err::kDiskNotReady))),
                         "Directory Select Error", MessageIcon::Exclamation));
  }
}

void AircraftLoaderTab::AskForTextFile() {
  lblAircraftTextFile->setText(kAskForTextFile);
  SetHighlighted(lblAircraftTextFile, true);
}

void AircraftLoaderTab::AskForTextFileAgain() {
  AskForTextFile();
  ClearLists();
  cmdTtools->setEnabled(false);
  cmdEdit->setEnabled(false);
}

// Runs on each move of the folder list, including moves made in code. A folder that is no aircraft
// folder only keeps the dialog open for further browsing: the path label, the lists and the chosen
// text file are untouched.
void AircraftLoaderTab::Dir1Change() {
  WindowState& state = door_.state();
  const std::string folder = Dir1->path();
  if (!IsAircraftFolder(folder)) {
    Tab0List2->setVisible(false);
    frmDriveDialog->setVisible(true);
    return;
  }
  // A text file chosen before any folder is kept and loaded with this one.
  const bool loadChosenFile = textFileAwaitsFolder_ && !state.AircraftTextDir.empty();
  // Cleared after its value was used above, so the waiting file is loaded for one folder only. A
  // later change of folder asks for a text file again.
  textFileAwaitsFolder_ = false;
  if (!loadChosenFile) AskForTextFileAgain();
  const AircraftFolderKind kind = KindOfFolder(folder);
  // Both flags are set on every accepted folder, so moving to a folder of another kind clears what
  // the last one left.
  state.FSX = kind == AircraftFolderKind::Airplanes;
  state.FSX_R = kind == AircraftFolderKind::Rotorcraft;
  try {
    ShowFolderPath(folder);
    door_.AircraftFolderChosen(folder);
    ShowFolderPath(folder);
    ShowFolderDialog(false);
  } catch (const AppError& error) {
    door_.services().dialogs.ShowMessage(
        platform::Notice(ErrorLine(error), "Directory Select Error", MessageIcon::Exclamation));
    // The dialog is still open and a waiting text file is not loaded, as both steps come after the
    // one that failed.
    return;
  }
  // Comes after ShowFolderPath, because LoadChosenFiles does nothing while lblFSPath is empty.
  if (loadChosenFile) LoadChosenFiles();
}

// Closes the dialog either way. Without an aircraft folder the path label is emptied, and
// cmdBrowseTextClick takes an empty label to mean that no folder has been chosen yet.
void AircraftLoaderTab::Command1Click() {
  WindowState& state = door_.state();
  if (!IsAircraftFolder(Dir1->path())) {
    lblFSPath->clear();
    state.msg = "Please select the Flight Simulator Directory!";
    door_.services().dialogs.ShowMessage(
        platform::Notice(state.msg, "FlightSim Directory Error", MessageIcon::Exclamation));
    ClearLists();
    cmdEdit->setEnabled(false);
  } else {
    ShowFolderPath(Dir1->path());
  }
  ShowFolderDialog(false);
}

void AircraftLoaderTab::cmdBrowseTextClick() {
  WindowState& state = door_.state();
  platform::OpenFileSpec dialog;
  dialog.filter = kTextFileFilter;
  dialog.filterIndex = 1;
  // Aircraft files live beside TTools.
  dialog.startFolder = platform::StartFolderOf(state.AircraftTextDir, state.strTToolsDir);
  const std::string chosen = door_.services().dialogs.OpenFile(dialog);
  // A new choice replaces one still waiting for a folder; the flag is set again below if this one
  // has to wait too.
  textFileAwaitsFolder_ = false;
  lblAircraftTextFile->showPath(ShortenedPathForDisplay(chosen, 50), PathForDisplay(chosen));
  // Stored before anything is listed, as ShowExistingAircraft and LoadList both work from this
  // path. An empty choice is stored too, so the earlier file is given up and the page returns to
  // asking for one.
  state.AircraftTextDir = chosen;
  SetNormalLook(lblAircraftTextFile);
  if (chosen.empty()) {
    state.msg = "Please select an Aircraft Text file to edit!";
    door_.services().dialogs.ShowMessage(
        platform::Notice(state.msg, "FlightSim Directory Error", MessageIcon::Exclamation));
    AskForTextFile();
    ClearLists();
    cmdTtools->setEnabled(false);
    cmdEdit->setEnabled(false);
    return;
  }
  if (lblFSPath->text().isEmpty()) {
    // No folder yet: the file's entries are listed, and the folder dialog asks for the folder;
    // choosing it loads both.
    try {
      // A local step text keeps this early read from changing ErrMsg, as its errors are not shown.
      std::string errMsg;
      ShowExistingAircraft(ReadAircraftTextFile(chosen, errMsg));
    } catch (const AppError&) {
      // The load after the folder's choice reports what is wrong with the file.
    }
    // Set before the dialog opens, so that the folder chosen there makes Dir1Change load this file
    // instead of asking for another.
    textFileAwaitsFolder_ = true;
    ShowFolderDialog(true);
    return;
  }
  ClearLists();
  LoadList();
  // After the load, which may have emptied AircraftTextDir.
  EnableTToolsBesideTextFile();
  window()->repaint();
}

// Only names the file and stores its path. Loading is a separate call, so the caller can clear the
// old lists in between, as TakeSetAircraftFile does.
void AircraftLoaderTab::ShowTextFile(const std::string& path) {
  lblAircraftTextFile->showPath(ShortenedPathForDisplay(path, 60), PathForDisplay(path));
  door_.state().AircraftTextDir = path;
}

void AircraftLoaderTab::LoadChosenFiles() {
  if (lblAircraftTextFile->text().isEmpty() || lblFSPath->text().isEmpty()) return;
  // Takes off the highlight that marked the request for a file, now that the label shows a path.
  SetNormalLook(lblAircraftTextFile);
  ClearLists();
  LoadList();
  EnableTToolsBesideTextFile();
  window()->repaint();
}

void AircraftLoaderTab::EnableTToolsBesideTextFile() {
  WindowState& state = door_.state();
  // A load that found the file missing has cleared it: no TTools to run beside nothing.
  cmdTtools->setEnabled(!state.AircraftTextDir.empty() && CheckFileExists(state.AircraftTextDir, state.DestPath));
}

void AircraftLoaderTab::FollowEditorFolder(const std::string& folder) {
  // Reset before setPath, which can run Dir1Change: a file still waiting would otherwise be loaded
  // with the new folder, although the user is being asked to choose again.
  textFileAwaitsFolder_ = false;
  AskForTextFileAgain();
  Dir1->setPath(folder);
  existingEntries_->setEntries({});
}

void AircraftLoaderTab::TakeSetAircraftFile(const std::string& path) {
  ShowTextFile(path);
  AircraftFileName = path;
  // The lists of the file before must not stand beside the new file's name.
  ClearLists();
  // Returns without loading while no folder is shown; the lists then stay empty beside the new
  // file's name.
  LoadChosenFiles();
}

}  // namespace orvelle
