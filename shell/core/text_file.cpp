#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app_error.h"
#include "line_reader.h"

namespace orvelle {
namespace fs = std::filesystem;

namespace {


[[noreturn]] void RaiseForErrno(int code, const std::string& path) {
  switch (code) {
    case ENOENT: {
      std::error_code ec;
      const fs::path parent = fs::path(path).parent_path();
      if (!parent.empty() && !fs::is_directory(parent, ec)) Raise(err::kPathNotFound);
      Raise(err::kFileNotFound);
    }
    case ENOTDIR: Raise(err::kPathNotFound);
    case ENOSPC: Raise(err::kDiskFull);
    default: Raise(err::kPathFileAccessError);
  }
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
  if (!file.handle) RaiseForErrno(errno, path);
  return file;
}

void WriteAll(File& file, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.handle) != bytes.size()) {
    Raise(errno == ENOSPC ? err::kDiskFull : err::kPathFileAccessError);
  }
  if (std::fflush(file.handle) != 0) Raise(errno == ENOSPC ? err::kDiskFull : err::kPathFileAccessError);
}

// A file of a byte-order mark alone has no line to end: a line end after it would read back as a blank line.
bool HoldsOnlyByteOrderMark(File& file, long length) {
  char head[3] = {};
  return length == static_cast<long>(kByteOrderMark.size()) && std::fseek(file.handle, 0, SEEK_SET) == 0 &&
         std::fread(head, 1, sizeof head, file.handle) == sizeof head &&
         std::string_view(head, sizeof head) == kByteOrderMark;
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

char PathSeparator() { return static_cast<char>(fs::path::preferred_separator); }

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
  File file = Open(path, "rb");
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.handle)) > 0) bytes.append(buffer, got);
  if (std::ferror(file.handle)) Raise(err::kPathFileAccessError);
  return bytes;
}

std::vector<std::string> ReadLines(const std::string& path) { return SplitLines(ReadFileBytes(path)); }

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
    const std::string entry = it->path().filename().string();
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
  File file = Open(path, "ab");
  if (std::fseek(file.handle, 0, SEEK_END) != 0) Raise(err::kPathFileAccessError);
  const long length = std::ftell(file.handle);
  if (length < 0) Raise(err::kPathFileAccessError);
  return length;
}

void AppendLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes = JoinedLines(lines);
  File file = Open(path, "a+b");
  if (std::fseek(file.handle, 0, SEEK_END) != 0) Raise(err::kPathFileAccessError);
  const long length = std::ftell(file.handle);
  if (length > 0) {
    char last = 0;
    if (std::fseek(file.handle, -1, SEEK_END) != 0 || std::fread(&last, 1, 1, file.handle) != 1) {
      Raise(err::kPathFileAccessError);
    }
    if (last != '\n' && last != '\r' && !HoldsOnlyByteOrderMark(file, length)) bytes.insert(0, "\r\n");
    std::fseek(file.handle, 0, SEEK_END);
  }
  try {
    WriteAll(file, bytes);
    if (!file.Close()) Raise(err::kPathFileAccessError);
  } catch (const AppError&) {
    // Take back a partial write, so the file holds whole lines only.
    if (file.handle) file.Close();
    std::error_code ec;
    if (length >= 0) fs::resize_file(fs::path(path), static_cast<std::uintmax_t>(length), ec);
    throw;
  }
}

void ReplaceWithLines(const std::string& path, const std::vector<std::string>& lines) {
  const std::string temp = path + ".new";
  try {
    File file = Open(temp, "wb");
    WriteAll(file, JoinedLines(lines));
    if (!file.Close()) Raise(err::kPathFileAccessError);
  } catch (const AppError&) {
    std::error_code ec;
    fs::remove(fs::path(temp), ec);
    throw;
  }
  std::error_code ec;
  fs::rename(fs::path(temp), fs::path(path), ec);
  if (ec) {
    fs::remove(fs::path(temp), ec);
    Raise(err::kPathFileAccessError);
  }
}

void CopyFileReplacing(const std::string& from, const std::string& to) {
  if (!PathExists(from)) Raise(err::kFileNotFound);
  std::error_code ec;
  // The target goes first: some standard libraries refuse overwrite_existing on Windows.
  if (fs::exists(fs::path(to), ec)) fs::remove(fs::path(to), ec);
  if (ec) Raise(err::kPathFileAccessError);
  fs::copy_file(fs::path(from), fs::path(to), ec);
  if (ec) Raise(ec == std::errc::no_space_on_device ? err::kDiskFull : err::kPathFileAccessError);
}

void DeleteFileOrRaise(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(fs::path(path), ec)) Raise(err::kFileNotFound);
  if (!fs::remove(fs::path(path), ec) || ec) Raise(err::kPathFileAccessError);
}

}  // namespace orvelle
