#include "list_entry_model.h"

namespace orvelle {

void ListEntryModel::setEntries(std::vector<ListEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

int ListEntryModel::LongestRow() const {
  int longest = -1;
  qsizetype length = -1;
  for (std::size_t row = 0; row < entries_.size(); ++row) {
    if (entries_[row].text.size() > length) {
      length = entries_[row].text.size();
      longest = static_cast<int>(row);
    }
  }
  return longest;
}

int ListEntryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ListEntryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
  return entry(index.row()).text;
}

}  // namespace orvelle
