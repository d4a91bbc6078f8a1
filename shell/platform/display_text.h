#pragma once
// Texts as the screen shows them. A line of a message or a label may come from a file
// (a settings line of megabytes, say): laying out all of it would hold up the window,
// so a very long line keeps its start and its end with "…" between them.
#include <QString>

namespace orvelle::platform {

// Lines longer than this are shortened for display.
inline constexpr qsizetype kLongestShownLine = 400;

// Each line of text longer than kLongestShownLine becomes its first and last
// characters with "…" between, kLongestShownLine characters in all.
QString ShortenedForDisplay(const QString& text);

}  // namespace orvelle::platform
