#include <windows.h>

#include <string>

#include "shell/core/app_error.h"
#include "shell/core/file_lock.h"
#include "shell/core/last_error_win32.h"
#include "shell/core/path_mutex_win32.h"
#include "shell/core/shared_file_retry_win32.h"

namespace orvelle {

FileLock::FileLock(const std::string& path, WhenMissing whenMissing) {
  HANDLE file = INVALID_HANDLE_VALUE;
  TriedWhileShared(SharingWait::Reading, [&] {
    file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    whenMissing == WhenMissing::Create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE;
  });
  if (file == INVALID_HANDLE_VALUE) RaiseForLastError();
  const bool onDisk = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  if (!onDisk) Raise(err::kPathFileAccessError);
  // Windows cannot rename a new file over one held open, so the lock is a mutex named after the
  // file rather than a lock on the file itself.
  handle_ = reinterpret_cast<std::intptr_t>(TakePathMutex("file-lock", path));
}

FileLock::~FileLock() {
  GiveBackPathMutex(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace orvelle
