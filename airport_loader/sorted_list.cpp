#include "sorted_list.h"

#include <QListWidget>
#include <QStringList>

#include "ansi_text.h"
#include "sorted_list_order.h"

namespace orvelle {

using platform::FromAnsi;
using platform::ToAnsi;

void AddSorted(QListWidget* list, std::vector<std::string> items) {
  if (list->count() > 0) {
    for (const std::string& item : items) InsertSorted(list, FromAnsi(item));
    return;
  }
  SortAsListed(items);
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) shown << FromAnsi(item);
  list->addItems(shown);
  list->scrollToTop();
}

void InsertSorted(QListWidget* list, const QString& item) {
  const std::string key = ToAnsi(item);
  int low = 0;
  int high = list->count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (SortedListOrder{}(key, ToAnsi(list->item(middle)->text()))) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  list->insertItem(low, item);
}

}  // namespace orvelle
