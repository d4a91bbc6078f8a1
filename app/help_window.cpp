#include "help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvelle {

HelpWindow::HelpWindow(platform::Platform& platform, QWidget* owner)
    : QWidget(owner, Qt::Window), platform_(platform) {
  setObjectName("frmHelp");
  helpBrowser = new QTextBrowser(this);
  helpBrowser->setObjectName("helpBrowser");
  // Links are followed here, so that one to another site is not drawn as a missing page.
  helpBrowser->setOpenLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(helpBrowser);
  resize(820, 680);
  connect(helpBrowser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  connect(helpBrowser, &QTextBrowser::sourceChanged, this, [this] {
    setWindowTitle(helpBrowser->documentTitle());
    helpBrowser->setAccessibleName(helpBrowser->documentTitle());
  });
}

void HelpWindow::ShowPage(const std::string& page) {
  helpBrowser->setSource(QUrl::fromLocalFile(QFile::decodeName(page.c_str())));
  show();
  raise();
  activateWindow();
}

void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = helpBrowser->source().resolved(link);
  if (target.isLocalFile()) {
    helpBrowser->setSource(target);
  } else {
    platform_.shell.OpenDocument(target.toString().toStdString(), "");
  }
}

}  // namespace orvelle
