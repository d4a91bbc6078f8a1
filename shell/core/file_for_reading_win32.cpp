#include <windows.h>

#include <algorithm>

#include "shell/core/app_error.h"
#include "shell/core/file_for_reading.h"
#include "shell/core/last_error_win32.h"
#include "shell/core/shared_file_retry_win32.h"

namespace orvelle {

namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

FileForReading::FileForReading(const std::string& path) {
  // Shared as the C library's own open shares a file, so a file another program holds is read as before.
  HANDLE file = INVALID_HANDLE_VALUE;
  TriedWhileShared(SharingWait::Reading, [&] {
    file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE;
  });
  if (file == INVALID_HANDLE_VALUE) RaiseForLastError();
  // A device or a pipe opens as a file does: only a file on a disk is read.
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    Raise(err::kPathFileAccessError);
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  size_ = static_cast<std::size_t>(size.QuadPart);
}

FileForReading::~FileForReading() {
  CloseHandle(Handle(handle_));
}

std::size_t FileForReading::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!ReadFile(Handle(handle_), buffer, asked, &got, nullptr)) Raise(err::kPathFileAccessError);
  return got;
}

void FileForReading::SeekTo(std::uint64_t offset) {
  LARGE_INTEGER to{};
  to.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(Handle(handle_), to, nullptr, FILE_BEGIN)) Raise(err::kPathFileAccessError);
}

}  // namespace orvelle
