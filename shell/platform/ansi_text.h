#pragma once
// File text is bytes in the system's ANSI code page; only display decodes it.
#include <QString>
#include <string>

namespace orvelle::platform {

QString FromAnsi(const std::string& bytes);
// Letters the code page cannot hold become "?".
std::string ToAnsi(const QString& text);

}  // namespace orvelle::platform
