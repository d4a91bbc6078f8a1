#pragma once
// A list's horizontal scroll extent: every row is at least this wide, so the list
// scrolls sideways to show an entry wider than itself. With uniform item sizes the
// list measures one row only, which keeps a list of thousands quick to fill.
#include <QStyledItemDelegate>

class QAbstractItemView;
class QListView;

namespace orvelle {

class HorizontalExtentDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Makes list a long list: rows of one size, never cut with an ellipsis, as wide as the extent.
  static HorizontalExtentDelegate* InstallOn(QListView* list);

  int extent() const { return extent_; }
  // Pixels; the list lays itself out again.
  void setExtent(int pixels);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The width the view's style needs to draw the entry whole, its margins included.
  int WholeEntryWidth(const QAbstractItemView& view, const QModelIndex& index) const;
  // The extent becomes what the entry of the most characters (the first of equal ones) needs
  // drawn whole: one entry measured, not thousands.
  void FitLongestEntry(const QAbstractItemView& view);

 private:
  int extent_ = 0;
};

}  // namespace orvelle
