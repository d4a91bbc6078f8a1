#pragma once
// File access for the Qt-free code. File text stays bytes in the system's ANSI
// code page; failures become AppError with the classic numbers.
#include <functional>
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

// The whole file as bytes. 53 when it is missing, 76 when its folder is, 75 otherwise;
// only a regular file is read (a pipe or a device would be waited on or never end).
std::string ReadFileBytes(const std::string& path);
// The same for a file held whole where it must stay within bounds: 7 Out of memory, before anything
// is read, when the file is larger than mostBytes (or grows past it while read).
std::string ReadFileBytes(const std::string& path, std::size_t mostBytes);

// 75 unless path names a regular file or nothing: what every reader checks before it opens.
void RaiseUnlessRegularFile(const std::string& path);

std::vector<std::string> ReadLines(const std::string& path);

bool PathExists(const std::string& path);

// dir joined to the entry of dir whose name equals name without regard to case
// (the exact name first); dir joined to name when there is none.
std::string ResolveNameIgnoringCase(const std::string& dir, const std::string& name);
bool IsDirectory(const std::string& path);
bool IsFile(const std::string& path);

// Length in bytes; the file is created empty when it is missing (as opening for append does).
// An existing file is only looked at, so a read-only one is read-only afterwards too.
long long LengthCreatingFile(const std::string& path);

// 75 for a path that is there but may not be written (read-only, a folder, a device).
void RaiseUnlessWritable(const std::string& path);

// What opening for append checks before anything is written: RaiseUnlessWritable,
// and a missing file is created empty.
void PrepareForAppend(const std::string& path);

// Every write below goes through a PendingFile (pending_file.h): the new content is whole in a
// temporary file of its own before it replaces path, keeping path's permissions, owner and links.
// A full disk, a kill or a crash leaves the old file or the new one, never a part. A path that
// may not be written raises 75 and stays as it was; a full disk raises 61.

// Runs once the new content is safely written and just before it replaces the file: the moment to
// rotate backups, so that a write that fails leaves them as they were.
using BeforeReplacing = std::function<void()>;

// Appends whole lines, each ended by CR LF. A file whose last line lacks its line end
// gets one first, so nothing joins it.
void AppendLines(const std::string& path, const std::vector<std::string>& lines,
                 const BeforeReplacing& beforeReplacing = {});
// The same for a caller that holds the file's content, read under its lock: the new file is content
// and the lines, and the file is not read again.
void AppendLinesToContent(const std::string& path, std::string_view content, const std::vector<std::string>& lines,
                          const BeforeReplacing& beforeReplacing = {});

// The file holds exactly these lines (CR LF) afterwards.
void ReplaceWithLines(const std::string& path, const std::vector<std::string>& lines,
                      const BeforeReplacing& beforeReplacing = {});
// The same with the bytes as they are: line ends, a byte-order mark and a last line end kept.
void ReplaceWithBytes(const std::string& path, const std::string& bytes, const BeforeReplacing& beforeReplacing = {});

// to becomes a copy of from. A link planted at to is replaced, never followed: for backups.
void CopyFileReplacing(const std::string& from, const std::string& to);

// A file that must be new: made empty, or as a copy of from, only when no file has the name (58
// when one has, so a file another program made meanwhile is never emptied or replaced). An empty
// file already there counts as made: emptying it would change nothing.
void CreateEmptyFile(const std::string& path);
void CopyFileAsNew(const std::string& from, const std::string& to);

// Appends in place, for the trace log: copying a growing log for every line would cost
// more than a lost last line is worth. A failed write takes its partial lines back.
void AppendLinesInPlace(const std::string& path, const std::vector<std::string>& lines);

// Deletes a file; 53 when it is missing.
void DeleteFileOrRaise(const std::string& path);

}  // namespace orvelle
