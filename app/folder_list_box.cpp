#include "folder_list_box.h"

#include <QKeyEvent>
#include <algorithm>
#include <filesystem>

#include "ansi_text.h"
#include "app_error.h"
#include "sorted_list_order.h"
#include "text_file.h"

namespace orvelle {

namespace fs = std::filesystem;

namespace {
constexpr int kPathRole = Qt::UserRole;

// A path without trailing separators, except a drive's or the file system's top.
std::string Tidy(const std::string& folder) {
  std::string tidy = fs::path(folder).lexically_normal().string();
  while (tidy.size() > 1 && tidy.back() == PathSeparator() && tidy[tidy.size() - 2] != ':') tidy.pop_back();
  return tidy;
}
}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenItem(item); });
}

void FolderListBox::setPath(const std::string& folder) {
  if (!IsDirectory(folder)) Raise(err::kPathNotFound);
  const std::string tidy = Tidy(folder);
  if (tidy == path_) return;
  path_ = tidy;
  Fill();
  emit pathChanged();
}

void FolderListBox::Fill() {
  clear();
  // The folders from the top down to the current one, each indented one more.
  std::vector<fs::path> chain;
  for (fs::path at = fs::path(path_); !at.empty(); at = at.parent_path()) {
    chain.push_back(at);
    if (at == at.parent_path()) break;
  }
  std::reverse(chain.begin(), chain.end());
  int depth = 0;
  for (const fs::path& folder : chain) {
    const std::string name = folder.has_filename() ? folder.filename().string() : folder.string();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + platform::FromAnsi(name), this);
    item->setData(kPathRole, QString::fromStdString(folder.string()));
    ++depth;
  }
  setCurrentRow(count() - 1);

  std::vector<std::string> children;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(path_), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) children.push_back(it->path().filename().string());
  }
  SortAsListed(children);
  for (const std::string& child : children) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + platform::FromAnsi(child), this);
    item->setData(kPathRole, QString::fromStdString(JoinPath(path_, child)));
  }
}

void FolderListBox::OpenItem(QListWidgetItem* item) {
  if (!item) return;
  try {
    setPath(item->data(kPathRole).toString().toStdString());
  } catch (const AppError&) {
    // The folder went away since the list was filled: show what is there now.
    Fill();
  }
}

void FolderListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OpenItem(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace orvelle
