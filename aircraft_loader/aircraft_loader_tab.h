#pragma once
// Page 0, " Load AI Aircraft": extends an AI aircraft text file with installed aircraft.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "widgets/path_label.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace orvelle {

struct ExistingAircraft;
class CheckableEntryModel;
class DriveListBox;
class FolderListBox;
class HorizontalExtentDelegate;
class LinkLabel;
class ListEntryModel;
class PageDoor;

class AircraftLoaderTab : public QWidget {
  Q_OBJECT

 public:
  explicit AircraftLoaderTab(PageDoor& door);

  // Empties both lists and resets their headings, tool tips and the add button.
  void ClearLists();
  // Rebuilds both lists from the text file and the aircraft folder; reports its own errors.
  void LoadList();

  // lblFSPath shows an aircraft folder and the folder list moves to it (error 76 when it is missing).
  void ShowAircraftFolder(const std::string& folder);
  // A text file chosen elsewhere (the settings, a new set): the label shows it, AircraftTextDir takes it.
  void ShowTextFile(const std::string& path);
  // With both the folder and the file known: the page loads and "Run TTools" follows the file's folder.
  void LoadChosenFiles();
  // The text file must be chosen again: the label asks for it, the lists are empty, Edit and Run TTools off.
  void AskForTextFileAgain();

  // Hand-overs from the other pages, through the main window.
  // Page 3 changed its folder: the text file is asked for again and the folder list follows.
  void FollowEditorFolder(const std::string& folder);
  // A new set's aircraft file becomes the current file and the page lists it.
  void TakeSetAircraftFile(const std::string& path);

  // Handlers, named after their controls.
  void AvailableListClick();
  void SelectAll(bool tick);
  void cmdEditClick();
  void cmdTtoolsClick();
  void cmdAddAIClick();
  void cmdBrowseFSPathClick();
  void Drive1Change();
  void Dir1Change();
  void Command1Click();
  void cmdBrowseTextClick();

  // The available list's entries that are ticked, in list order.
  std::vector<std::string> TickedEntries() const;

  QFrame* frmLeveler = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* opt2002 = nullptr;
  QRadioButton* opt2004 = nullptr;
  QLabel* Label7 = nullptr;
  PathLabel* lblFSPath = nullptr;
  QPushButton* cmdBrowseFSPath = nullptr;
  QLabel* Label8 = nullptr;
  PathLabel* lblAircraftTextFile = nullptr;
  QPushButton* cmdBrowseText = nullptr;
  LinkLabel* Tab0Help = nullptr;
  QLabel* Tab0Label1 = nullptr;
  QListView* Tab0List2 = nullptr;
  QLabel* Tab0Label2 = nullptr;
  QListView* Tab0List3 = nullptr;
  QGroupBox* frmDriveDialog = nullptr;
  DriveListBox* Drive1 = nullptr;
  FolderListBox* Dir1 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Tab0Label9 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Tab0Label5 = nullptr;
  QLabel* Tab0Label6 = nullptr;
  QGroupBox* optFrame = nullptr;
  QRadioButton* optAll = nullptr;
  QRadioButton* optClear = nullptr;
  QPushButton* cmdEdit = nullptr;
  QPushButton* cmdAddAI = nullptr;
  QPushButton* cmdTtools = nullptr;
  QPushButton* cmdQuit = nullptr;

  // The page's own state.
  std::string AircraftFileName;
  std::int32_t AircraftCount = 0;
  std::int32_t Number = 0;
  bool SearchActive = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildLayout();
  void ShowWorkingDisplay(bool working);
  // The working display on, painted at once.
  void ShowWorkingDisplayAtOnce();
  void ShowFolderDialog(bool open);
  void AskForTextFile();
  // lblFSPath shows folder.
  void ShowFolderPath(const std::string& folder);
  // "Run TTools" on when TTools.exe lies beside the current text file.
  void EnableTToolsBesideTextFile();
  // The existing list, its count label and the numbering base, from the file read.
  void ShowExistingAircraft(const ExistingAircraft& existing);
  // Both lists emptied, in one change each.
  void EmptyLists();
  void ResetToolTips();

  PageDoor& door_;
  // The lists' entries, each with the bytes it stands for; the available ones ticked or not.
  CheckableEntryModel* availableEntries_ = nullptr;
  ListEntryModel* existingEntries_ = nullptr;
  HorizontalExtentDelegate* availableExtent_ = nullptr;
  HorizontalExtentDelegate* existingExtent_ = nullptr;
  // The available list has the focus and its last input was a key: a tick then keeps the focus
  // there, where a mouse tick (or "Select All") moves it on to "Add Aircraft".
  bool listKeyboardInput_ = false;
  // A text file was chosen before any aircraft folder: the folder's choice loads it.
  bool textFileAwaitsFolder_ = false;
};

}  // namespace orvelle
