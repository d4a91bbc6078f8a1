#pragma once
// File access for the Qt-free code. File text stays bytes in the system's ANSI
// code page; failures become AppError with the classic numbers.
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// The platform's path separator ('\' on Windows, '/' elsewhere).
char PathSeparator();

// dir joined to name with exactly one separator between them.
std::string JoinPath(const std::string& dir, const std::string& name);

// ASCII lower case, byte for byte (other bytes stay as they are).
std::string ToLower(std::string_view text);

// Lines of a text: a line ends at CR, CR LF or a bare LF; a UTF-8 byte-order
// mark at the start is skipped. A last line without line end still counts.
std::vector<std::string> SplitLines(std::string_view bytes);

// The whole file as bytes. 53 when it is missing, 76 when its folder is, 75 otherwise.
std::string ReadFileBytes(const std::string& path);

std::vector<std::string> ReadLines(const std::string& path);

bool PathExists(const std::string& path);

// dir joined to the entry of dir whose name equals name without regard to case
// (the exact name first); dir joined to name when there is none.
std::string ResolveNameIgnoringCase(const std::string& dir, const std::string& name);
bool IsDirectory(const std::string& path);
bool IsFile(const std::string& path);

// Length in bytes; the file is created empty when it is missing (as opening for append does).
long long LengthCreatingFile(const std::string& path);

// Appends whole lines, each ended by CR LF. A file whose last line lacks its line end
// gets one first, so nothing joins it. A failed write leaves the file as it was.
void AppendLines(const std::string& path, const std::vector<std::string>& lines);

// Writes the lines (CR LF) to a new file beside path and renames it over path,
// so a failed write never leaves a half-written file.
void ReplaceWithLines(const std::string& path, const std::vector<std::string>& lines);

void CopyFileReplacing(const std::string& from, const std::string& to);

// Deletes a file; 53 when it is missing.
void DeleteFileOrRaise(const std::string& path);

}  // namespace orvelle
