#include "horizontal_extent_delegate.h"

#include <QAbstractItemView>
#include <algorithm>

namespace orvelle {

void HorizontalExtentDelegate::setExtent(int pixels) {
  extent_ = pixels;
  emit sizeHintChanged(QModelIndex());
}

QSize HorizontalExtentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize row = QStyledItemDelegate::sizeHint(option, index);
  return {std::max(row.width(), extent_), row.height()};
}

int HorizontalExtentDelegate::WholeEntryWidth(const QAbstractItemView& view, const QModelIndex& index) const {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  return QStyledItemDelegate::sizeHint(option, index).width();
}

}  // namespace orvelle
