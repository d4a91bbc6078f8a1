#pragma once
// The drive list of the folder dialogs: each drive shown as text, its bytes kept beside it,
// so a drive whose mount point is no text in the screen's encoding is still the same drive.
#include <QComboBox>
#include <string>
#include <vector>

namespace orvelle {

class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  // Replaces the entries with the system's drives, in its order.
  void setDrives(const std::vector<std::string>& drives);
  // The drive of an entry, as the system named it.
  std::string drive(int index) const;
  std::string currentDrive() const { return drive(currentIndex()); }
};

}  // namespace orvelle
