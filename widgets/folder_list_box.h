#pragma once
// A folder list in the classic style: the folders of the current path from the top
// down, then the sub-folders of the current folder; a double-click opens a folder.
#include <QListWidget>
#include <string>

namespace orvelle {

class FolderListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FolderListBox(QWidget* parent = nullptr);

  const std::string& path() const { return path_; }
  // The full path of the folder an entry shows.
  std::string entryPath(int row) const;
  // Moves to folder (76 Path not found when it is missing). Setting the folder it
  // already shows is no change: pathChanged is not sent.
  void setPath(const std::string& folder);
  // Where a new list stands before anything is chosen (the current folder): shown
  // without a change. A folder that is missing leaves the list empty.
  void startAt(const std::string& folder);

 signals:
  void pathChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();
  void OpenItem(QListWidgetItem* item);

  std::string path_;
};

}  // namespace orvelle
