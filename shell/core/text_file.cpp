#include "shell/core/text_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/core/app_error.h"
#include "shell/core/file_for_reading.h"
#include "shell/core/folder_entry.h"
#include "shell/core/line_reader.h"
#include "shell/core/open_error.h"
#include "shell/core/pending_file.h"

namespace orvelle {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void RaiseWriteError() {
  Raise(errno == ENOSPC ? err::kDiskFull : err::kPathFileAccessError);
}

struct File {
  std::FILE* handle = nullptr;
  ~File() {
    if (handle) std::fclose(handle);
  }
  // Closes and reports whether everything buffered reached the file.
  bool Close() {
    const int result = std::fclose(handle);
    handle = nullptr;
    return result == 0;
  }
};

File Open(const std::string& path, const char* mode) {
  if (IsDirectory(path)) Raise(err::kPathFileAccessError);
  File file;
  errno = 0;
  file.handle = std::fopen(path.c_str(), mode);
  if (!file.handle) RaiseForOpenError(errno, path);
  return file;
}

void Write(File& file, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.handle) != bytes.size()) RaiseWriteError();
}

// What goes into the pending file, in this order: copyOf's bytes (when given), held, then bytes.
// copyOf is closed once copied: Windows cannot rename over a file held open.
struct NewContent {
  std::unique_ptr<FileForReading> copyOf = nullptr;
  std::string_view held = {};
  std::string_view bytes = {};
};

// The one way a file is written: the new content is whole and on the disk before anything else.
void WritePending(PendingFile& file, NewContent content) {
  if (content.copyOf) {
    file.CopyFrom(*content.copyOf);
    content.copyOf.reset();
  }
  file.Write(content.held);
  file.Write(content.bytes);
  file.Finish();
}

void ReplaceThroughTempFile(const std::string& path, NewContent content, const BeforeReplacing& beforeReplacing,
                            AtALink atALink = AtALink::WriteThrough) {
  PendingFile file(path, atALink);
  WritePending(file, std::move(content));
  if (beforeReplacing) beforeReplacing();
  file.Replace();
}

// Whether a text's last line lacks its line end, so an append must end it first. A byte-order mark
// alone has no line to end: a line end after it would read back as a blank line.
bool EndsInsideALine(std::string_view text) {
  return !text.empty() && text.back() != '\n' && text.back() != '\r' && text != kByteOrderMark;
}

// The same for a file: its last byte tells, unless it is no longer than a byte-order mark.
bool EndsInsideALine(File& file) {
  if (std::fseek(file.handle, 0, SEEK_END) != 0) Raise(err::kPathFileAccessError);
  const long length = std::ftell(file.handle);
  if (length < 0) Raise(err::kPathFileAccessError);
  const long told = length <= static_cast<long>(kByteOrderMark.size()) ? length : 1;
  char tail[3] = {};
  if (told > 0 &&
      (std::fseek(file.handle, -told, SEEK_END) != 0 ||
       std::fread(tail, 1, static_cast<std::size_t>(told), file.handle) != static_cast<std::size_t>(told))) {
    Raise(err::kPathFileAccessError);
  }
  return EndsInsideALine(std::string_view(tail, static_cast<std::size_t>(told)));
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace

char PathSeparator() {
  return static_cast<char>(fs::path::preferred_separator);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  const char sep = PathSeparator();
  if (dir.back() == sep || dir.back() == '/') return dir + name;
  return dir + sep + name;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (LineReader reader(bytes); !reader.AtEnd();) lines.emplace_back(reader.Next());
  return lines;
}

std::string ReadFileBytes(const std::string& path) {
  return ReadFileBytes(path, SIZE_MAX);
}

std::string ReadFileBytes(const std::string& path, std::size_t mostBytes) {
  FileForReading file(path);
  if (file.Size() > mostBytes) Raise(err::kOutOfMemory);
  // The size the file had when opened, in one read as a rule; then whatever it has grown by.
  std::string bytes(file.Size(), '\0');
  std::size_t held = 0;
  while (held < bytes.size()) {
    const std::size_t got = file.Read(bytes.data() + held, bytes.size() - held);
    if (got == 0) break;
    held += got;
  }
  bytes.resize(held);
  char more[4096];
  for (std::size_t got; (got = file.Read(more, sizeof more)) > 0;) {
    if (got > mostBytes - bytes.size()) Raise(err::kOutOfMemory);
    bytes.append(more, got);
  }
  return bytes;
}

void RaiseUnlessRegularFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(fs::path(path), ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) Raise(err::kPathFileAccessError);
}

