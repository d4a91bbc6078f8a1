#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <filesystem>

#include "os_services.h"

namespace orvelle::platform {

// False when the desktop has no launcher (no xdg-open on a bare machine). A file's address is
// made of its bytes, escaped: one made from its text would lose the bytes that are no UTF-8.
bool LinuxShell::OpenDocument(const std::string& target, const std::string&) {
  const QUrl asUrl(QString::fromLocal8Bit(target.c_str()));
  if (QStringList{"mailto", "http", "https"}.contains(asUrl.scheme(), Qt::CaseInsensitive)) {
    return QDesktopServices::openUrl(asUrl);
  }
  std::error_code error;
  const QByteArray file = QByteArray::fromStdString(std::filesystem::absolute(target, error).string());
  return QDesktopServices::openUrl(QUrl::fromEncoded("file://" + file.toPercentEncoding("/")));
}

// Other programs' windows cannot be found here: the caller starts the program instead.
std::uintptr_t LinuxShell::FindWindowByCaption(const std::string&) { return 0; }

void LinuxShell::ActivateWindow(std::uintptr_t) {}

}  // namespace orvelle::platform
