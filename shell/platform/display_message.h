#pragma once
// A message box's text as the screen shows it. A message joins plain words, text from the user's
// and the simulator's files (the ANSI code page) and paths (the file system's bytes): on Windows
// both are the code page. Where file names are UTF-8 and the code page is not, a word (the bytes
// between blanks and line breaks) that is valid in the file system's encoding is shown as a path's
// letters, any other word as the code page's: a path and a title quoted side by side both show
// their accents. Bytes of the code page rarely form valid UTF-8 ("Ã©"), and such a word would
// show as UTF-8.
#include <QString>
#include <string>

namespace orvelle::platform {

QString MessageForDisplay(const std::string& text);

}  // namespace orvelle::platform
