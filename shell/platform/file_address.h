#pragma once
// A file's address, for what Qt opens by address (the desktop's launcher, the help browser), and
// the file an address names, read. On Linux the address is made of the path's bytes, escaped,
// since a name need not be UTF-8; on Windows of its text, as Qt makes it.
#include <QByteArray>
#include <QUrl>
#include <optional>
#include <string>

namespace orvelle::platform {

// path is absolute.
QUrl FileAddress(const std::string& path);
// The contents of the local file the address names; nothing when it cannot be read.
std::optional<QByteArray> ReadAddressedFile(const QUrl& address);

}  // namespace orvelle::platform