std::vector<std::string> ReadLines(const std::string& path) {
  return SplitLines(ReadFileBytes(path));
}

bool PathExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(fs::path(path), ec);
}

std::string ResolveNameIgnoringCase(const std::string& dir, const std::string& name) {
  const std::string exact = JoinPath(dir, name);
  if (PathExists(exact)) return exact;
  const std::string wanted = ToLower(name);
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(dir.empty() ? "." : dir), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = EntryName(it->path());
    if (ToLower(entry) == wanted) return JoinPath(dir, entry);
  }
  return exact;
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(fs::path(path), ec);
}

long long LengthCreatingFile(const std::string& path) {
  RaiseUnlessRegularFile(path);
  if (!PathExists(path)) {
    File created = Open(path, "ab");
    if (!created.Close()) Raise(err::kPathFileAccessError);
    return 0;
  }
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(fs::path(path), ec);
  if (ec) Raise(err::kPathFileAccessError);
  return static_cast<long long>(length);
}

void RaiseUnlessWritable(const std::string& path) {
  if (!PathExists(path)) return;
  RaiseUnlessRegularFile(path);
  Open(path, "r+b");
}

void PrepareForAppend(const std::string& path) {
  RaiseUnlessWritable(path);
  LengthCreatingFile(path);
}

void AppendLines(const std::string& path, const std::vector<std::string>& lines,
                 const BeforeReplacing& beforeReplacing) {
  if (!PathExists(path)) return ReplaceThroughTempFile(path, {.bytes = JoinedLines(lines)}, beforeReplacing);
  AppendLinesToContent(path, ReadFileBytes(path), lines, beforeReplacing);
}

void AppendLinesToContent(const std::string& path, std::string_view content, const std::vector<std::string>& lines,
                          const BeforeReplacing& beforeReplacing) {
  ReplaceThroughTempFile(
      path, {.held = content, .bytes = (EndsInsideALine(content) ? "\r\n" : "") + JoinedLines(lines)}, beforeReplacing);
}

void ReplaceWithLines(const std::string& path, const std::vector<std::string>& lines,
                      const BeforeReplacing& beforeReplacing) {
  ReplaceThroughTempFile(path, {.bytes = JoinedLines(lines)}, beforeReplacing);
}

void ReplaceWithBytes(const std::string& path, const std::string& bytes, const BeforeReplacing& beforeReplacing) {
  ReplaceThroughTempFile(path, {.bytes = bytes}, beforeReplacing);
}

void CopyFileReplacing(const std::string& from, const std::string& to) {
  // Opened before anything is made: a pipe or a device is refused as every reader refuses it.
  ReplaceThroughTempFile(to, {.copyOf = std::make_unique<FileForReading>(from)}, {}, AtALink::Replace);
}

void CreateEmptyFile(const std::string& path) {
  if (IsFile(path) && LengthCreatingFile(path) == 0) return;
  PendingFile file(path);
  file.Finish();
  file.CreateNew();
}

void CopyFileAsNew(const std::string& from, const std::string& to) {
  auto source = std::make_unique<FileForReading>(from);
  PendingFile file(to);
  WritePending(file, {.copyOf = std::move(source)});
  file.CreateNew();
}

void AppendLinesInPlace(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes = JoinedLines(lines);
  RaiseUnlessRegularFile(path);
  File file = Open(path, "a+b");
  if (EndsInsideALine(file)) bytes.insert(0, "\r\n");
  if (std::fseek(file.handle, 0, SEEK_END) != 0) Raise(err::kPathFileAccessError);
  const long length = std::ftell(file.handle);
  try {
    Write(file, bytes);
    if (std::fflush(file.handle) != 0) RaiseWriteError();
    if (!file.Close()) RaiseWriteError();
  } catch (const AppError&) {
    // Take back a partial write, so the file holds whole lines only.
    if (file.handle) file.Close();
    std::error_code ec;
    if (length >= 0) fs::resize_file(fs::path(path), static_cast<std::uintmax_t>(length), ec);
    throw;
  }
}

void DeleteFileOrRaise(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(fs::path(path), ec)) Raise(err::kFileNotFound);
  if (!fs::remove(fs::path(path), ec) || ec) Raise(err::kPathFileAccessError);
}

}  // namespace orvelle
