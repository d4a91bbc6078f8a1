#include "folder_list_box.h"

#include <QKeyEvent>
#include <algorithm>
#include <filesystem>

#include "ansi_text.h"
#include "app_error.h"
#include "folder_listing.h"
#include "text_file.h"

namespace orvelle {

namespace fs = std::filesystem;

namespace {
constexpr int kPathRole = Qt::UserRole;

// Paths stay bytes in the system's code page: Latin-1 carries every byte through a QString.
QVariant HeldPath(const std::string& path) {
  return QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
}
std::string PathHeldBy(const QListWidgetItem* item) { return item->data(kPathRole).toString().toLatin1().toStdString(); }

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

std::string FolderListBox::entryPath(int row) const {
  const QListWidgetItem* entry = item(row);
  return entry ? PathHeldBy(entry) : std::string();
}

void FolderListBox::setPath(const std::string& folder) {
  if (!IsDirectory(folder)) Raise(err::kPathNotFound);
  const std::string tidy = Tidy(folder);
  if (tidy == path_) return;
  path_ = tidy;
  Fill();
  emit pathChanged();
}

void FolderListBox::startAt(const std::string& folder) {
  if (!IsDirectory(folder)) return;
  path_ = Tidy(folder);
  Fill();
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
    item->setData(kPathRole, HeldPath(folder.string()));
    ++depth;
  }
  setCurrentRow(count() - 1);

  std::vector<std::string> children;
  try {
    children = SubFolderNames(path_);
  } catch (const AppError&) {
    // A folder that cannot be listed shows only the way down to it.
  }
  for (const std::string& child : children) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + platform::FromAnsi(child), this);
    item->setData(kPathRole, HeldPath(JoinPath(path_, child)));
  }
}

void FolderListBox::OpenItem(QListWidgetItem* item) {
  if (!item) return;
  try {
    setPath(PathHeldBy(item));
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
