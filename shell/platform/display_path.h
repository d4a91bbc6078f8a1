#pragma once
// Paths are not file text: they are bytes in the file system's own encoding (the ANSI code page
// on Windows, UTF-8 on Linux), and cross between the screen and the file system only here.
#include <QString>
#include <string>

namespace orvelle::platform {

// A path, or a text made of a path and plain letters, as the screen shows it.
QString PathForDisplay(const std::string& path);
// A path that Qt hands over (a file dialog's choice, the command line, a typed name) as the
// file system's bytes.
std::string PathFromDisplay(const QString& text);
// For a label: the whole path when it has at most maxLength characters, else "..." and its last maxLength.
QString ShortenedPathForDisplay(const std::string& path, qsizetype maxLength);

}  // namespace orvelle::platform
