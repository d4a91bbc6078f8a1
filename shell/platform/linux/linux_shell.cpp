#include <QDesktopServices>
#include <QUrl>

#include "os_services.h"

namespace orvelle::platform {

void LinuxShell::OpenDocument(const std::string& target, const std::string&) {
  const QString text = QString::fromLocal8Bit(target.c_str());
  const QUrl url = text.startsWith("mailto:", Qt::CaseInsensitive) ? QUrl(text) : QUrl::fromLocalFile(text);
  QDesktopServices::openUrl(url);
}

// Other programs' windows cannot be found here: the caller starts the program instead.
std::uintptr_t LinuxShell::FindWindowByCaption(const std::string&) { return 0; }

void LinuxShell::ActivateWindow(std::uintptr_t) {}

}  // namespace orvelle::platform
