#pragma once
// Page 3, "Edit Aircraft or Panel": lists installed aircraft and opens their configuration files.
#include <QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvelle {

class frmOrvelleEditor;
class LinkLabel;

class ConfigEditorTab : public QWidget {
  Q_OBJECT

 public:
  explicit ConfigEditorTab(frmOrvelleEditor& window);

  // Sets the drive list to a drive as the list shows it ("c: [SYSTEM]"); error 68 when it is not there.
  void SetDrive(const std::string& drive);
  std::string DriveText() const;
  // Sets the drive list to the drive that holds path; error 68 when no drive does.
  void SetDriveOfPath(const std::string& path);
  // Points the folder list at an aircraft folder; error 76 when there is no such folder.
  void SetAircraftFolder(const std::string& folder);

  // Makes the first aircraft of the list the current one, when there is one.
  void SelectFirstAircraft();

  LinkLabel* tab3DovetrimHelp = nullptr;
  QLabel* Tab3Label6 = nullptr;
  QComboBox* Tab3Drive1 = nullptr;
  QListWidget* Tab3List3 = nullptr;
  QCheckBox* Tab3chkDumpList = nullptr;
  QPushButton* Tab3cmdEnd = nullptr;

 private:
  frmOrvelleEditor& window_;
};

}  // namespace orvelle
