#pragma once
// The entries of a long list, held by a model rather than one widget item each: a view lays
// thousands of them out in one go, and an accessibility bridge hears of one reset instead of
// every insertion. Each entry keeps the bytes it stands for (a path, a line of a file) beside
// the text shown, so nothing that goes back to the system is re-encoded from the screen.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace orvelle {

struct ListEntry {
  std::string bytes;
  QString text;
};

class ListEntryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Replaces every entry at once.
  void setEntries(std::vector<ListEntry> entries);
  const ListEntry& entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<ListEntry> entries_;
};

}  // namespace orvelle
