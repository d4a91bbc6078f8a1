#pragma once
// Page 0, " Load AI Aircraft": extends an AI aircraft text file with installed aircraft.
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace orvelle {

class frmOrvelleEditor;

class AircraftLoaderTab : public QWidget {
  Q_OBJECT

 public:
  explicit AircraftLoaderTab(frmOrvelleEditor& window);

  // Start-up with a saved aircraft folder: lblFSPath shows it and the folder lists follow.
  void ShowSavedAircraftFolder(const std::string& folder);
  // Start-up with a saved text file: the label shows it, AircraftTextDir takes it.
  void ShowSavedTextFile(const std::string& path);
  // Start-up with both known: the page loads and "Run TTools" follows the file's folder.
  void LoadSavedChoice();

  QLabel* Label7 = nullptr;
  QLabel* lblFSPath = nullptr;
  QPushButton* cmdBrowseFSPath = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* lblAircraftTextFile = nullptr;
  QPushButton* cmdBrowseText = nullptr;
  QPushButton* cmdTtools = nullptr;
  QPushButton* cmdQuit = nullptr;

 private:
  frmOrvelleEditor& window_;
};

}  // namespace orvelle
