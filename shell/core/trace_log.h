#pragma once
// TraceLog.txt: the optional diagnostic log in the program folder.
#include <string>

namespace orvelle {

inline constexpr const char* kTraceLogFileName = "TraceLog.txt";
inline constexpr long long kTraceLogLimit = 50000;

// A line of 80 "=".
std::string TraceSeparator();

// text padded on the right with "*" and cut to exactly 69 characters.
std::string StarPadded(const std::string& text);

// "***" & text, padded with "*" to 69 characters.
std::string Banner(const std::string& text);

// "hh:mm:ss", 24-hour.
std::string TimeOfDayText(int hour, int minute, int second);

// Appends one line when traceOn: without a time prefix when it starts with "=====",
// else timeOfDay & " - " & message. A file past the size limit is started anew.
void WriteToLog(const std::string& logPath, bool traceOn, const std::string& message, const std::string& timeOfDay);

// Start-up: the log of the previous run is removed.
void ResetTraceLog(const std::string& logPath);

// Switching the log off: the file then holds only 80 "=", endedLine, 80 "=".
void WriteTraceEnded(const std::string& logPath, const std::string& endedLine);

}  // namespace orvelle
